// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/routes.h"

#include <gtest/gtest.h>

#include "core/ai/ai_board.h"
#include "core/ai/attack.h"
#include "core/ai/strength.h"

namespace korvane {
namespace {

bool Adjacent(const Game& game, int a, int b) {
  const NeighbourList& n = game.map.adjacency[a];
  for (int i = 1; i <= kNeighbourSlots && n[i] != 0; ++i) {
    if (n[i] == b) return true;
  }
  return false;
}

TEST(FindAttackPath, AKnownRouteIsUsedBeforeTheMap) {
  TestGame t(MapId::World);
  // Player 3 on Central America can reach Brazil along the seed routes.
  LayBoard(t, 4, 2, {4}, {{9, {3, 20}}, {14, {2, 1}}});
  const int routes = t.game.map.routes.routeCount;
  const AttackPath p = FindAttackPath(t.game, 3, 9, 14);
  ASSERT_TRUE(p.found);
  EXPECT_TRUE(p.fromRoutes);
  EXPECT_EQ(p.length, 4);  // 9 10 12 14
  EXPECT_EQ(p.value, 20 - 3 - 3);
  EXPECT_EQ(t.game.map.routes.routeCount, routes);
}

TEST(FindAttackPath, ASearchedPathIsLearnedOnce) {
  TestGame t(MapId::World);
  // No seed route holds both territory 2 and territory 8.
  LayBoard(t, 4, 2, {4}, {{2, {3, 10}}, {8, {2, 1}}});
  const int routes = t.game.map.routes.routeCount;
  const AttackPath first = FindAttackPath(t.game, 3, 2, 8);
  ASSERT_TRUE(first.found);
  EXPECT_FALSE(first.fromRoutes);
  EXPECT_EQ(first.length, 3);  // 2 5 8
  EXPECT_EQ(first.value, 10 - 2 - 2);
  ASSERT_EQ(t.game.map.routes.routeCount, routes + 1);
  const Route& learned = t.game.map.routes[routes + 1];
  EXPECT_EQ((std::array{learned[1], learned[2], learned[3], learned[4]}), (std::array{2, 5, 8, 0}));

  const AttackPath again = FindAttackPath(t.game, 3, 2, 8);
  EXPECT_TRUE(again.fromRoutes);
  EXPECT_EQ(again.value, first.value);
  EXPECT_EQ(t.game.map.routes.routeCount, routes + 1);
}

TEST(FindAttackPath, AFullStoreEndsTheSearchWithTheBestPathStored) {
  TestGame t(MapId::World2);
  // A huge army among weak territories has far more than 10000 paths to 42.
  LayBoard(t, 3, 2, {2}, {{50, {3, 1000}}});
  const AttackPath p = FindAttackPath(t.game, 3, 50, 42);
  EXPECT_TRUE(p.storeFull);
  EXPECT_EQ(p.stored, kPathStoreCapacity);
  ASSERT_TRUE(p.found);
  EXPECT_GT(p.value, 0);
  ASSERT_LE(p.length, kPathSlots);
  EXPECT_EQ(p.territories[1], 50);
  EXPECT_EQ(p.territories[static_cast<std::size_t>(p.length)], 42);
  for (int i = 1; i < p.length; ++i) {
    EXPECT_TRUE(Adjacent(t.game, p.territories[static_cast<std::size_t>(i)],
                         p.territories[static_cast<std::size_t>(i + 1)]));
  }
  EXPECT_EQ(p.value, 1000 - 2 * (p.length - 1));
}

// World. Player 3 on Iceland attacks Southern Europe's neighbour North
// Africa (14); he holds Great Britain and Northern Europe himself, so every
// seed route from 20 to 14 is void and the map must be searched.
TEST(FindAttackPath, VoidRoutesSendTheSearchToTheMapAndItsPathIsLearned) {
  TestGame t(MapId::World);
  LayBoard(t, 4, 2, {4}, {{20, {3, 10}}, {23, {3, 1}}, {24, {3, 1}}, {14, {2, 1}}});
  const int routes = t.game.map.routes.routeCount;
  const AttackPath p = FindAttackPath(t.game, 3, 20, 14);
  ASSERT_TRUE(p.found);
  EXPECT_FALSE(p.fromRoutes);
  EXPECT_EQ(p.value, 10 - 4 - 4);
  const std::vector<int> path(p.territories.begin() + 1, p.territories.begin() + 1 + p.length);
  EXPECT_EQ(path, (std::vector<int>{20, 21, 22, 26, 14}));
  ASSERT_EQ(t.game.map.routes.routeCount, routes + 1);
  const Route& learned = t.game.map.routes[routes + 1];
  EXPECT_EQ(
      (std::vector<int>{learned[1], learned[2], learned[3], learned[4], learned[5], learned[6]}),
      (std::vector<int>{20, 21, 22, 26, 14, 0}));
}

TEST(FindAttackPath, TwoNeighboursOffEveryRouteAreNotLearned) {
  TestGame t(MapId::World);
  // No seed route holds both Central Africa and East Africa.
  LayBoard(t, 4, 2, {4}, {{16, {3, 5}}, {17, {2, 1}}});
  const int routes = t.game.map.routes.routeCount;
  const AttackPath p = FindAttackPath(t.game, 3, 16, 17);
  ASSERT_TRUE(p.found);
  EXPECT_FALSE(p.fromRoutes);
  EXPECT_EQ(p.length, 2);
  EXPECT_EQ(t.game.map.routes.routeCount, routes);
}

// With Southern Europe his as well, the only way from Iceland to North
// Africa takes five steps: 20 21 22 27 15 14. A start of fewer than 10
// armies does not even store it (it could not win it either).
TEST(FindAttackPath, FewerThanTenArmiesTakeNoFifthStep) {
  const struct {
    int armies;
    bool stored;
    bool found;
  } cases[] = {{9, false, false}, {10, true, false}, {11, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.armies);
    TestGame t(MapId::World);
    LayBoard(t, 4, 2, {4},
             {{20, {3, c.armies}}, {23, {3, 1}}, {24, {3, 1}}, {26, {3, 1}}, {14, {2, 1}}});
    const AttackPath p = FindAttackPath(t.game, 3, 20, 14);
    EXPECT_EQ(p.stored > 0, c.stored);
    EXPECT_EQ(p.found, c.found);
    if (p.found) {
      EXPECT_EQ(p.length, 6);
      EXPECT_EQ(p.value, c.armies - 5 - 5);
    }
  }
}

// Player 3 holds Asia and Australia thinly and a big army far away, so he
// is the strongest; player 2 stands on East Africa with 40 armies.
class RaidTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    std::vector<std::pair<int, TerritoryState>> named;
    for (int terr = 27; terr <= 42; ++terr) named.push_back({terr, {3, 1}});
    named.push_back({34, {3, 200}});
    named.push_back({15, {2, 40}});
    t.state.attackMode = AttackMode::OneForOne;
    t.state.computerAttackMargin = 3;
    LayBoard(t, 4, 2, {2, 4}, named);
    RankStrength(t.game, true);
    ASSERT_EQ(t.game.computer.ranking[1].player, 3);
  }
  std::vector<std::pair<int, TerritoryState>> BoardNow() const {
    std::vector<std::pair<int, TerritoryState>> all;
    for (int terr = 1; terr <= t.state.territoryCount; ++terr) {
      all.push_back({terr, t.state.territories[terr]});
    }
    return all;
  }
};

