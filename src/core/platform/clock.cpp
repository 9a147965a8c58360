// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/clock.h"

#include <ctime>

namespace korvane {

std::int64_t SystemClock::NowSeconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

LocalTime SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // localtime_r fills the local tm instead of storage shared between threads.
  localtime_r(&now, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 become 2026 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace korvane
