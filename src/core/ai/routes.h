// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "core/ai/computer_turn_state.h"

namespace korvane {

struct Game;

// The outcome of one path search.
struct AttackPath {
  bool found = false;
  std::int32_t value = 0;  // start armies minus every defender and one per step
  std::array<std::int32_t, kPathSlots + 1> territories{};  // [1..length]
  std::int32_t length = 0;
  bool fromRoutes = false;  // found on a known route, the map was not searched
  std::int32_t stored = 0;  // paths the search stored
  bool storeFull = false;   // the store filled up and the search stopped early
};

// The best path on which `planner` could attack `target` from `start`: from
// the known routes if one of them gives a positive value, else by searching
// the map, learning a newly found path of three or more territories as a
// route.
AttackPath FindAttackPath(Game& game, int planner, int start, int target);

// The territory at a position of a route; 0 past its end.
int RouteTerritoryAt(const Game& game, int route, int position);

// The best route attack into the continent from one of the player's
// territories; value 0 means none.
RoutePlan CollectRoutePlans(Game& game, int continent);

RoutePlan FindFinishRoute(Game& game);
RoutePlan FindAttackRoute(Game& game);
RoutePlan FindRaidRoute(Game& game);
// For the planner with the spare armies and card potential given.
RoutePlan FindCapitalRoute(Game& game, int planner, int spare, int potential);

// The player's neighbour of the territory along the route that comes
// closest to an enemy territory; 0 when no route holds one.
int RouteStep(const Game& game, int territory);

}  // namespace korvane
