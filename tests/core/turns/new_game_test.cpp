// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "core/ai_strong/strong_turn.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"
#include "support/test_game.h"

namespace korvane {
namespace {

struct NewGameFlow : ::testing::Test {
  TestGame g;
  void SetUp() override { ResetGame(g.game); }
};

TEST_F(NewGameFlow, SinglePlayerThroughEveryDialog) {
  g.ui.kindAnswers = {game_kind_row::kSinglePlayer};
  g.ui.optionAnswers = {GameOptionsChoice{1, 1, true, false}};
  g.ui.computerAnswers = {2};
  g.ui.nameAnswers = {" Bob", "9lives", "bob"};  // a leading blank or digit is asked again
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_EQ(g.ui.namePrompts,
            (std::vector<std::string>{"Your name ?", "Your name ?", "Your name ?"}));
  EXPECT_EQ(g.state.playerNames[1], "bob");
  EXPECT_EQ(g.state.humanNameOne, "bob");
  EXPECT_EQ(g.state.currentMap, MapId::Europe);
  EXPECT_EQ(g.state.playerCount, 5);
  EXPECT_EQ(g.state.playerNames[5], "pc V");
  EXPECT_EQ(g.state.attackMode, AttackMode::OneForOne);
  EXPECT_EQ(g.state.computerAttackMargin, 3);
  EXPECT_TRUE(g.state.hiddenTerritories);
  EXPECT_TRUE(g.state.hidingApplied);
  EXPECT_FALSE(g.state.commands.newGame);
  EXPECT_FALSE(g.state.commands.open);
  EXPECT_FALSE(g.state.commands.mapMenu);
  EXPECT_EQ(g.state.players[1].territoryCountOwned + g.state.players[2].territoryCountOwned +
                g.state.players[3].territoryCountOwned + g.state.players[4].territoryCountOwned +
                g.state.players[5].territoryCountOwned,
            46);
  EXPECT_EQ(g.state.setupRound >= 1, true);
  EXPECT_GT(g.ui.timerInterval, 0);
  EXPECT_EQ(g.game.files.gameFileName, "EuropeDec1820261130.Korsv");
}

// A refused name is asked again with what a name must be; an accepted one
// is asked no more.
TEST_F(NewGameFlow, ARefusedNameSaysWhatANameMustBe) {
  g.ui.kindAnswers = {game_kind_row::kHotseat};
  g.ui.optionAnswers = {GameOptionsChoice{}};
  g.ui.nameAnswers = {"", "Ann", "2nd", "Bob"};
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_EQ(g.ui.nameRefusals, (std::vector<std::string>{kNameRefusal, kNameRefusal}));
  EXPECT_EQ(g.ui.namePrompts, (std::vector<std::string>{"Your name ?", "Your name ?",
                                                        "Player Two, what is your name ?",
                                                        "Player Two, what is your name ?"}));
  EXPECT_EQ(g.state.playerNames[2], "Bob");
}

// The setting takes effect at New Game: every computer seat follows it, and a
// game with Strong computers says so once in the pane, where it stands for
// two ticks before what follows takes its place.
TEST_F(NewGameFlow, TheComputersPlayAsTheSettingSaysAndStrongIsAnnounced) {
  for (const int kind : {game_kind_row::kComputersOnly, game_kind_row::kSinglePlayer}) {
    for (const ComputerStrength chosen : {ComputerStrength::Strong, ComputerStrength::Normal}) {
      SCOPED_TRACE(kind);
      TestGame t;
      ResetGame(t.game);
      t.game.strong.chosen = chosen;
      t.ui.kindAnswers = {kind};
      t.ui.mapAnswers = {0};
      t.ui.optionAnswers = {GameOptionsChoice{}};
      t.ui.computerAnswers = {0};
      t.ui.nameAnswers = {"Ann"};
      ASSERT_TRUE(NewGame(t.game));
      int said = 0, standing = 0;
      for (int tick = 0; tick < 400 && (!t.game.actions.Empty() || !t.game.messages.Empty());
           ++tick) {
        const std::size_t before = t.ui.statusTexts.size();
        OnTimerTick(t.game);
        const auto& shown = t.ui.statusTexts;
        said += static_cast<int>(std::count(shown.begin() + static_cast<std::ptrdiff_t>(before),
                                            shown.end(), kStrongComputersText));
        standing += !shown.empty() && shown.back() == kStrongComputersText;
      }
      const bool strong = chosen == ComputerStrength::Strong;
      EXPECT_EQ(said, strong ? 1 : 0);
      EXPECT_EQ(standing, strong ? 2 : 0);
      for (int p = 2; p <= t.state.playerCount; ++p) EXPECT_EQ(t.game.strong.seats[p], strong) << p;
    }
  }
}

TEST_F(NewGameFlow, ALanHostPlaysInTheOpenWhateverTheHiddenBoxHeld) {
  g.ui.kindAnswers = {game_kind_row::kLanHost};
  g.ui.optionAnswers = {GameOptionsChoice{0, 0, true, false}};  // remembered from a local game
  g.ui.nameAnswers = {"Ann"};
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_EQ(g.state.gameKind, GameKind::LanHost);
  EXPECT_FALSE(g.state.hiddenTerritories);
  EXPECT_FALSE(g.state.hidingApplied);
}

TEST_F(NewGameFlow, CancelAtALaterDialogStartsOverAndTheDialogsRemember) {
  g.ui.kindAnswers = {game_kind_row::kHotseat, game_kind_row::kSinglePlayer, std::nullopt};
  g.ui.optionAnswers = {std::nullopt, GameOptionsChoice{0, 1, false, false}};
  g.ui.computerAnswers = {std::nullopt};
  EXPECT_FALSE(NewGame(g.game));
  // Cancel at the options went back to the players dialog, which then
  // opened with the kind chosen before; the computers dialog's Cancel too.
  EXPECT_EQ(g.ui.kindInitials,
            (std::vector<int>{game_kind_row::kSinglePlayer, game_kind_row::kHotseat,
                              game_kind_row::kSinglePlayer}));
  EXPECT_EQ(g.ui.optionInitials.back(), (GameOptionsChoice{}));
  EXPECT_EQ(g.state.playerNames[1], " ");  // the names were blanked
  EXPECT_TRUE(g.state.commands.newGame);
}

TEST_F(NewGameFlow, CancelAtTheNameGivesNewAndOpenBack) {
  g.ui.kindAnswers = {game_kind_row::kHotseat, std::nullopt};
  g.ui.optionAnswers = {GameOptionsChoice{}};
  g.ui.nameAnswers = {std::nullopt};
  EXPECT_FALSE(NewGame(g.game));
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
}

TEST_F(NewGameFlow, HotseatAsksBothNames) {
  g.ui.kindAnswers = {game_kind_row::kHotseat};
  g.ui.optionAnswers = {GameOptionsChoice{}};
  g.ui.nameAnswers = {"Ann", "Zed"};
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_EQ(g.ui.namePrompts.back(), "Player Two, what is your name ?");
  EXPECT_EQ(g.state.playerNames[2], "Zed");
  EXPECT_EQ(g.state.humanCount, 2);
  EXPECT_EQ(g.state.playerCount, 4);
  EXPECT_EQ(g.state.gameKind, GameKind::Hotseat);
}

TEST_F(NewGameFlow, ComputersOnlyOnWorld2) {
  g.ui.kindAnswers = {game_kind_row::kComputersOnly};
  g.ui.mapAnswers = {2};
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_EQ(g.state.currentMap, MapId::World2);
  EXPECT_EQ(g.state.playerCount, 10);
  EXPECT_EQ(g.state.playerNames[1], "      ");
  EXPECT_EQ(g.state.playerNames[10], "pc X");
  EXPECT_TRUE(g.state.QuickMode());
  EXPECT_EQ(g.state.players[1].territoryCountOwned, 0);
  EXPECT_TRUE(g.ui.namePrompts.empty());
}

TEST_F(NewGameFlow, ANameIsKeptToTwentyBytes) {
  g.ui.kindAnswers = {game_kind_row::kSinglePlayer};
  g.ui.optionAnswers = {GameOptionsChoice{}};
  g.ui.computerAnswers = {0};
  g.ui.nameAnswers = {"Abcdefghijklmnopqrs\xc3\xa9xyz"};  // the 20th byte starts an é
  ASSERT_TRUE(NewGame(g.game));
  EXPECT_EQ(g.state.playerNames[1], "Abcdefghijklmnopqrs");
}

// The game before was on the World too, so the map is not selected anew;
// the reset still gives the next game a full pile.
TEST_F(NewGameFlow, ANewGameAfterAFinishedOneOnTheSameMapStartsWithAFullPile) {
  g.state.cardDeck = {3, 0, 5, 1};
  g.state.gameWon = g.state.gameOver = true;
  g.ui.kindAnswers = {game_kind_row::kSinglePlayer};
  g.ui.optionAnswers = {GameOptionsChoice{}};
  g.ui.computerAnswers = {0};
  g.ui.nameAnswers = {"Ann"};
  ASSERT_TRUE(NewGame(g.game));
  ASSERT_EQ(g.state.currentMap, MapId::World);
  EXPECT_EQ(g.state.cardDeck, (std::array<std::int32_t, 4>{14, 14, 14, 2}));
  EXPECT_FALSE(g.state.gameWon);
}

TEST_F(NewGameFlow, CancelAtTheFirstDialogAfterAFinishedGameEnablesNewAndOpen) {
  g.state.currentPlayer = 2;
  g.state.gameWon = g.state.gameOver = true;
  g.state.commands.newGame = true;  // the end of a game enables New only
  g.state.commands.open = g.state.commands.mapMenu = false;
  g.ui.kindAnswers = {std::nullopt};
  EXPECT_FALSE(NewGame(g.game));
  EXPECT_EQ(g.state.currentPlayer, 0);
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
  EXPECT_TRUE(g.state.commands.mapMenu);
}

// A whole computers-only World game through the lifecycle, then another: the
// second starts with no memory of whom the computers ganged up on (its turn
// numbers belong to the first game), but keeps the routes they learned.
TEST_F(NewGameFlow, ANewWorldGameAfterAFinishedOneForgetsTheGangUpsButKeepsTheRoutes) {
  g.ui.kindAnswers = {game_kind_row::kComputersOnly, game_kind_row::kComputersOnly};
  g.ui.mapAnswers = {0, 0};
  ASSERT_TRUE(NewGame(g.game));
  for (int ticks = 0; !g.state.gameOver && ticks < 1'000'000; ++ticks) OnTimerTick(g.game);
  ASSERT_TRUE(g.state.gameOver);
  bool remembered = false;
  for (const GangUpMemory& m : g.state.gangUpMemory.items) remembered |= m.leader != 0;
  ASSERT_TRUE(remembered) << "the game had no gang-up to forget";
  const int routes = g.game.map.routes.routeCount;

  ASSERT_TRUE(NewGame(g.game));
  ASSERT_EQ(g.state.currentMap, MapId::World);
  for (const GangUpMemory& m : g.state.gangUpMemory.items) EXPECT_EQ(m, GangUpMemory{});
  EXPECT_EQ(g.game.map.routes.routeCount, routes);
}

TEST(Lifecycle, ComputersPlayOnOneTurnPerPlaybackWhenTheHumanIsOut) {
  TestGame g;
  g.Board(3, 2);
  for (int t = 2; t <= 42; t += 2) g.state.territories[t].owner = 3;  // player 1 holds nothing
  g.Recount(3);
  g.state.currentPlayer = 2;
  EndTurn(g.game);
  OnTimerTick(g.game);  // the computers' turns: one turn is played and recorded
  EXPECT_EQ(g.state.turnsTaken[2], 1);
  EXPECT_EQ(g.state.turnsTaken[3], 0);
  EXPECT_EQ(g.state.currentPlayer, 3);
  ASSERT_EQ(g.game.messages.Count(), 1);
  EXPECT_EQ(g.game.messages.entries[0].kind, static_cast<int>(MessageKind::ComputersTurns));
  // The next turn comes once the recorded one has played.
  const int recorded = g.game.actions.Count();
  int ticks = 0;
  while (g.state.turnsTaken[3] == 0 && ticks < 10000) {
    OnTimerTick(g.game);
    ++ticks;
  }
  EXPECT_EQ(ticks, recorded + 1);
  EXPECT_EQ(g.state.currentPlayer, 2);  // player 1 owns nothing: skipped
}

// A computer takes the last enemy territory; whatever the speed, the end of
// the game is played: the board is marked, New comes back, the texts show.
TEST(Lifecycle, AComputersWinEndsTheGameAtEverySpeed) {
  for (GameSpeed speed : {GameSpeed::Fast, GameSpeed::Fastest}) {
    SCOPED_TRACE(static_cast<int>(speed));
    TestGame g;
    g.Board(3, 2, {{1, {2, 20}}, {2, {3, 1}}});
    g.state.attackMode = AttackMode::OneForOne;
    g.state.gameSpeed = ToSpeedFlags(speed);
    g.state.currentPlayer = 2;
    g.state.commands.newGame = false;
    EndTurn(g.game);
    g.PlayOut();
    ASSERT_TRUE(g.state.gameWon);
    EXPECT_TRUE(g.state.gameOver);
    EXPECT_TRUE(g.state.commands.newGame);
    EXPECT_EQ(g.state.displayTable[2], g.state.territories[2]);
    EXPECT_EQ(g.state.territoryMark[2], YesNo::Yes);
    ASSERT_GE(g.ui.statusTexts.size(), 3u);
    EXPECT_EQ(g.ui.LastStatus().find("pc II has won the game ! , "), 0u);
  }
}

// The board and the player list as the program starts: the preview of the
// map, nobody current.
void ExpectNoGameShown(const TestGame& g, MapId map) {
  TestGame fresh(map);
  EXPECT_EQ(g.state.currentMap, map);
  EXPECT_EQ(g.state.currentPlayer, 0);
  EXPECT_FALSE(GameInProgress(g.state));
  for (int t = 1; t <= g.state.territoryCount; ++t) {
    EXPECT_EQ(g.state.territories[t], fresh.state.territories[t]) << t;
    EXPECT_EQ(g.state.displayTable[t], fresh.state.territories[t]) << t;
    EXPECT_EQ(g.state.territoryMark[t], YesNo::No) << t;
  }
}

// After a finished game, and after a New Game cancelled at any step (the
// board may have been dealt already), no game is shown.
TEST_F(NewGameFlow, ACancelledNewGameLeavesTheStartScreen) {
  struct Case {
    const char* name;
    std::deque<std::optional<int>> kinds;
    std::deque<std::optional<GameOptionsChoice>> options;
    std::deque<std::optional<int>> computers;
    std::deque<std::optional<std::string>> names;
    MapId map;
  };
  const Case cases[] = {
      {"at the players dialog", {std::nullopt}, {}, {}, {}, MapId::World},
      {"at the options", {0, std::nullopt}, {std::nullopt}, {}, {}, MapId::World},
      {"at the computers",
       {0, std::nullopt},
       {GameOptionsChoice{1, 0, false, false}},
       {std::nullopt},
       {},
       MapId::Europe},
      {"at the name",
       {0, std::nullopt},
       {GameOptionsChoice{1, 0, false, false}},
       {1},
       {std::nullopt},
       MapId::Europe},
      {"at the second name",
       {1, std::nullopt},
       {GameOptionsChoice{}},
       {},
       {"Ann", std::nullopt},
       MapId::World},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame g;
    // A finished five-player game on the World.
    g.Board(5, 2, {{1, {3, 4}}, {7, {5, 2}}});
    g.state.currentPlayer = 2;
    g.state.territoryMark.Fill(YesNo::Yes);
    g.state.gameWon = g.state.gameOver = true;
    g.state.commands.newGame = true;
    g.ui.kindAnswers = c.kinds;
    g.ui.optionAnswers = c.options;
    g.ui.computerAnswers = c.computers;
    g.ui.nameAnswers = c.names;
    EXPECT_FALSE(NewGame(g.game));
    ExpectNoGameShown(g, c.map);
    EXPECT_TRUE(g.state.commands.newGame);
    EXPECT_TRUE(g.state.commands.open);
  }
}

// The speed chosen last is the one in play: a finished game and the next
// New Game keep Fastest, whatever kind of game follows.
TEST_F(NewGameFlow, TheSpeedChosenStaysThroughTheResetAndTheNextGame) {
  for (const int kind : {game_kind_row::kComputersOnly, game_kind_row::kSinglePlayer}) {
    SCOPED_TRACE(kind);
    TestGame g;
    g.state.gameSpeed = ToSpeedFlags(GameSpeed::Fastest);
    g.state.currentPlayer = 3;
    g.state.gameWon = g.state.gameOver = true;
    g.ui.kindAnswers = {kind};
    g.ui.mapAnswers = {0};
    g.ui.optionAnswers = {GameOptionsChoice{}};
    g.ui.computerAnswers = {0};
    g.ui.nameAnswers = {"Ann"};
    ASSERT_TRUE(NewGame(g.game));
    EXPECT_EQ(SpeedOf(g.state.gameSpeed), GameSpeed::Fastest);
    EXPECT_EQ(g.ui.timerInterval, 384);
  }
}

// Fastest skips the playback of every computer's turn, its mark in the player
// list with it: the list is drawn again for each player whose turn was
// played, so at the end the winner is the one marked.
TEST(Lifecycle, AtFastestThePlayerListFollowsEveryComputersTurn) {
  struct ListWatch : FakeUi {
    const GameState* state = nullptr;
    std::vector<int> marked;
    void RepaintStatusPanel() override {
      FakeUi::RepaintStatusPanel();
      marked.push_back(state->currentPlayer);
    }
  };
  TestGame g;
  ListWatch ui;
  ui.state = &g.state;
  g.game.ui = &ui;
  g.Board(5, 2, {{1, {3, 20}}, {2, {4, 1}}});
  for (int t = 20; t <= 42; ++t) g.state.territories[t] = {3, 2};
  g.state.territories[25] = {5, 1};
  g.Recount(5);
  g.state.gameKind = GameKind::ComputersOnly;
  g.state.attackMode = AttackMode::OneForOne;
  g.state.gameSpeed = ToSpeedFlags(GameSpeed::Fastest);
  g.state.currentPlayer = 2;
  EndTurn(g.game);
  for (int ticks = 0; g.state.turnsTaken[2] == 0 && ticks < 10; ++ticks) OnTimerTick(g.game);
  ASSERT_FALSE(ui.marked.empty());
  EXPECT_EQ(ui.marked.back(), 2);
  for (int ticks = 0; !g.state.gameOver && ticks < 100000; ++ticks) OnTimerTick(g.game);
  ASSERT_TRUE(g.state.gameWon);
  int winner = 0;
  for (int p = 2; p <= 5; ++p) {
    if (g.state.players[p].territoryCountOwned == g.state.territoryCount) winner = p;
  }
  EXPECT_EQ(ui.marked.back(), winner);
  // Every player that took a turn was marked for it.
  for (int p = 2; p <= 5; ++p) {
    if (g.state.turnsTaken[p] > 0) {
      EXPECT_NE(std::find(ui.marked.begin(), ui.marked.end(), p), ui.marked.end()) << p;
    }
  }
}

// The end of a local game gives New and Open back: nothing is in progress,
// so a saved game may be continued at once.
TEST(Lifecycle, TheEndOfAGameEnablesOpen) {
  TestGame g;
  g.Board(3, 2, {{1, {2, 20}}, {2, {3, 1}}});
  g.state.attackMode = AttackMode::OneForOne;
  g.state.currentPlayer = 2;
  g.state.commands.newGame = g.state.commands.open = false;
  EndTurn(g.game);
  g.PlayOut();
  ASSERT_TRUE(g.state.gameOver);
  EXPECT_TRUE(g.state.commands.newGame);
  EXPECT_TRUE(g.state.commands.open);
}

TEST(Lifecycle, ConfirmQuitAsksTheLanQuestionOnlyWhileOthersPlay) {
  const char* kLocal = "Do you really want to quit ?";
  const char* kLan = "This ends the LAN game for all players, quit anyway ?";
  const struct {
    GameKind kind;
    int joiners, setupRound;
    bool won;
    const char* question;
  } cases[] = {
      {GameKind::Hotseat, 0, 3, false, kLocal}, {GameKind::LanHost, 0, 0, false, kLocal},
      {GameKind::LanHost, 1, 0, false, kLan},   {GameKind::LanHost, 1, 2, true, kLocal},
      {GameKind::LanJoin, 0, 0, false, kLocal}, {GameKind::LanJoin, 0, 1, false, kLan},
  };
  for (const auto& c : cases) {
    TestGame g;
    g.state.gameKind = c.kind;
    g.state.joinerCount = c.joiners;
    g.state.setupRound = c.setupRound;
    g.state.gameWon = c.won;
    g.ui.yesNoAnswers = {true};
    EXPECT_TRUE(ConfirmQuit(g.game));
    EXPECT_EQ(g.ui.questions, std::vector<std::string>{c.question});
  }
  TestGame g;
  g.ui.yesNoAnswers = {false};
  EXPECT_FALSE(ConfirmQuit(g.game));
}

}  // namespace
}  // namespace korvane
