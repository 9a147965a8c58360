#pragma once

#include <string>

#include "core/platform/clock.h"

namespace korvane {

// The stamp used in proposed game file names and in score dates: month
// abbreviation (C locale), day, year, hour and minute, as "%b%d%Y%H%M"
// gives it: Dec1720261042.
std::string FormatTimeStamp(const LocalTime& time);

}  // namespace korvane
