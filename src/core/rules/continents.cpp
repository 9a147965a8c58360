// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/continents.h"

#include "core/game.h"

namespace korvane {

// Derives continent ownership and bonus from the territory owners; a continent without members
// belongs to nobody.
bool OwnsContinent(const Game& game, int player, int continent) {
  const Continent& c = game.map.continents[continent];
  for (int i = 1; i <= c.memberCount; ++i) {
    if (game.state.territories[c.members[i]].owner != player) return false;
  }
  return c.memberCount > 0;
}

void RecountContinents(Game& game, int player) {
  PlayerSlot& slot = game.state.players[player];
  slot.continentBonus = 0;
  // Runs past continentCount to clear flags beyond it; testing the count first keeps OwnsContinent
  // from being called for those.
  for (int c = 1; c <= kMaxContinents; ++c) {
    const bool owned = c <= game.state.continentCount && OwnsContinent(game, player, c);
    slot.continentOwned[c] = owned ? 1 : 0;
    if (owned) slot.continentBonus += game.map.continents[c].bonus;
  }
}

}  // namespace korvane
