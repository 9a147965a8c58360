// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/rules/computer_placement.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// World, three players. Player 2 owns the listed territories (one army each);
// player 3 everything else.
struct ComputerPlacement : ::testing::Test {
  TestGame g;
  void Own(std::initializer_list<int> mine, int otherArmies = 1) {
    g.Board(3, 3);
    for (int t = 1; t <= 42; ++t) g.state.territories[t].armies = otherArmies;
    for (int t : mine) g.state.territories[t] = {2, 1};
    g.state.currentPlayer = 2;
  }
  int OnBoard(int player) {
    int n = 0;
    for (int t = 1; t <= 42; ++t) {
      if (g.state.territories[t].owner == player) n += g.state.territories[t].armies;
    }
    return n;
  }
};

TEST_F(ComputerPlacement, FirstWaveThenThresholdPasses) {
  Own({1, 2, 3, 4, 5, 42});
  PlaceComputerInitialArmies(g.game);
  // First wave: player 3 holds 4 of North America and 3 of Australia, so both
  // are marked and our last member there (5, 42) gets 3 each. Then North
  // America (5 owned, above every threshold) fills its single-army members 3
  // at a time; 3 armies are left with no single-army territory to take them.
  for (int t : {1, 2, 3, 4, 5, 42}) EXPECT_EQ(g.state.territories[t].armies, 4) << t;
  EXPECT_EQ(OnBoard(2), 6 + 18);
  EXPECT_EQ(g.state.displayTable[1], g.state.territories[1]);
  EXPECT_EQ(g.state.players[2].capitalTerritory, 0);  // capitals are off
}

TEST_F(ComputerPlacement, FivePlayersPlaceEighteen) {
  Own({1, 2, 3, 4, 5, 6, 7, 8});
  g.state.playerCount = 5;
  // Nothing of ours in a marked continent: all 18 go to North America.
  PlaceComputerInitialArmies(g.game);
  int three = 0, untouched = 0;
  for (int t = 1; t <= 8; ++t) {
    three += g.state.territories[t].armies == 4;
    untouched += g.state.territories[t].armies == 1;
  }
  EXPECT_EQ(three, 6);
  EXPECT_EQ(untouched, 2);
}

TEST_F(ComputerPlacement, TerritoriesAboveOneArmyGetNothingInThePasses) {
  Own({10, 11, 12});
  g.state.territories[10].armies = 2;
  g.state.territories[11].armies = 2;
  g.state.territories[12].armies = 2;
  PlaceComputerInitialArmies(g.game);
  // Every territory of ours holds 2 armies: nothing can be placed.
  EXPECT_EQ(OnBoard(2), 6);
}

TEST_F(ComputerPlacement, CapitalDeepInsideThePreferredContinent) {
  g.state.capitalCities = true;
  // Australia is first in the search order: we own 40 (one of 40, 41, 42).
  Own({39, 40, 20});
  PlaceComputerInitialArmies(g.game);
  EXPECT_EQ(g.state.players[2].capitalTerritory, 40);  // 39 is the border
  EXPECT_GE(g.state.territories[40].armies, 15);
}

TEST_F(ComputerPlacement, CapitalByTheDownwardScanWhenNoContinentQualifies) {
  g.state.capitalCities = true;
  Own({22, 41});
  // Both continents already hold a capital of another player.
  g.state.territories[21].armies = 15;
  g.state.territories[42].armies = 15;
  PlaceComputerInitialArmies(g.game);
  // 41 touches the capital on 42; 22 touches 21's. Neither qualifies in the
  // scan, so the highest-numbered own territory is taken.
  EXPECT_EQ(g.state.players[2].capitalTerritory, 41);
}

TEST(PlaceOnSingles, ThreeAtATimeInMemberOrder) {
  TestGame g;
  g.Board(3, 2, {{10, {2, 1}}, {11, {2, 5}}, {12, {2, 1}}, {13, {3, 1}}});
  g.state.currentPlayer = 2;
  std::int32_t left = 4;
  PlaceOnSingles(g.game, left, 2);
  EXPECT_EQ(g.state.territories[10].armies, 4);
  EXPECT_EQ(g.state.territories[11].armies, 5);
  EXPECT_EQ(g.state.territories[12].armies, 2);
  EXPECT_EQ(g.state.territories[13].armies, 1);
  EXPECT_EQ(left, 0);

  // Two left go together onto one single-army territory.
  left = 2;
  g.state.territories[13] = {2, 1};
  PlaceOnSingles(g.game, left, 2);
  EXPECT_EQ(g.state.territories[12].armies, 2);
  EXPECT_EQ(g.state.territories[13].armies, 3);
}

}  // namespace
}  // namespace korvane
