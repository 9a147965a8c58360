/*
 * Checks how Fortify shifts armies for the player to move after a turn with an attack. The tests
 * lay a World board, run AssessThreats on it and then Fortify, and read the outcome from the
 * armies on the territories or the queued status texts. Three of them share a fixture in which
 * only the borders 14 and 15 of Africa have armies to spare; the last gives North America a rich
 * interior to reach the limit of seven.
 */
#include "ai/fortify.h"

#include <gtest/gtest.h>

#include "ai/ai_board.h"
#include "ai/assessment.h"

namespace korvane {
namespace {

// Player 2 holds Africa; its two border territories 14 and 15 face strong
// neighbours, the interior holds single armies.
class FortifyTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void Lay(int on14, int on15) {
    std::vector<std::pair<int, TerritoryState>> named;
    for (int terr = 14; terr <= 19; ++terr) named.push_back({terr, {2, 1}});
    // LayBoard applies the entries in order, so these two replace the single armies the loop gave
    // to 14 and 15.
    named.push_back({14, {2, on14}});
    named.push_back({15, {2, on15}});
    for (int terr : {12, 25, 26}) named.push_back({terr, {3, 10}});
    LayBoard(t, 4, 2, {3, 4}, named);
    t.state.attackedThisTurn = true;
    AssessThreats(t.game);
  }
};

TEST_F(FortifyTest, BalancingLeavesA20To26BorderNextToA13To19One) {
  Lay(15, 22);
  Fortify(t.game);
  EXPECT_EQ(t.state.territories[14].armies, 15);
  EXPECT_EQ(t.state.territories[15].armies, 22);
  EXPECT_TRUE(t.game.actions.Empty());
}

TEST_F(FortifyTest, BalancingMovesNoMoreThanSeven) {
  Lay(15, 27);
  Fortify(t.game);
  EXPECT_EQ(t.state.territories[14].armies, 22);
  EXPECT_EQ(t.state.territories[15].armies, 20);
  EXPECT_EQ(StatusTexts(t.game), std::vector<std::string>{"pc II moves 7 armies."});
}

TEST_F(FortifyTest, TheCapitalNeverGives) {
  Lay(15, 27);
  // Set after Lay, because LayBoard clears every player slot and would wipe it.
  t.state.players[2].capitalTerritory = 15;
  Fortify(t.game);
  EXPECT_EQ(t.state.territories[15].armies, 27);
}

TEST(Fortify, NeverMoreThanSevenInAll) {
  TestGame t(MapId::World);
  // North America held with a rich interior: every interior territory wants
  // to send its armies to the borders.
  std::vector<std::pair<int, TerritoryState>> named;
  for (int terr = 1; terr <= 9; ++terr) named.push_back({terr, {2, 1}});
  for (int terr : {2, 4, 5, 6, 7, 8}) named.push_back({terr, {2, 6}});
  LayBoard(t, 4, 2, {3, 4}, named);
  t.state.attackedThisTurn = true;
  AssessThreats(t.game);
  const GameState before = t.state;
  Fortify(t.game);
  int moved = 0;
  for (int terr = 1; terr <= t.state.territoryCount; ++terr) {
    // Only gains are summed; with the losses included, the moves would cancel out to zero.
    moved += std::max(0, t.state.territories[terr].armies - before.territories[terr].armies);
    EXPECT_GE(t.state.territories[terr].armies, 1);
  }
  EXPECT_EQ(moved, 7);
}

}  // namespace
}  // namespace korvane
