// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_game.h"

#include "core/rules/continents.h"

namespace korvane {

// Sets up a board for rule tests: a uniform fill, then the listed exceptions, then Recount, which
// rebuilds the player records from the territories.
void TestGame::Board(int players, int owner,
                     std::initializer_list<std::pair<int, TerritoryState>> territories) {
  for (int t = 1; t <= state.territoryCount; ++t) state.territories[t] = {owner, 1};
  for (const auto& [t, ts] : territories) state.territories[t] = ts;
  Recount(players);
}

void TestGame::Recount(int players) {
  state.playerCount = players;
  // Clears slots beyond `players` too, so no totals remain from a larger game.
  for (int p = 1; p <= kMaxPlayers; ++p) state.players[p] = {};
  for (int t = 1; t <= state.territoryCount; ++t) {
    PlayerSlot& slot = state.players[state.territories[t].owner];
    ++slot.territoryCountOwned;
    slot.armyCount += state.territories[t].armies;
  }
  // Runs after the owners are final, since continents depend on them.
  for (int p = 1; p <= players; ++p) RecountContinents(game, p);
  for (int t = 1; t <= state.territoryCount; ++t) state.displayTable[t] = state.territories[t];
}

}  // namespace korvane
