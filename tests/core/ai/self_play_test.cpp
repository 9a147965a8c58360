// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/self_play.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace korvane {
namespace {

struct SelfPlayCase {
  MapId map;
  int players;
  bool capitals;
  std::uint32_t games;
  int turnLimit;
  bool toTheEnd;  // long enough that a game should reach a winner
};

class SelfPlay : public ::testing::TestWithParam<SelfPlayCase> {};

// Games of computers: every turn ends, the board stays consistent and the
// games on the small maps reach a winner.
TEST_P(SelfPlay, GamesRunToTheEndWithAConsistentBoard) {
  const SelfPlayCase c = GetParam();
  int won = 0;
  for (std::uint32_t seed = 1; seed <= c.games; ++seed) {
    TestGame t(c.map);
    DealSelfPlayGame(t.game, c.map, c.players, seed, c.capitals);
    int turns = 0;
    while (turns < c.turnLimit && PlaySelfPlayTurn(t.game)) {
      ASSERT_TRUE(BoardIsConsistent(t.game)) << "seed " << seed << " turn " << turns;
      ++turns;
    }
    if (t.state.gameWon) ++won;
  }
  if (c.toTheEnd) {
    EXPECT_GE(won, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, SelfPlay,
                         ::testing::Values(SelfPlayCase{MapId::World, 5, false, 4, 3000, true},
                                           SelfPlayCase{MapId::Europe, 5, false, 4, 3000, true},
                                           SelfPlayCase{MapId::World2, 10, false, 1, 300, false},
                                           SelfPlayCase{MapId::World, 5, true, 4, 3000, true}));

// The behaviour signature rests on this: a game played again from its seed
// records the same entries, and another seed records others.
TEST(SelfPlaySignature, ReplayRecordsTheSameEntries) {
  const auto hashOf = [](std::uint32_t seed) {
    TestGame t(MapId::World);
    DealSelfPlayGame(t.game, MapId::World, 5, seed, true);
    std::uint64_t hash = kActionHashStart;
    for (int turn = 0; turn < 200 && PlaySelfPlayTurn(t.game, &hash); ++turn) {
    }
    return hash;
  };
  EXPECT_EQ(hashOf(7), hashOf(7));
  EXPECT_NE(hashOf(7), hashOf(8));
}

}  // namespace
}  // namespace korvane
