#include "core/platform/time_stamp.h"

#include <array>
#include <cstdio>

namespace korvane {

std::string FormatTimeStamp(const LocalTime& t) {
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* month =
      t.month >= 1 && t.month <= 12 ? kMonths[static_cast<std::size_t>(t.month - 1)] : "???";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%02d%d%02d%02d", month, t.day, t.year, t.hour, t.minute);
  return buffer;
}

}  // namespace korvane