TEST_F(RaidTest, PlansThroughTheStrongestPlayersTerritoriesAndMovesAtMost15) {
  const RoutePlan raid = FindRaidRoute(t.game);
  ASSERT_GT(raid.value, 0);
  EXPECT_EQ(RouteTerritoryAt(t.game, raid.route, raid.startPosition), 15);
  RouteAttack(t.game, raid, ComputerGoal::Raid);
  // 15 took 27 with 38 left over; a raid moves 15 of the 37 it could.
  EXPECT_EQ(StatusTexts(t.game).at(2), "pc II moves 15 armies into the territory. ");
  EXPECT_EQ(t.state.territories[15].armies, 38 - 15);
}

TEST_F(RaidTest, ACapitalAttackMovesEverythingButOne) {
  const RoutePlan raid = FindRaidRoute(t.game);
  ASSERT_GT(raid.value, 0);
  RouteAttack(t.game, raid, ComputerGoal::CapitalAttack);
  EXPECT_EQ(StatusTexts(t.game).at(2), "pc II moves 37 armies into the territory. ");
  EXPECT_EQ(t.state.territories[15].armies, 1);
}

// The raid needs three territories of the strongest player on one walk:
// with Siam and China his own, 15 still passes 27, 28 and 29 along the route
// 23 24 26 15 27 28 29; with Kazakhstan too, no walk passes more than two.
TEST_F(RaidTest, NeedsThreeOfTheStrongestPlayersTerritories) {
  t.state.territories[38] = {2, 1};
  t.state.territories[30] = {2, 1};
  LayBoard(t, 4, 2, {2, 4}, BoardNow());
  RankStrength(t.game, true);
  const RoutePlan raid = FindRaidRoute(t.game);
  ASSERT_GT(raid.value, 0);
  EXPECT_EQ(RouteTerritoryAt(t.game, raid.route, raid.startPosition), 15);
  EXPECT_EQ(RouteTerritoryAt(t.game, raid.route, raid.targetPosition), 29);

  t.state.territories[28] = {2, 1};
  LayBoard(t, 4, 2, {2, 4}, BoardNow());
  RankStrength(t.game, true);
  EXPECT_EQ(FindRaidRoute(t.game).value, 0);
}

