// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turns/strong_ahead.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/ai/self_play.h"
#include "core/ai_strong/strong_turn.h"
#include "core/platform/null_ui.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// A game with a random stream, a clock and a window of its own, copied from
// another at one moment: what the window's worker thread plays on.
struct Copy {
  NullUi ui;
  SeededRandom random;
  FakeClock clock;
  Game game;

  Copy(const Game& from, const SeededRandom& stream) : random(stream), game(from) {
    game.ui = &ui;
    game.random = &random;
    game.clock = &clock;
  }
};

std::uint64_t BoardHash(const Game& game) {
  std::uint64_t h = HashRecordedActions(game, kActionHashStart);
  for (int t = 1; t <= game.state.territoryCount; ++t) {
    h = h * 31 + static_cast<std::uint64_t>(game.state.territories[t].armies * 16 +
                                            game.state.territories[t].owner);
  }
  return h;
}

// The tick worked out ahead, then played for real with its choices, plays
// exactly what the tick alone plays, and takes every choice it was given.
void ExpectTheSameTick(const Game& game, const SeededRandom& stream, int turnsInTheTick) {
  Copy ahead(game, stream);
  const std::vector<StrongChoice> choices = WorkOutStrongTurns(ahead.game);
  EXPECT_EQ(static_cast<int>(choices.size()), turnsInTheTick);

  Copy alone(game, stream), given(game, stream);
  given.game.strong.ready = choices;
  OnTimerTick(alone.game);
  OnTimerTick(given.game);
  EXPECT_TRUE(given.game.strong.ready.empty());
  EXPECT_EQ(BoardHash(given.game), BoardHash(alone.game));
  EXPECT_EQ(BoardHash(ahead.game), BoardHash(alone.game));
}

TEST(StrongTurnsAhead, AComputersOnlyTickPlaysAsWorkedOut) {
  TestGame g;
  SeededRandom random(5);
  g.game.random = &random;
  ResetGame(g.game);
  g.ui.kindAnswers = {game_kind_row::kComputersOnly};
  g.ui.mapAnswers = {0};
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_FALSE(StrongTurnsDue(g.game)) << "no Strong seat";
  g.game.strong.seats.fill(true);
  int checked = 0;
  for (int ticks = 0; checked < 6 && ticks < 20000 && !g.state.gameWon; ++ticks) {
    if (StrongTurnsDue(g.game)) {
      ExpectTheSameTick(g.game, random, 1);
      ++checked;
    }
    OnTimerTick(g.game);
  }
  EXPECT_EQ(checked, 6);
}

// After a human's turn one tick plays every computer until he is due again.
TEST(StrongTurnsAhead, ASinglePlayerTickPlaysEveryComputerAsWorkedOut) {
  TestGame g;
  SeededRandom random(9);
  g.game.random = &random;
  g.Board(4, 2);
  for (int t = 1; t <= g.state.territoryCount; ++t) {
    g.state.territories[t] = {t % 4 + 1, 3};
  }
  g.Recount(4);
  g.state.gameKind = GameKind::SinglePlayer;
  g.state.currentPlayer = 1;
  g.game.strong.seats.fill(true);
  EndTurn(g.game);
  ASSERT_TRUE(StrongTurnsDue(g.game));
  ExpectTheSameTick(g.game, random, 3);

  g.game.strong.seats.fill(false);
  EXPECT_FALSE(StrongTurnsDue(g.game)) << "no Strong seat";
}

}  // namespace
}  // namespace korvane
