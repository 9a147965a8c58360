// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/game.h"
#include "core/maps/map_definition.h"
#include "core/maps/map_selection.h"

namespace korvane {
namespace {

// Checks that SelectMap gives a Game the right tables and board for each map and clears what the
// map before it left. The parameterised tests start from a fresh Game, select one map and hold its
// tables against the facts listed here, the map definition and rules that must be true of all
// maps, such as mutual neighbours. The plain tests pin single entries and follow a Game through
// several selections. Most tables count from slot 1 and end a list with 0, so Listed turns them
// into vectors before they are compared.
struct MapFacts {
  MapId id;
  const char* name;
  MapNumbers numbers;
  std::vector<int> bonuses;
};

// The last list holds one bonus per continent, continent 1 first, so its length must match the
// continent count: 6, 8 and 11. These values are kept apart from the map definitions, so a change
// there shows up as a failure.
const MapFacts kFacts[] = {
    {MapId::World, "World", {42, 6, 5, 12, 6, 17, 69}, {5, 2, 3, 5, 7, 1}},
    {MapId::Europe, "Europe", {46, 8, 4, 12, 2, 21, 3}, {3, 1, 5, 2, 4, 2, 2, 5}},
    {MapId::World2, "World2", {117, 11, 9, 13, 11, 55, 5}, {2, 4, 7, 8, 3, 7, 3, 8, 4, 8, 3}},
};

// Takes whatever table offers kLast and an index operator. Reading stops at the first 0 or after
// kLast, so a full list needs no closing 0, and entries behind a gap are not seen.
std::vector<int> Listed(const auto& table) {
  std::vector<int> v;
  for (int i = 1; i <= table.kLast && table[i] != 0; ++i) v.push_back(table[i]);
  return v;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MapFacts. Without it a failure would print the parameter as raw bytes.
void PrintTo(const MapFacts& f, std::ostream* os) {
  *os << f.name;
}

class MapData : public ::testing::TestWithParam<MapFacts> {
 protected:
  // World is already current in a new Game, so for that case SelectMap changes nothing and the
  // tests check what a new Game holds.
  void SetUp() override { SelectMap(game, GetParam().id); }
  Game game;
};

TEST_P(MapData, NumbersAndContinentsAreAsGiven) {
  const MapFacts& f = GetParam();
  const GameState& s = game.state;
  EXPECT_EQ(s.territoryCount, f.numbers.territoryCount);
  EXPECT_EQ(s.continentCount, f.numbers.continentCount);
  EXPECT_EQ(game.map.borderScanLimit, f.numbers.borderScanLimit);
  EXPECT_EQ(game.map.memberScanLimit, f.numbers.memberScanLimit);
  EXPECT_EQ(game.map.footholdContinent, f.numbers.footholdContinent);
  EXPECT_EQ(game.map.borderTerritoryTotal, f.numbers.borderTerritoryTotal);
  EXPECT_EQ(game.map.routes.routeCount, f.numbers.routeCount);

  // These are recounted from the tables themselves and compared at the end with the limits and
  // totals the map states.
  int longestBorder = 0, borderTotal = 0, memberTotal = 0;
  for (int c = 1; c <= s.continentCount; ++c) {
    const Continent& cont = game.map.continents[c];
    EXPECT_EQ(cont.bonus, f.bonuses[static_cast<std::size_t>(c - 1)]) << "continent " << c;
    EXPECT_EQ(cont.weight, 10 * cont.bonus);
    // A 0 in the middle of the member list would make Listed stop early and the sizes differ.
    EXPECT_EQ(static_cast<int>(Listed(cont.members).size()), cont.memberCount);
    memberTotal += cont.memberCount;
    const std::vector<int> borders = Listed(game.map.borderTerritories[c]);
    longestBorder = std::max(longestBorder, static_cast<int>(borders.size()));
    borderTotal += static_cast<int>(borders.size());
    for (int b : borders) EXPECT_EQ(ContinentOf(game, b), c) << "border " << b;
  }
  // A sum alone could hide one territory listed twice and another left out; the next test rules
  // that out.
  EXPECT_EQ(memberTotal, s.territoryCount);
  // The limit must equal the longest border list. A lower one would let a scan miss that list's
  // last entries.
  EXPECT_EQ(longestBorder, game.map.borderScanLimit);
  EXPECT_EQ(borderTotal, game.map.borderTerritoryTotal);
}

TEST_P(MapData, EveryTerritoryInExactlyOneContinentAsItsTableSays) {
  const MapDefinition& def = MapDefinitionFor(GetParam().id);
  // One counter per territory, indexed by its number, with slot 0 unused. A final 0 means the
  // territory is in no continent, 2 that it is listed twice.
  std::vector<int> seen(static_cast<std::size_t>(game.state.territoryCount + 1), 0);
  for (int c = 1; c <= game.state.continentCount; ++c) {
    for (int t : Listed(game.map.continents[c].members)) ++seen[static_cast<std::size_t>(t)];
  }
  for (int t = 1; t <= game.state.territoryCount; ++t) {
    EXPECT_EQ(seen[static_cast<std::size_t>(t)], 1) << "territory " << t;
    EXPECT_EQ(ContinentOf(game, t), def.territories[static_cast<std::size_t>(t - 1)].continent)
        << "territory " << t;
    EXPECT_EQ(game.map.territoryCode[t].size(), 3u);
  }
  // Numbers just outside the map, 0 and the count plus one, belong to no continent and give 0.
  EXPECT_EQ(ContinentOf(game, 0), 0);
  EXPECT_EQ(ContinentOf(game, game.state.territoryCount + 1), 0);
}

TEST_P(MapData, NeighbourListsAreMutualAndClean) {
  const GameState& s = game.state;
  for (int t = 1; t <= s.territoryCount; ++t) {
    const std::vector<int> list = Listed(game.map.adjacency[t]);
    EXPECT_FALSE(list.empty()) << t;
    // A set drops repeats, so a list with a duplicate gives a smaller set than the list itself.
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "duplicate in " << t;
    for (int n : list) {
      EXPECT_TRUE(n >= 1 && n <= s.territoryCount && n != t) << t << " lists " << n;
      const std::vector<int> back = Listed(game.map.adjacency[n]);
      EXPECT_NE(std::find(back.begin(), back.end(), t), back.end())
          << t << " lists " << n << " but not the other way";
    }
  }
  // Rows beyond the map's own territories must be empty; for World these start at 43.
  for (int t = s.territoryCount + 1; t <= kMaxTerritories; ++t) {
    EXPECT_TRUE(Listed(game.map.adjacency[t]).empty());
  }
}

TEST_P(MapData, SeedRoutesAreChainsOfNeighbours) {
  const RouteTable& routes = game.map.routes;
  for (int r = 1; r <= routes.routeCount; ++r) {
    const std::vector<int> route = Listed(routes[r]);
    EXPECT_GE(route.size(), 3u) << "route " << r;
    // Each step must lead to a listed neighbour of the one before. World's route 69 begins 40, 39,
    // 38, so 39 must be in the list of 40 and 38 in the list of 39.
    for (std::size_t i = 1; i < route.size(); ++i) {
      const std::vector<int> nb = Listed(game.map.adjacency[route[i - 1]]);
      EXPECT_NE(std::find(nb.begin(), nb.end(), route[i]), nb.end())
          << "route " << r << " steps " << route[i - 1] << " to " << route[i];
    }
  }
  // The row after the last seed route must be empty, as that is where a further route would go.
  EXPECT_TRUE(Listed(routes[routes.routeCount + 1]).empty());
}

TEST_P(MapData, SelectionShowsThePreviewAndAFullPile) {
  const MapDefinition& def = MapDefinitionFor(GetParam().id);
  const GameState& s = game.state;
  for (int t = 1; t <= s.territoryCount; ++t) {
    const int c = ContinentOf(game, t);
    // During the preview the owner field holds the continent's colour, not a player, and each
    // territory has one army. The board and the display table must agree.
    const TerritoryState expected{def.previewColour[static_cast<std::size_t>(c - 1)], 1};
    EXPECT_EQ(s.territories[t], expected) << t;
    EXPECT_EQ(s.displayTable[t], expected) << t;
  }
  for (int t = s.territoryCount + 1; t <= kMaxTerritories; ++t) {
    EXPECT_EQ(s.territories[t], TerritoryState{});
  }
  // The full pile is 44 cards on every map, whatever its territory count.
  EXPECT_EQ(s.cardDeck, (std::array<std::int32_t, 4>{14, 14, 14, 2}));
  EXPECT_EQ(s.territoryPicked, GameState::AllNo());
}

INSTANTIATE_TEST_SUITE_P(AllMaps, MapData, ::testing::ValuesIn(kFacts),
                         [](const auto& info) { return std::string(info.param.name); });

Game GameOn(MapId m) {
  Game g;
  SelectMap(g, m);
  return g;
}

// Vectors compare in order, so sorting a table would fail here even with the same entries. The
// neighbours of World's territory 5, for instance, are not ascending.
TEST(MapData, ListsKeepTheirGivenOrder) {
  Game world = GameOn(MapId::World);
  EXPECT_EQ(Listed(world.map.adjacency[5]), (std::vector<int>{4, 2, 3, 6, 8, 7}));
  EXPECT_EQ(Listed(world.map.borderTerritories[5]), (std::vector<int>{29, 28, 27, 38, 36}));
  EXPECT_EQ(Listed(world.map.routes[69]), (std::vector<int>{40, 39, 38, 30, 35, 36, 1}));
  Game europe = GameOn(MapId::Europe);
  EXPECT_EQ(Listed(europe.map.adjacency[46]), (std::vector<int>{16, 13, 12, 11, 33}));
  EXPECT_EQ(Listed(europe.map.continents[3].members),
            (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 46}));
  EXPECT_EQ(europe.map.territoryCode[46], "sav");
}

TEST(MapData, EdgeCaseTerritories) {
  Game w2 = GameOn(MapId::World2);
  for (int t : {15, 95}) {
    EXPECT_EQ(Listed(w2.map.adjacency[t]).size(), 11u) << t;
    // The last neighbour slot is in use here, so code that walks a list must stop at the slot
    // limit and cannot count on meeting a 0 first.
    EXPECT_NE(w2.map.adjacency[t][kNeighbourSlots], 0) << t;
  }
  EXPECT_EQ(Listed(w2.map.adjacency[95]),
            (std::vector<int>{93, 94, 96, 97, 98, 99, 102, 103, 104, 107, 106}));
  EXPECT_EQ(Listed(w2.map.adjacency[55]), (std::vector<int>{54}));
  EXPECT_EQ(Listed(w2.map.adjacency[105]), (std::vector<int>{103}));
  // Continents are not runs of rising numbers: 116 is in 6 but 117 in 5. A continent therefore
  // cannot be worked out from number ranges.
  EXPECT_EQ(ContinentOf(w2, 116), 6);
  EXPECT_EQ(ContinentOf(w2, 117), 5);

  Game europe = GameOn(MapId::Europe);
  EXPECT_EQ(Listed(europe.map.adjacency[17]), (std::vector<int>{18}));
  EXPECT_EQ(Listed(europe.map.adjacency[36]), (std::vector<int>{35}));
  EXPECT_EQ(ContinentOf(europe, 46), 3);
}

// Unlike ContinentOf, this gives 0 for a territory that is in no border list, such as World's 2.
// World's 36 is the fifth and last entry of its list, so the scan must include the slot at the
// limit.
TEST(MapData, BorderContinentOf) {
  Game world = GameOn(MapId::World);
  EXPECT_EQ(BorderContinentOf(world, 2), 0);
  EXPECT_EQ(BorderContinentOf(world, 9), 1);
  EXPECT_EQ(BorderContinentOf(world, 36), 5);
  EXPECT_EQ(BorderContinentOf(world, 39), 6);
  Game w2 = GameOn(MapId::World2);
  EXPECT_EQ(BorderContinentOf(w2, 38), 4);  // the ninth slot of the longest list
  EXPECT_EQ(BorderContinentOf(w2, 95), 10);
}

TEST(MapData, World2MendedEntries) {
  Game w2 = GameOn(MapId::World2);
  // Route 2 below steps from 15 to 20 to 21, so this list has to contain both 15 and 21.
  EXPECT_EQ(Listed(w2.map.adjacency[20]), (std::vector<int>{21, 31, 32, 15}));
  EXPECT_EQ(Listed(w2.map.adjacency[112]), (std::vector<int>{111, 113, 114, 115}));
  EXPECT_EQ(Listed(w2.map.borderTerritories[1]), (std::vector<int>{1, 6, 3}));
  EXPECT_EQ(BorderContinentOf(w2, 1), 1);
  EXPECT_EQ(BorderContinentOf(w2, 2), 0);
  EXPECT_EQ(Listed(w2.map.routes[2]),
            (std::vector<int>{5, 6, 7, 15, 20, 21, 22, 23, 54, 56, 60, 74, 71, 70, 72, 98}));
}

TEST(SelectMap, SameMapKeepsLearnedRoutes) {
  Game game;  // World is current from the start
  EXPECT_EQ(game.state.currentMap, MapId::World);
  RouteTable& routes = game.map.routes;
  // Stands in for a route learned in play: one row past the 69 seed routes, with the count raised
  // to include it.
  routes.routeCount = 70;
  routes[70][1] = 9;
  routes[70][2] = 10;
  game.state.territories[1] = {3, 12};

  // Choosing the current map again returns false and leaves both the routes and the board alone.
  EXPECT_FALSE(SelectMap(game, MapId::World));
  EXPECT_EQ(routes.routeCount, 70);
  EXPECT_EQ(routes[70][2], 10);
  EXPECT_EQ(game.state.territories[1], (TerritoryState{3, 12}));

  EXPECT_TRUE(SelectMap(game, MapId::Europe));
  EXPECT_EQ(routes.routeCount, 3);
  EXPECT_TRUE(SelectMap(game, MapId::World));
  EXPECT_EQ(routes.routeCount, 69);
  // Going to Europe and back reloads World's seed routes, so the added route is gone and not
  // merely left out of the count.
  EXPECT_EQ(routes[70][1], 0);
}

TEST(SelectMap, ClearsWhatTheOldMapLeft) {
  Game game;
  SelectMap(game, MapId::World2);
  // Territory 100 exists on World2 but not on Europe, which has 46, so whatever stays in its slots
  // was left by the old map.
  game.state.territoryPicked[100] = YesNo::Yes;
  // Every seat is filled, so that the checks can tell cleared seats from untouched ones.
  for (int p = 1; p <= kMaxPlayers; ++p) game.state.gangUpMemory[p] = {2, 7};
  game.state.cardDeck = {1, 0, 3, 0};

  SelectMap(game, MapId::Europe);
  EXPECT_EQ(game.state.territories[100], TerritoryState{});
  EXPECT_TRUE(Listed(game.map.adjacency[100]).empty());
  EXPECT_TRUE(Listed(game.map.borderTerritories[9]).empty());
  EXPECT_EQ(game.map.continents[9], Continent{});
  EXPECT_EQ(game.state.territoryPicked[100], YesNo::No);
  EXPECT_EQ(game.state.cardDeck, (std::array<std::int32_t, 4>{14, 14, 14, 2}));
  // Europe is played by at most five players: only their memory is cleared.
  EXPECT_EQ(game.state.gangUpMemory[5], GangUpMemory{});
  EXPECT_EQ(game.state.gangUpMemory[6], (GangUpMemory{2, 7}));

  SelectMap(game, MapId::World2);
  // Seat 10 is cleared this time: how many seats are reset follows the map being selected, not the
  // one being left.
  EXPECT_EQ(game.state.gangUpMemory[10], GangUpMemory{});
}

TEST(SelectMap, PreviewColoursShareAsGiven) {
  Game w2 = GameOn(MapId::World2);
  // Colours are looked up by continent and two continents may share one, so a preview colour does
  // not identify its continent.
  EXPECT_EQ(w2.state.territories[113].owner, w2.state.territories[1].owner);  // 11 and 1
  EXPECT_EQ(w2.state.territories[95].owner, 10);
  Game europe = GameOn(MapId::Europe);
  for (int t : {8, 17, 33}) EXPECT_EQ(europe.state.territories[t].owner, 2) << t;
  EXPECT_EQ(europe.state.territories[40].owner, 5);
}

}  // namespace
}  // namespace korvane
