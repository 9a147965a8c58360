// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/files/file_fixtures.h"
#include "core/files/game_files.h"
#include "core/files/save_image.h"
#include "core/files/settings.h"
#include "core/platform/score_book.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"
#include "support/test_game.h"

namespace korvane {
namespace {

struct CountingScores : ScoreBook {
  int wins = 0;
  void RecordWin(const GameState&, int) override { ++wins; }
  void Reload() override {}
};

int TurnsPlayed(const GameState& s) {
  int n = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) n += s.turnsTaken[p];
  return n;
}

enum class NoHumans { ComputersOnly, HumanKnockedOut };

// A game nobody plays to its end, a few computer turns in: a computers-only
// game, or a single-player game whose human lost his last territory.
struct GameWithoutHumans : ::testing::TestWithParam<NoHumans> {
  testing::TempFolder folder;
  TestGame g;
  CountingScores scores;
  GameFiles& files = g.game.files;
  SettingsFile settings{folder / "KorSettings.dat",
                        DefaultSettings(1280, (folder / "Documents").string())};

  void SetUp() override {
    g.game.scores = &scores;
    ResetGame(g.game);
    if (GetParam() == NoHumans::ComputersOnly) {
      g.ui.kindAnswers = {game_kind_row::kComputersOnly};
      g.ui.mapAnswers = {0};
      ASSERT_TRUE(NewGame(g.game));
    } else {
      g.Board(3, 2);
      for (int t = 2; t <= 42; t += 2) g.state.territories[t].owner = 3;
      g.Recount(3);
      g.state.gameKind = GameKind::SinglePlayer;
      g.state.commands.newGame = g.state.commands.open = g.state.commands.mapMenu = false;
      g.state.currentPlayer = 2;
      EndTurn(g.game);
    }
    PlayTurns(3);
    ASSERT_FALSE(g.state.gameWon);
  }

  void PlayTurns(int turns) {
    const int target = TurnsPlayed(g.state) + turns;
    for (int ticks = 0; TurnsPlayed(g.state) < target && !g.state.gameWon && ticks < 100000;
         ++ticks) {
      OnTimerTick(g.game);
    }
  }

  // The players dialog of a single-player game, answered to the end.
  void AnswerSinglePlayerDialogs() {
    g.ui.kindAnswers = {game_kind_row::kSinglePlayer};
    g.ui.optionAnswers = {GameOptionsChoice{}};
    g.ui.computerAnswers = {0};
    g.ui.nameAnswers = {"Ann"};
  }

  // The new game started from the reset, and the old one left no score.
  void ExpectANewSinglePlayerGame() {
    const GameState& s = g.state;
    EXPECT_EQ(scores.wins, 0);
    EXPECT_FALSE(s.gameWon);
    EXPECT_EQ(s.gameKind, GameKind::SinglePlayer);
    EXPECT_EQ(s.playerCount, 3);
    EXPECT_GT(s.players[1].territoryCountOwned, 0);
    EXPECT_EQ(TurnsPlayed(s), 0);
    EXPECT_FALSE(s.commands.newGame);
    EXPECT_FALSE(s.commands.open);
    EXPECT_FALSE(s.commands.mapMenu);
  }

