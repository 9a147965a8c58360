// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/ai/board_queries.h"
#include "core/rules/continents.h"
#include "support/test_game.h"

namespace korvane {

// A crafted board for the computer: territories not named go to the
// fallback owners in turn (by territory number), every counter is recounted
// and the computer's map facts are prepared, with player `me` to move.
inline void LayBoard(TestGame& t, int players, int me, std::vector<int> fallbackOwners,
                     const std::vector<std::pair<int, TerritoryState>>& named) {
  GameState& s = t.state;
  t.Board(players, fallbackOwners.front());
  for (int terr = 1; terr <= s.territoryCount; ++terr) {
    s.territories[terr] = {fallbackOwners[static_cast<std::size_t>(terr) % fallbackOwners.size()],
                           1};
  }
  for (auto [terr, ts] : named) s.territories[terr] = ts;
  for (int p = 1; p <= kMaxPlayers; ++p) s.players[p] = {};
  for (int terr = 1; terr <= s.territoryCount; ++terr) {
    PlayerSlot& slot = s.players[s.territories[terr].owner];
    ++slot.territoryCountOwned;
    slot.armyCount += s.territories[terr].armies;
  }
  for (int p = 1; p <= players; ++p) RecountContinents(t.game, p);
  for (int terr = 1; terr <= s.territoryCount; ++terr) s.displayTable[terr] = s.territories[terr];
  s.currentPlayer = me;
  PrepareComputer(t.game);
}

inline std::vector<std::string> StatusTexts(const Game& game) {
  std::vector<std::string> texts;
  for (const auto& e : game.actions.entries) {
    if (e.kind == static_cast<int>(ActionKind::StatusText)) texts.push_back(e.text);
  }
  return texts;
}

}  // namespace korvane
