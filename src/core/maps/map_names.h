// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/state/enums.h"

namespace korvane {

// What a player reads for the codes on the board: the full name of every
// territory and continent of a map, for the tooltips and the handbook.
struct MapNames {
  std::span<const char* const> territories;  // [0] is territory 1
  std::span<const char* const> continents;   // [0] is continent 1
};

const MapNames& MapNamesFor(MapId map);

}  // namespace korvane
