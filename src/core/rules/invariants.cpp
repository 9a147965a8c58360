// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/invariants.h"

#include "core/game.h"
#include "core/rules/continents.h"

namespace korvane {

// Recomputes from board and hands what the player records keep as running totals, and returns one
// text per mismatch. The territory walk comes first because the player loop compares with its
// tallies.
std::vector<std::string> InvariantViolations(const Game& game) {
  const GameState& s = game.state;
  std::vector<std::string> found;
  std::vector<int> owned(kMaxPlayers + 1, 0);
  for (int t = 1; t <= s.territoryCount; ++t) {
    const TerritoryState& ts = s.territories[t];
    if (ts.owner < 1 || ts.owner > s.playerCount) {
      found.push_back("territory " + std::to_string(t) + " has owner " + std::to_string(ts.owner));
      // An owner out of range could index outside owned, so the territory is reported but not
      // tallied.
      continue;
    }
    ++owned[static_cast<std::size_t>(ts.owner)];
    if (ts.armies < 1) found.push_back("territory " + std::to_string(t) + " has no army");
  }
  int cards = 0;
  for (std::int32_t c : s.cardDeck) cards += c;
  // Covers slots beyond playerCount too, so an unused slot must count no territories.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const PlayerSlot& slot = s.players[p];
    for (std::int32_t c : slot.cards) cards += c;
    if (slot.territoryCountOwned != owned[static_cast<std::size_t>(p)]) {
      found.push_back("player " + std::to_string(p) + " counts " +
                      std::to_string(slot.territoryCountOwned) + " territories, owns " +
                      std::to_string(owned[static_cast<std::size_t>(p)]));
    }
    int bonus = 0;
    for (int c = 1; c <= s.continentCount; ++c) {
      const bool whole = OwnsContinent(game, p, c);
      if (whole) bonus += game.map.continents[c].bonus;
      if (slot.continentOwned[c] != (whole ? 1 : 0)) {
        found.push_back("player " + std::to_string(p) + " continent " + std::to_string(c) +
                        " flag is " + std::to_string(slot.continentOwned[c]));
      }
    }
    if (slot.continentBonus != bonus) {
      found.push_back("player " + std::to_string(p) + " bonus " +
                      std::to_string(slot.continentBonus) + ", continents give " +
                      std::to_string(bonus));
    }
  }
  // Drawing and trading only move cards between pile and hands, so the sum stays 44.
  // TakeWholeBoard empties hands without refilling the pile, so the sum is checked only with
  // capital cities off.
  if (!s.capitalCities && cards != 44) {
    found.push_back(std::to_string(cards) + " cards in pile and hands");
  }
  return found;
}

}  // namespace korvane
