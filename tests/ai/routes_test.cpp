/*
 * Checks the path search, its store of known routes, and the raids built on such routes.
 * FindAttackPath first looks for a stored route and otherwise searches the map, adding what it
 * finds to the store, so a second call for the same pair is answered from there. FindRaidRoute
 * needs the ranking that RankStrength fills in, and RouteAttack then carries out the plan for a
 * given goal.
 */
#include "ai/routes.h"

#include <gtest/gtest.h>

#include "ai/ai_board.h"
#include "ai/assessment.h"
#include "ai/attack.h"

namespace korvane {
namespace {

// Neighbour lists start at index 1 and end at the first 0, or after kNeighbourSlots entries when
// the list is full.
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
  // Each step onto a territory with one army lowers the value by two: three steps from 20 armies
  // leave 14.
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
  // Routes are numbered from 1, so the new one sits at the old count plus one; a 0 ends its list
  // of territories.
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
  // An assertion and not an expectation, because the length is used as an index right below.
  ASSERT_LE(p.length, kPathSlots);
  EXPECT_EQ(p.territories[1], 50);
  EXPECT_EQ(p.territories[static_cast<std::size_t>(p.length)], 42);
  for (int i = 1; i < p.length; ++i) {
    EXPECT_TRUE(Adjacent(t.game, p.territories[static_cast<std::size_t>(i)],
                         p.territories[static_cast<std::size_t>(i + 1)]));
  }
  EXPECT_EQ(p.value, 1000 - 2 * (p.length - 1));
}

// Player 3 holds Asia and Australia thinly and a big army far away, so he
// is the strongest; player 2 stands on East Africa with 40 armies.
class RaidTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  // The entry for 34 comes after the loop and replaces its single army with 200, which puts player
  // 3 on top of the ranking.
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
  // The plan is found just as for the raid, so only the goal changes the number moved: 37 of the
  // 38 armies here, 15 there.
  RouteAttack(t.game, raid, ComputerGoal::CapitalAttack);
  EXPECT_EQ(StatusTexts(t.game).at(2), "pc II moves 37 armies into the territory. ");
  EXPECT_EQ(t.state.territories[15].armies, 1);
}

TEST(FindRaidRoute, OnlyOnTheWorldMap) {
  TestGame t(MapId::Europe);
  LayBoard(t, 4, 2, {3}, {{1, {2, 60}}});
  // The ranking is filled in as in RaidTest, so the zero value does not come from a skipped step.
  RankStrength(t.game, true);
  EXPECT_EQ(FindRaidRoute(t.game).value, 0);
}

}  // namespace
}  // namespace korvane
