// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/playback/game_history.h"

#include <gtest/gtest.h>

#include "core/turns/new_game.h"
#include "core/window_model/commands.h"
#include "support/test_game.h"

namespace korvane {
namespace {

int TurnsPlayed(const GameState& s) {
  int n = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) n += s.turnsTaken[p];
  return n;
}

// What the board shows: territories and armies summed from the drawn table.
Table<HistoryValues, kMaxPlayers> ShownValues(const GameState& s) {
  Table<HistoryValues, kMaxPlayers> values;
  for (int t = 1; t <= s.territoryCount; ++t) {
    const TerritoryState& shown = s.displayTable[t];
    ++values[shown.owner].territories;
    values[shown.owner].armies += shown.armies;
  }
  return values;
}

// A computers-only game dealt through New Game on a map, seeded.
struct ComputersOnlyGame {
  TestGame g;
  explicit ComputersOnlyGame(int mapRow, std::int64_t seed) {
    g.clock.seconds = seed;
    ResetGame(g.game);
    g.ui.kindAnswers = {game_kind_row::kComputersOnly};
    g.ui.mapAnswers = {mapRow};
    EXPECT_TRUE(NewGame(g.game));
  }
};

struct WholeGame : ::testing::TestWithParam<int> {};

// Every turn leaves one point, shown only once the board has drawn the
// turn's end: at that moment the drawn board, the board itself and the
// point agree.
TEST_P(WholeGame, OnePointPerTurnMatchingTheBoardAsShown) {
  ComputersOnlyGame c(GetParam(), 4242);
  Game& game = c.g.game;
  const GameState& s = game.state;
  ASSERT_TRUE(game.history.points().empty());
  ASSERT_EQ(game.history.playerCount(), s.playerCount);
  int lastTurn = 0;
  long ticks = 0;
  // On past the end of the game: its last texts play after it is over.
  for (; (!s.gameOver || !game.actions.Empty()) && ticks < 3'000'000; ++ticks) {
    OnTimerTick(game);
    const std::vector<HistoryPoint>& points = game.history.points();
    if (points.empty() || points.back().turn == lastTurn) continue;
    const HistoryPoint& point = points.back();
    ASSERT_EQ(point.turn, ++lastTurn) << "one turn at a time in a computers-only game";
    const auto board = BoardValues(s);
    const auto shown = ShownValues(s);
    for (int p = 1; p <= kMaxPlayers; ++p) {
      ASSERT_EQ(point.players[p], board[p]) << "turn " << point.turn << " player " << p;
      ASSERT_EQ(point.players[p].territories, shown[p].territories) << "turn " << point.turn;
      ASSERT_EQ(point.players[p].armies, shown[p].armies) << "turn " << point.turn;
    }
  }
  ASSERT_TRUE(s.gameWon) << "the seeded game ends";
  const int turns = TurnsPlayed(s) + 1;  // the winning turn is not counted in turnsTaken
  EXPECT_EQ(game.history.points().back().turn, turns);
  if (turns <= kHistoryLimit) {
    EXPECT_EQ(static_cast<int>(game.history.points().size()), turns);
  }

  // The continent markers agree with what the slots counted.
  int gained = 0, broken = 0;
  for (int p = 1; p <= s.playerCount; ++p) {
    gained += s.players[p].stats.continentsGained;
    broken += s.players[p].stats.continentsBroken;
  }
  int gainEvents = 0, breakEvents = 0;
  for (const ContinentEvent& e : game.history.events()) {
    (e.change == ContinentChange::Gained ? gainEvents : breakEvents) += 1;
  }
  if (gained + broken <= kHistoryLimit) {  // else the older markers were thinned
    EXPECT_EQ(gainEvents, gained);
    EXPECT_EQ(breakEvents, broken);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, WholeGame, ::testing::Values(0, 1, 2));

// A very long game stays small: the older half is thinned, the first and
// the latest turn stay, and the points keep their order.
TEST(GameHistory, FortyThousandTurnsStayUnderAMegabyte) {
  GameState s;
  s.playerCount = 5;
  s.territoryCount = 42;
  s.continentCount = 6;
  for (int t = 1; t <= 42; ++t) s.territories[t] = {t % 5 + 1, 3};
  GameHistory history;
  history.Reset(s, 1);
  for (int turn = 1; turn <= 40'000; ++turn) {
    const int player = (turn - 1) % 5 + 1;
    // A continent changes hands every turn, so the markers grow too.
    for (int p = 1; p <= 5; ++p) s.players[p].continentOwned[1] = p == player ? 1 : 0;
    history.RecordTurnEnd(s, player, 0, 0);
    ASSERT_LE(history.points().size(), static_cast<std::size_t>(kHistoryLimit));
    ASSERT_LE(history.events().size(), static_cast<std::size_t>(kHistoryLimit));
  }
  EXPECT_LT(history.MemoryBytes(), 1'000'000u);
  const std::vector<HistoryPoint>& points = history.points();
  EXPECT_EQ(points.front().turn, 1);
  EXPECT_EQ(points.back().turn, 40'000);
  EXPECT_EQ(points.back().round, 8'000);
  for (std::size_t i = 1; i < points.size(); ++i) ASSERT_LT(points[i - 1].turn, points[i].turn);
}

// A turn played ahead of the board waits for the playback.
TEST(GameHistory, ATurnWaitsUntilItsLastEntryIsShown) {
  GameState s;
  s.playerCount = 3;
  GameHistory history;
  history.Reset(s, 1);
  history.RecordTurnEnd(s, 2, 5, 0);
  history.RecordTurnEnd(s, 3, 9, 0);
  EXPECT_TRUE(history.points().empty());
  history.PlaybackReached(4);
  EXPECT_TRUE(history.points().empty());
  history.PlaybackReached(5);
  ASSERT_EQ(history.points().size(), 1u);
  EXPECT_EQ(history.points()[0].player, 2);
  history.PlaybackDone();
  EXPECT_EQ(history.points().size(), 2u);
  // The next pass over the players is the next round.
  history.RecordTurnEnd(s, 1, 0, 0);
  EXPECT_EQ(history.points().back().round, 2);
}

// A turn shown at once behind one still waiting waits too: the points keep
// the order of the turns (a queue cut short, or a board taken elsewhere).
TEST(GameHistory, ATurnShownAtOnceWaitsBehindAnEarlierOne) {
  GameState s;
  s.playerCount = 3;
  GameHistory history;
  history.Reset(s, 1);
  history.RecordTurnEnd(s, 1, 5, 0);
  history.RecordTurnEnd(BoardNow(s), 2, 0, 0);
  EXPECT_TRUE(history.points().empty());
  history.PlaybackReached(5);
  ASSERT_EQ(history.points().size(), 2u);
  EXPECT_EQ(history.points()[0].player, 1);
  EXPECT_EQ(history.points()[1].player, 2);
  EXPECT_EQ(history.points()[1].turn, 2);
}

// New Game empties the history when it deals, not before: a New Game left
// at its first dialog keeps the last game's course on show.
TEST(GameHistory, NewGameEmptiesItWhenItDeals) {
  ComputersOnlyGame c(0, 77);
  Game& game = c.g.game;
  for (int ticks = 0; game.history.points().size() < 5 && ticks < 100'000; ++ticks) {
    OnTimerTick(game);
  }
  ASSERT_GE(game.history.points().size(), 5u);
  const auto before = game.history.points().size();

  game.state.commands.newGame = true;
  c.g.ui.kindAnswers = {std::nullopt};
  NewGame(game);
  EXPECT_EQ(game.history.points().size(), before) << "cancelled: nothing was dealt";

  c.g.ui.kindAnswers = {game_kind_row::kComputersOnly};
  c.g.ui.mapAnswers = {2};
  ASSERT_TRUE(NewGame(game));
  EXPECT_TRUE(game.history.points().empty());
  EXPECT_TRUE(game.history.events().empty());
  EXPECT_EQ(game.history.playerCount(), 10);
}

TEST(GameHistory, StatisticsCommandOpensTheWindowOnceAGameIsDealt) {
  TestGame g;
  ResetGame(g.game);
  CommandContext context;
  EXPECT_FALSE(StatusOf(g.game, context, CommandId::Statistics).enabled);
  OnCommand(g.game, context, CommandId::Statistics);
  EXPECT_EQ(g.ui.statisticsShown, 0);
  g.ui.kindAnswers = {game_kind_row::kComputersOnly};
  g.ui.mapAnswers = {0};
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_TRUE(StatusOf(g.game, context, CommandId::Statistics).enabled);
  OnCommand(g.game, context, CommandId::Statistics);
  EXPECT_EQ(g.ui.statisticsShown, 1);
}

// Hidden territories stay hidden: the totals would give them away while the
// game runs, and they are shown once it is won.
TEST(GameHistory, StatisticsWaitForTheEndOfAGameWithHiddenTerritories) {
  TestGame g;
  ResetGame(g.game);
  CommandContext context;
  g.ui.kindAnswers = {game_kind_row::kComputersOnly};
  g.ui.mapAnswers = {0};
  ASSERT_TRUE(NewGame(g.game));
  g.state.hiddenTerritories = true;
  EXPECT_FALSE(StatusOf(g.game, context, CommandId::Statistics).enabled);
  g.state.gameWon = true;
  EXPECT_TRUE(StatusOf(g.game, context, CommandId::Statistics).enabled);
}

}  // namespace
}  // namespace korvane
