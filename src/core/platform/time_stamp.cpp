// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/time_stamp.h"

#include <array>
#include <cstdio>

namespace korvane {

namespace {

// Turns a local time into a compact 13-character stamp and checks whether a text has that shape.
// Both directions share this month table, so the names written are the names recognised, whatever
// the locale.
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The number of `digits` decimal digits at `at`, or -1.
int DigitsAt(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string FormatTimeStamp(const LocalTime& t) {
  const char* month =
      t.month >= 1 && t.month <= 12 ? kMonths[static_cast<std::size_t>(t.month - 1)] : "???";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%02d%d%02d%02d", month, t.day, t.year, t.hour, t.minute);
  return buffer;
}

bool IsTimeStamp(std::string_view text) {
  constexpr std::size_t kLength = 13;  // Dec1720261042
  if (text.size() < kLength) return false;
  if (text.find_first_not_of(' ', kLength) != std::string_view::npos) return false;
  bool month = false;
  for (const char* name : kMonths) month = month || text.substr(0, 3) == name;
  // In Dec1720261042 the day 17 starts at 3, the year 2026 at 5, the hour 10 at 9 and the minute
  // 42 at 11.
  const int day = DigitsAt(text, 3, 2);
  const int hour = DigitsAt(text, 9, 2);
  const int minute = DigitsAt(text, 11, 2);
  return month && day >= 1 && day <= 31 && DigitsAt(text, 5, 4) >= 1000 && hour >= 0 &&
         hour <= 23 && minute >= 0 && minute <= 59;
}

}  // namespace korvane
