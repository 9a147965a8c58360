// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai_strong/strong_turn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "core/ai/self_play.h"
#include "core/rules/invariants.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Plays a dealt computers-only game turn by turn as the lifecycle does, the
// listed seats as the Strong player; folds every recorded entry into the
// hash.
struct StrongGame {
  TestGame t;
  SeededRandom random;
  std::uint64_t hash = kActionHashStart;
  int turns = 0;

  StrongGame(MapId map, std::uint32_t seed, std::initializer_list<int> strongSeats) : t(map) {
    t.game.random = &random;
    DealSelfPlayGame(t.game, map, map == MapId::World2 ? 10 : 5, seed);
    for (const int seat : strongSeats) t.game.strong.seats[static_cast<std::size_t>(seat)] = true;
  }

  // Returns false once the game is won.
  bool Turn() {
    GameState& s = t.game.state;
    PlayComputerTurn(t.game);
    hash = HashRecordedActions(t.game, hash);
    t.game.actions.Clear();
    t.game.messages.Clear();
    ++turns;
    if (s.gameWon) return false;
    ++s.turnsTaken[s.currentPlayer];
    do {
      s.currentPlayer = s.currentPlayer % s.playerCount + 1;
    } while (s.players[s.currentPlayer].territoryCountOwned == 0);
    return true;
  }
};

// Decisions follow from the game alone: the same seed plays the same game
// again, and the Strong seats play otherwise than the designed computer.
TEST(StrongPlayer, ReplaysTheSameGameForASeed) {
  const auto hashOf = [](std::initializer_list<int> seats) {
    StrongGame g(MapId::World, 7, seats);
    while (g.turns < 150 && g.Turn()) {
    }
    return g.hash;
  };
  EXPECT_EQ(hashOf({2, 4}), hashOf({2, 4}));
  EXPECT_NE(hashOf({2, 4}), hashOf({}));
}

// A random stream that counts what is drawn from it.
class CountingRandom final : public Random {
 public:
  void Seed(std::uint32_t seed) override { inner_.Seed(seed); }
  std::int32_t Next() override {
    ++draws;
    return inner_.Next();
  }
  int draws = 0;

 private:
  SeededRandom inner_;
};

// The playouts draw from a stream of their own: choosing the turn leaves the
// game's stream alone, whichever computers stand around.
TEST(StrongPlayer, ChoosingTheTurnDrawsNothingFromTheGamesStream) {
  for (const MapId map : {MapId::World, MapId::Europe, MapId::World2}) {
    StrongGame g(map, 3, {2, 3, 4, 5});
    for (int k = 0; k < 30 && g.Turn(); ++k) {
    }
    ASSERT_FALSE(g.t.state.gameWon);
    CountingRandom counting;
    g.t.game.random = &counting;
    ChooseStrongTurn(g.t.game);
    EXPECT_EQ(counting.draws, 0);
  }
}

// Every turn keeps the rules' invariants, with every computer Strong, on
// every map in both attack modes.
TEST(StrongPlayer, KeepsEveryInvariant) {
  for (const MapId map : {MapId::World, MapId::Europe, MapId::World2}) {
    for (const AttackMode mode : {AttackMode::DiceLike, AttackMode::OneForOne}) {
      StrongGame g(map, 11, {2, 3, 4, 5, 6, 7, 8, 9, 10});
      g.t.state.attackMode = mode;
      g.t.state.computerAttackMargin = ComputerAttackMargin(mode);
      while (g.turns < 40 && g.Turn()) {
        ASSERT_TRUE(InvariantViolations(g.t.game).empty()) << "turn " << g.turns;
      }
    }
  }
}

}  // namespace
}  // namespace korvane
