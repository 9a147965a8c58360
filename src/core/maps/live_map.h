// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/state/game_state.h"
#include "core/state/table.h"
#include "core/state/zeroed_allocator.h"

namespace korvane {

constexpr int kMaxContinentMembers = 13;
constexpr int kBorderSlots = 9;
constexpr int kNeighbourSlots = 11;
constexpr int kRouteSlots = 16;

struct Continent {
  Table<std::int32_t, kMaxContinentMembers> members;
  std::int32_t memberCount = 0;
  std::int32_t weight = 0;  // 10 x bonus on every map
  std::int32_t bonus = 0;
  friend constexpr bool operator==(const Continent&, const Continent&) = default;
};

using BorderList = Table<std::int32_t, kBorderSlots>;
using NeighbourList = Table<std::int32_t, kNeighbourSlots>;
using AdjacencyTable = Table<NeighbourList, kMaxTerritories>;
using Route = Table<std::int32_t, kRouteSlots>;

// Attack routes: the map's seed routes, extended by the computer player while
// it plays. Kept on the heap; 5000 routes are too big for a stack frame. A
// game uses a few hundred of them: the rest stay zeros nobody wrote.
struct RouteTable {
  static constexpr int routeCapacity = 5000;

  std::vector<Route, ZeroedAllocator<Route>> routes =
      std::vector<Route, ZeroedAllocator<Route>>(routeCapacity + 1);  // [0] unused
  std::int32_t routeCount = 0;

  Route& operator[](int i) { return routes.at(static_cast<std::size_t>(i)); }
  const Route& operator[](int i) const { return routes.at(static_cast<std::size_t>(i)); }
};

// The live tables of the current map, sized for the largest map. Only map
// selection writes them, except the routes the computer player learns.
struct LiveMap {
  std::int32_t borderScanLimit = 0;
  std::int32_t memberScanLimit = 0;
  std::int32_t footholdContinent = 0;
  std::int32_t borderTerritoryTotal = 0;
  Table<Continent, kMaxContinents> continents;
  Table<BorderList, kMaxContinents> borderTerritories;
  AdjacencyTable adjacency;
  RouteTable routes;
  Table<std::string_view, kMaxTerritories> territoryCode;
};

}  // namespace korvane
