/*
 * Plays seeded games between computer players on several maps, with and without capitals, checking
 * the board after each turn that leaves the game running.
 */
#include "ai/self_play.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace korvane {
namespace {

struct SelfPlayCase {
  MapId map;
  int players;
  bool capitals;
};

class SelfPlay : public ::testing::TestWithParam<SelfPlayCase> {};

// Whole games of computers: every turn ends, the board stays consistent and
// most games reach a winner.
TEST_P(SelfPlay, GamesRunToTheEndWithAConsistentBoard) {
  const SelfPlayCase c = GetParam();
  int won = 0;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    TestGame t(c.map);
    DealSelfPlayGame(t.game, c.map, c.players, seed, c.capitals);
    int turns = 0;
    // The limit of 3000 turns stops a game that finds no winner. Such a game does not fail by
    // itself: a case needs one won game among its four seeds.
    while (turns < 3000 && PlaySelfPlayTurn(t.game)) {
      ASSERT_TRUE(BoardIsConsistent(t.game)) << "seed " << seed << " turn " << turns;
      ++turns;
    }
    if (t.state.gameWon) ++won;
  }
  EXPECT_GE(won, 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, SelfPlay,
                         ::testing::Values(SelfPlayCase{MapId::World, 5, false},
                                           SelfPlayCase{MapId::Europe, 5, false},
                                           SelfPlayCase{MapId::World2, 10, false},
                                           SelfPlayCase{MapId::World, 5, true}));

}  // namespace
}  // namespace korvane
