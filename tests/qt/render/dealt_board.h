// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"
#include "core/maps/map_selection.h"

namespace korvane {

// Map `map` dealt round five players, territory t to player t % 5 + 1 with
// t armies, and shown so.
inline void DealRoundFive(Game& game, MapId map) {
  LoadMap(game, map);
  GameState& s = game.state;
  s.playerCount = 5;
  for (int t = 1; t <= s.territoryCount; ++t) {
    s.territories[t] = {t % 5 + 1, t};
    s.displayTable[t] = s.territories[t];
  }
}

}  // namespace korvane
