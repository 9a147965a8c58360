// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvane {

struct LocalTime {
  int year = 1970;  // e.g. 2026
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Time of day for file names and score dates, and the seconds that seed the
// random generator.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowSeconds() = 0;
  virtual LocalTime Now() = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t NowSeconds() override;
  LocalTime Now() override;
};

}  // namespace korvane
