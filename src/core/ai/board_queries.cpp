// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/board_queries.h"

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/rules/player_labels.h"

namespace korvane {

// Answers questions about the board for the computer player from the live state and two caches,
// the map facts and the index of routes by territory. PrepareComputer must run first, since the
// cached lookups, OutpostOf and IsOutpost read the facts without checking that they belong to the
// current map. Neighbour lists start at slot 1 and end at a 0 or after kNeighbourSlots. In the
// sums own armies count as negative: with 5 on an own neighbour and 3 and 4 on two others,
// enemyArmies is 7, net 2 and enemyCount 2.
NeighbourSums SumNeighbours(const Game& game, int t, int player) {
  NeighbourSums sums;
  const NeighbourList& n = game.map.adjacency[t];
  const auto& terr = game.state.territories;
  for (int i = 1; i <= kNeighbourSlots && n[i] != 0; ++i) {
    const TerritoryState& ts = terr[n[i]];
    if (ts.owner == player) {
      sums.net -= ts.armies;
    } else {
      sums.enemyArmies += ts.armies;
      sums.net += ts.armies;
      ++sums.enemyCount;
    }
  }
  return sums;
}

bool HasEnemyNeighbour(const Game& game, int t, int player) {
  return SumNeighbours(game, t, player).enemyArmies != 0;
}

bool OwnsContinentFlag(const Game& game, int player, int continent) {
  // Continent 0 stands for "none" in the cached facts, so it must be turned away before it is used
  // as an index.
  return continent > 0 && game.state.players[player].continentOwned[continent] == 1;
}

int ContinentOfCached(const Game& game, int t) {
  return game.computer.facts.continentOf[t];
}

int BorderContinentOfCached(const Game& game, int t) {
  return game.computer.facts.borderContinentOf[t];
}

int OutpostOf(const Game& game, int t, int player) {
  const int c = BorderContinentOfCached(game, t);
  if (!OwnsContinentFlag(game, player, c)) return 0;
  const int o = game.computer.facts.gateOutside[t];
  if (o == 0) return 0;
  // Tested before ownership of the outside territory, so -1 does not tell that the player owns it.
  if (OwnsContinentFlag(game, player, ContinentOfCached(game, o))) return -1;
  return game.state.territories[o].owner == player ? o : 0;
}

bool IsOutpost(const Game& game, int t, int player) {
  if (game.state.territories[t].owner != player) return false;
  if (OwnsContinentFlag(game, player, ContinentOfCached(game, t))) return false;
  const NeighbourList& n = game.map.adjacency[t];
  for (int i = 1; i <= kNeighbourSlots && n[i] != 0; ++i) {
    const int b = n[i];
    // The reverse of OutpostOf: t is an outpost when a neighbouring gate names it as its single
    // outside neighbour.
    if (game.computer.facts.gateOutside[b] == t &&
        OwnsContinentFlag(game, player, BorderContinentOfCached(game, b))) {
      return true;
    }
  }
  return false;
}

namespace {

void BuildFacts(Game& game) {
  MapFacts& f = game.computer.facts;
  const GameState& s = game.state;
  f.continentOf.Fill(0);
  f.borderContinentOf.Fill(0);
  f.gateOutside.Fill(0);
  for (int t = 1; t <= s.territoryCount; ++t) {
    f.continentOf[t] = ContinentOf(game, t);
    f.borderContinentOf[t] = BorderContinentOf(game, t);
  }
  // A second pass, because the test below reads continentOf of neighbours that may have higher
  // numbers than t.
  for (int t = 1; t <= s.territoryCount; ++t) {
    const int c = f.borderContinentOf[t];
    if (c == 0) continue;
    int outside = 0;
    int count = 0;
    const NeighbourList& n = game.map.adjacency[t];
    for (int i = 1; i <= kNeighbourSlots && n[i] != 0; ++i) {
      if (f.continentOf[n[i]] != c) {
        outside = n[i];
        ++count;
      }
    }
    // With two or more outside neighbours the entry stays 0, although `outside` then holds the
    // last one found.
    if (count == 1) f.gateOutside[t] = outside;
  }
  f.map = s.currentMap;
  f.built = true;
}

void IndexRoute(RouteIndex& index, const Route& route, int r) {
  for (int p = 1; p <= kRouteSlots && route[p] != 0; ++p) {
    auto& list = index.byTerritory[static_cast<std::size_t>(route[p])];
    // Looking at the last entry is enough because routes are indexed one at a time in rising
    // order. A route 4, 7, 4 gives territory 4 the positions first 1, last 3.
    if (!list.empty() && list.back().route == r) {
      list.back().last = p;
    } else {
      list.push_back({r, p, p});
    }
  }
}

int RoutesInUse(const Game& game) {
  // The route searches scan up to the first route whose first slot is empty.
  const RouteTable& table = game.map.routes;
  int r = 0;
  while (r < table.routeCount && r < RouteTable::routeCapacity && table[r + 1][1] != 0) ++r;
  return r;
}

}  // namespace

void SyncRouteIndex(Game& game) {
  RouteIndex& index = game.computer.routeIndex;
  const int inUse = RoutesInUse(game);
  // A negative count forces a full rebuild. Otherwise only new routes are added: with 40 indexed
  // and 43 in use, 41 to 43. The lists must be emptied first, as IndexRoute only extends them.
  if (index.map != game.state.currentMap || index.indexedCount < 0 || index.indexedCount > inUse) {
    for (auto& list : index.byTerritory) list.clear();
    index.indexedCount = 0;
    index.map = game.state.currentMap;
  }
  for (int r = index.indexedCount + 1; r <= inUse; ++r) IndexRoute(index, game.map.routes[r], r);
  index.indexedCount = inUse;
}

void PrepareComputer(Game& game) {
  if (!game.computer.facts.built || game.computer.facts.map != game.state.currentMap) {
    BuildFacts(game);
  }
  SyncRouteIndex(game);
}

std::string ComputerLabel(const Game& game, int player) {
  return PlayerLabel(game.state, player);
}

std::string ArmyCountText(int count, const char* oneText, const char* moreText) {
  return std::to_string(count) + (count == 1 ? oneText : moreText);
}

}  // namespace korvane