// World, 1-for-1. Player 2 holds South America with 40 armies on Brazil and
// walks route 9 10 12 14 26 27 from 12 to 26 (value 36, from an owned
// continent): a route attack moves n - 20 at its first step, a raid at most
// 15 of that, a capital attack everything but one.
TEST(RouteAttack, TheFirstMoveByGoal) {
  const struct {
    ComputerGoal goal;
    const char* move;
    int leftOn12;
  } cases[] = {
      {ComputerGoal::RouteAttack, "pc II moves 17 armies into the territory. ", 21},
      {ComputerGoal::Raid, "pc II moves 15 armies into the territory. ", 23},
      {ComputerGoal::CapitalAttack, "pc II moves 37 armies into the territory. ", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    TestGame t(MapId::World);
    t.state.attackMode = AttackMode::OneForOne;
    t.state.computerAttackMargin = 3;
    LayBoard(t, 4, 2, {3, 4},
             {{10, {2, 1}}, {11, {2, 1}}, {12, {2, 40}}, {13, {2, 1}}, {14, {3, 1}}, {26, {3, 1}}});
    RouteAttack(t.game, {1, 5, 3, 36}, c.goal);
    std::vector<std::string> moves;
    for (const auto& text : StatusTexts(t.game)) {
      if (text.rfind("pc II moves ", 0) == 0) moves.push_back(text);
    }
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], c.move);
    EXPECT_EQ(t.state.territories[12].armies, c.leftOn12);
    EXPECT_EQ(t.state.territories[26].owner, 2);
  }
}

TEST(FindRaidRoute, OnlyOnTheWorldMap) {
  TestGame t(MapId::Europe);
  LayBoard(t, 4, 2, {3}, {{1, {2, 60}}});
  RankStrength(t.game, true);
  EXPECT_EQ(FindRaidRoute(t.game).value, 0);
}

}  // namespace
}  // namespace korvane
