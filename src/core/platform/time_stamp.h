// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/platform/clock.h"

namespace korvane {

// The stamp used in proposed game file names and in score dates: month
// abbreviation (C locale), day, year, hour and minute, as "%b%d%Y%H%M"
// gives it: Dec1720261042.
std::string FormatTimeStamp(const LocalTime& time);

// Whether the text is a stamp FormatTimeStamp gives for a real time of a
// four-digit year (blanks after it allowed).
bool IsTimeStamp(std::string_view text);

}  // namespace korvane