  std::string SavedGame() {
    Game other;
    testing::SetUpGameInProgress(other, 3);
    const SaveImage image = FillSaveImage(other.state);
    const auto file = folder / "saved.Korsv";
    testing::WriteBytes(file, image);
    return file.string();
  }
};

TEST_P(GameWithoutHumans, NewAndOpenAreEnabledWhileTheComputersPlayOn) {
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
  EXPECT_FALSE(g.state.commands.mapMenu);
  const int before = TurnsPlayed(g.state);
  PlayTurns(2);
  EXPECT_GT(TurnsPlayed(g.state), before);
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
}

TEST_P(GameWithoutHumans, CancelKeepsTheGameRunning) {
  const auto territories = g.state.territories;
  const auto turns = g.state.turnsTaken;
  const int player = g.state.currentPlayer;
  const int pending = g.game.actions.Count() + g.game.messages.Count();

  g.ui.kindAnswers = {std::nullopt};
  EXPECT_FALSE(NewGame(g.game));
  g.ui.fileAnswers = {std::nullopt};
  OpenGame(g.game, files, settings);

  EXPECT_EQ(g.state.territories, territories);
  EXPECT_EQ(g.state.turnsTaken, turns);
  EXPECT_EQ(g.state.currentPlayer, player);
  EXPECT_EQ(g.game.actions.Count() + g.game.messages.Count(), pending);
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
  PlayTurns(1);
  EXPECT_NE(g.state.turnsTaken, turns);
}

TEST_P(GameWithoutHumans, NewGameEndsItOnceThePlayersDialogIsConfirmed) {
  AnswerSinglePlayerDialogs();
  ASSERT_TRUE(NewGame(g.game));
  ExpectANewSinglePlayerGame();
}

// Cancel at a later dialog goes back to the players dialog; the old game has
// ended by then, so a Cancel there leaves no game and New and Open enabled.
TEST_P(GameWithoutHumans, ALaterCancelFindsTheGameEnded) {
  g.ui.kindAnswers = {game_kind_row::kSinglePlayer, std::nullopt};
  g.ui.optionAnswers = {std::nullopt};
  EXPECT_FALSE(NewGame(g.game));
  EXPECT_EQ(g.state.currentPlayer, 0);
  EXPECT_EQ(TurnsPlayed(g.state), 0);
  EXPECT_EQ(scores.wins, 0);
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
  EXPECT_TRUE(g.state.commands.mapMenu);
}

TEST_P(GameWithoutHumans, OpenEndsItOnceAFileIsChosen) {
  g.ui.fileAnswers = {SavedGame()};
  g.ui.yesNoAnswers = {true};
  OpenGame(g.game, files, settings);
  const GameState& s = g.state;
  EXPECT_TRUE(g.ui.errors.empty());
  EXPECT_EQ(scores.wins, 0);
  EXPECT_EQ(s.gameKind, GameKind::SinglePlayer);
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_EQ(s.players[1].losses, 17);  // the saved game's
  EXPECT_FALSE(s.commands.newGame);
  EXPECT_FALSE(s.commands.open);
  // Nothing of the ended game is left to play.
  for (const QueuedAction& e : g.game.actions.entries) {
    EXPECT_NE(e.kind, static_cast<int>(ActionKind::Territory));
  }
}

// The chosen file has ended the game even when it cannot be opened: no game
// is left, and New and Open stay enabled.
TEST_P(GameWithoutHumans, AChosenFileThatCannotBeOpenedStillEndsIt) {
  g.ui.fileAnswers = {(folder / "missing.Korsv").string()};
  OpenGame(g.game, files, settings);
  EXPECT_EQ(g.ui.errors.size(), 1u);
  EXPECT_EQ(g.state.currentPlayer, 0);
  EXPECT_EQ(scores.wins, 0);
  EXPECT_TRUE(g.game.actions.Empty());
  EXPECT_TRUE(g.game.messages.Empty());
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GameWithoutHumans,
                         ::testing::Values(NoHumans::ComputersOnly, NoHumans::HumanKnockedOut),
                         [](const ::testing::TestParamInfo<NoHumans>& info) {
                           return info.param == NoHumans::ComputersOnly ? "ComputersOnly"
                                                                        : "HumanKnockedOut";
                         });

// A human still on the board: New and Open stay disabled during the game.
TEST(GameWithHumans, NewAndOpenStayDisabled) {
  TestGame g;
  ResetGame(g.game);
  g.ui.kindAnswers = {game_kind_row::kSinglePlayer};
  g.ui.optionAnswers = {GameOptionsChoice{}};
  g.ui.computerAnswers = {0};
  g.ui.nameAnswers = {"Ann"};
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_FALSE(RunsWithoutHumans(g.state));
  EXPECT_FALSE(g.state.commands.newGame);
  EXPECT_FALSE(g.state.commands.open);
}

}  // namespace
}  // namespace korvane
