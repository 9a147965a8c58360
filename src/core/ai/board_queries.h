// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/maps/map_definition.h"

namespace korvane {

// The armies the computer wants on a border territory of a continent he
// owns; what stands beyond them may go elsewhere.
constexpr int kGarrison = 20;

// Short reads of the board, used throughout the computer's rules.
inline int Owner(const Game& game, int territory) {
  return game.state.territories[territory].owner;
}
inline int ArmiesOn(const Game& game, int territory) {
  return game.state.territories[territory].armies;
}
inline int Me(const Game& game) {
  return game.state.currentPlayer;
}
// Whether the strength ranking names a leader other than the player to move.
inline bool OtherPlayerLeads(const Game& game) {
  const int leader = game.computer.leader;
  return leader != 0 && leader != Me(game);
}

// What the neighbours of a territory hold, seen by one player.
struct NeighbourSums {
  std::int32_t enemyArmies = 0;  // armies on neighbours he does not own
  std::int32_t net = 0;          // enemyArmies minus the armies on his own neighbours
  std::int32_t enemyCount = 0;   // neighbours he does not own
};

NeighbourSums SumNeighbours(const Game& game, int territory, int player);
bool HasEnemyNeighbour(const Game& game, int territory, int player);

// The usable outpost of a gate of an owned continent: the gate's single
// outside neighbour when the player owns it and not its continent. -1 when
// that neighbour's continent is his, 0 otherwise.
int OutpostOf(const Game& game, int territory, int player);
// Whether the territory is the usable outpost of some gate of a continent the
// player owns.
bool IsOutpost(const Game& game, int territory, int player);

// The continents the computer prefers on the current map.
inline const ComputerPreferences& MapPreferences(const Game& game) {
  return ComputerPreferencesFor(game.state.currentMap);
}
// Whether a 0-terminated list of the map data names the continent.
template <std::size_t N>
bool ListNames(const std::array<std::int32_t, N>& list, int continent) {
  for (const std::int32_t entry : list) {
    if (entry == 0) return false;
    if (entry == continent) return true;
  }
  return false;
}
// Whether a single continent of the map data is set and is this one.
inline bool Names(std::int32_t entry, int continent) {
  return entry != 0 && entry == continent;
}

bool OwnsContinentFlag(const Game& game, int player, int continent);

// Continent lookups from the computer's cached map facts.
int ContinentOfCached(const Game& game, int territory);
int BorderContinentOfCached(const Game& game, int territory);

// Builds the cached map facts and the route index when the map or its route
// table changed since they were made. Every entry into the computer player
// calls it first.
void PrepareComputer(Game& game);
// Brings the route index up to date with routes learned since.
void SyncRouteIndex(Game& game);

// "pc II" .. "pc X": how the computer's own texts name the player.
std::string ComputerLabel(const Game& game, int player);

// The count followed by `oneText` when it is 1, else by `moreText`: the
// computer's "n army" / "n armies" texts.
std::string ArmyCountText(int count, const char* oneText, const char* moreText);

}  // namespace korvane
