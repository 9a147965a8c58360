// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

#include "core/files/settings.h"
#include "core/window_model/player_colours.h"

namespace korvane::dialogs {

// A colour as the core keeps it, for painting, and a picked colour back.
inline QColor QColorOf(std::uint32_t colour) {
  const RgbParts parts = PartsOf(colour);
  return {parts.red, parts.green, parts.blue};
}
inline std::uint32_t FileColourOf(const QColor& colour) {
  return Rgb(static_cast<std::uint32_t>(colour.red()), static_cast<std::uint32_t>(colour.green()),
             static_cast<std::uint32_t>(colour.blue()));
}

}  // namespace korvane::dialogs
