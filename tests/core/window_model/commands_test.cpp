// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/files/file_fixtures.h"
#include "core/files/settings.h"
#include "core/playback/queues.h"
#include "core/window_model/status_panes.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using enum CommandId;

// Checks the menu commands through two calls: StatusOf tells whether an item is enabled and
// checked, and OnCommand carries it out on the game, the settings and the context. The fixture
// keeps the settings file in a temporary folder and doesn't write it, so a case can tell from its
// existence whether a command saved anything. Turn and file commands follow flags in
// state.commands, and waiting queue entries can hold some of them back. Speed items also depend on
// who is playing, and size items on the screen. The last cases cover the closing question and the
// status pane texts.
struct CommandsFixture : ::testing::Test {
  TestGame g;
  testing::TempFolder folder;
  SettingsFile settings;
  CommandContext context;

  CommandsFixture() {
    settings.path = folder / "KorSettings.dat";
    settings.values = DefaultSettings(1280, folder.path());
    context.settings = &settings;
    context.screenWidth = 1280;
  }
  CommandStatus Status(CommandId id) const { return StatusOf(g.game, context, id); }
};

// In a human's game; between games the speed items are free (below).
TEST_F(CommandsFixture, EachTurnAndFileCommandFollowsItsOwnFlag) {
  g.Board(3, 1);
  g.state.currentPlayer = 1;
  // The table is not one to one: the three faster speeds share speedFast, and the three maps share
  // mapMenu.
  const std::pair<CommandId, bool CommandState::*> flags[] = {
      {NewGame, &CommandState::newGame},
      {Open, &CommandState::open},
      {Save, &CommandState::save},
      {SaveAs, &CommandState::saveAs},
      {Cancel, &CommandState::cancel},
      {Cards, &CommandState::cards},
      {Move, &CommandState::move},
      {Add, &CommandState::add},
      {Attack, &CommandState::attack},
      {SpeedSlow, &CommandState::speedSlow},
      {SpeedFast, &CommandState::speedFast},
      {SpeedVeryFast, &CommandState::speedFast},
      {SpeedFastest, &CommandState::speedFast},
      {MapWorld, &CommandState::mapMenu},
      {MapEurope, &CommandState::mapMenu},
      {MapWorld2, &CommandState::mapMenu},
  };
  for (const auto& [id, flag] : flags) {
    for (const bool on : {false, true}) {
      // Clearing the other flags first makes an item that follows the wrong flag fail when its own
      // is switched on.
      g.state.commands = CommandState{};
      g.state.commands.*flag = on;
      EXPECT_EQ(Status(id).enabled, on) << static_cast<int>(id);
    }
  }
}

// The speed items need no flag where no human turn waits on them: between
// games and in a local game no human plays; a LAN game keeps its own speed.
TEST_F(CommandsFixture, TheSpeedIsFreeWhereNoHumanHasATurn) {
  const struct {
    const char* name;
    std::function<void(TestGame&)> setUp;
    bool free;
  } cases[] = {
      {"at the start", [](TestGame&) {}, true},
      {"after a finished game",
       [](TestGame& t) {
         t.Board(3, 1);
         t.state.currentPlayer = 1;
         // The human is still the current player here; it is the finished game that frees the
         // speed.
         t.state.gameWon = t.state.gameOver = true;
       },
       true},
      {"computers only",
       [](TestGame& t) {
         t.Board(5, 2);
         t.state.gameKind = GameKind::ComputersOnly;
         t.state.currentPlayer = 3;
       },
       true},
      {"every human out",
       [](TestGame& t) {
         // Player 3 owns the whole board, so the humans of this hotseat game hold no land.
         t.Board(4, 3);
         t.state.gameKind = GameKind::Hotseat;
         t.state.currentPlayer = 4;
       },
       true},
      {"a human's game",
       [](TestGame& t) {
         // One territory keeps player 1 in the game. That is enough to tie the speed to its flags,
         // even while player 2 is on turn.
         t.Board(3, 2, {{5, {1, 3}}});
         t.state.currentPlayer = 2;
       },
       false},
      {"a LAN lobby", [](TestGame& t) { t.state.gameKind = GameKind::LanHost; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    c.setUp(t);
    // With both flags off, an enabled item can only come from the rule under test.
    t.state.commands.speedSlow = t.state.commands.speedFast = false;
    for (const CommandId id : {SpeedSlow, SpeedFast, SpeedVeryFast, SpeedFastest}) {
      EXPECT_EQ(StatusOf(t.game, context, id).enabled, c.free) << static_cast<int>(id);
    }
  }
}

// Chosen in a computers-only game, Fastest is written and plays from the
// next tick on.
TEST_F(CommandsFixture, FastestChosenWhileTheComputersPlayTakesEffect) {
  // Territories 1 to 3 go to players 3, 4 and 5, so that seats 2 to 5 all hold land.
  g.Board(5, 2, {{1, {3, 2}}, {2, {4, 2}}, {3, {5, 2}}});
  g.state.gameKind = GameKind::ComputersOnly;
  g.state.currentPlayer = 2;
  g.state.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
  // OnCommand has to apply the same exception as StatusOf, or the command would be refused here.
  g.state.commands.speedSlow = g.state.commands.speedFast = false;
  OnCommand(g.game, context, SpeedFastest);
  // The interval of 384 ms would also fit VeryFast, so the speed itself is compared as well.
  EXPECT_EQ(SpeedOf(g.state.gameSpeed), GameSpeed::Fastest);
  EXPECT_EQ(g.ui.timerInterval, 384);
  EXPECT_TRUE(std::filesystem::exists(settings.path));
}

// The choice of computer player is always open and shows the one chosen; the
// game in progress keeps the computers it started with.
TEST_F(CommandsFixture, ComputerPlayersChecksTheChoiceForTheNextGame) {
  EXPECT_EQ(Status(ComputersNormal), (CommandStatus{true, true}));
  EXPECT_EQ(Status(ComputersStrong), (CommandStatus{true, false}));
  OnCommand(g.game, context, ComputersStrong);
  EXPECT_EQ(g.game.strong.chosen, ComputerStrength::Strong);
  EXPECT_EQ(Status(ComputersNormal), (CommandStatus{true, false}));
  EXPECT_EQ(Status(ComputersStrong), (CommandStatus{true, true}));
  EXPECT_FALSE(g.game.strong.seats[2]);
  OnCommand(g.game, context, ComputersNormal);
  EXPECT_EQ(g.game.strong.chosen, ComputerStrength::Normal);
}

TEST_F(CommandsFixture, NextPlayerWaitsForBothQueues) {
  g.state.commands.nextPlayer = true;
  EXPECT_TRUE(Status(NextPlayer).enabled);
  AddMessage(g.game, "still to show");
  EXPECT_FALSE(Status(NextPlayer).enabled);
  // The log is emptied first, so that the second refusal can only come from the action queue.
  g.game.messages.Clear();
  QueuePause(g.game);
  EXPECT_FALSE(Status(NextPlayer).enabled);
}

TEST_F(CommandsFixture, SavingWaitsForTheRecordedMovesToPlay) {
  g.state.commands.save = g.state.commands.saveAs = true;
  // The save flags stay on throughout; a single entry in the action queue is enough to block both
  // items.
  QueueAction(g.game, ActionKind::ComputerPlacement, 2);
  EXPECT_FALSE(Status(Save).enabled);
  EXPECT_FALSE(Status(SaveAs).enabled);
  g.game.actions.Clear();
  EXPECT_TRUE(Status(Save).enabled);
  EXPECT_TRUE(Status(SaveAs).enabled);
}

TEST_F(CommandsFixture, SpeedCheckMarks) {
  struct Case {
    GameSpeed speed;
    bool slow, fast, veryFast, fastest;
  };
  // The speed is held as a set of flags, so a misreading could check two items or none. Each row
  // asks for exactly one mark.
  const Case cases[] = {{GameSpeed::Slow, true, false, false, false},
                        {GameSpeed::Fast, false, true, false, false},
                        {GameSpeed::VeryFast, false, false, true, false},
                        {GameSpeed::Fastest, false, false, false, true}};
  for (const Case& c : cases) {
    g.state.gameSpeed = ToSpeedFlags(c.speed);
    EXPECT_EQ(Status(SpeedSlow).checked, c.slow);
    EXPECT_EQ(Status(SpeedFast).checked, c.fast);
    EXPECT_EQ(Status(SpeedVeryFast).checked, c.veryFast);
    EXPECT_EQ(Status(SpeedFastest).checked, c.fastest);
  }
}

// The order matters: Fast has to clear what VeryFast set, or two items would be checked and both
// bytes would be 1 in the file.
TEST_F(CommandsFixture, VeryFastThenFastLeavesOnlyFastAndRestartsTheTimer) {
  OnCommand(g.game, context, SpeedVeryFast);
  EXPECT_EQ(g.ui.timerInterval, 384);
  OnCommand(g.game, context, SpeedFast);
  EXPECT_EQ(g.ui.timerInterval, 768);
  EXPECT_TRUE(Status(SpeedFast).checked);
  EXPECT_FALSE(Status(SpeedVeryFast).checked);
  EXPECT_FALSE(Status(SpeedSlow).checked);
  EXPECT_FALSE(Status(SpeedFastest).checked);
  // The choice is kept in the settings file.
  const SettingsImage written = MakeSettingsImage(settings.values);
  const std::vector<std::uint8_t> bytes = testing::ReadBytes(settings.path);
  ASSERT_EQ(bytes.size(), written.size());
  EXPECT_EQ(bytes[settings_layout::kFast], 1);
  EXPECT_EQ(bytes[settings_layout::kVeryFast], 0);
}

TEST_F(CommandsFixture, DisplayCommandsToggleRebuildQueueTheListAndWrite) {
  for (const CommandId id : {Smilies, SolidBackground}) {
    // The counter and the queue start afresh for each command, so the 1 expected below belongs to
    // this command alone.
    g.ui.imageStale = 0;
    g.game.actions.Clear();
    // The two options may start out on or off; only the flip is checked.
    const bool before = Status(id).checked;
    OnCommand(g.game, context, id);
    EXPECT_NE(Status(id).checked, before);
    EXPECT_EQ(g.ui.imageStale, 1);
    ASSERT_EQ(g.game.actions.Count(), 1);
    EXPECT_EQ(g.game.actions.entries[0].kind, static_cast<int>(ActionKind::CurrentPlayer));
    EXPECT_TRUE(std::filesystem::exists(settings.path));
  }
}

TEST_F(CommandsFixture, ScreenSizeCommandsNeedAWideScreen) {
  EXPECT_TRUE(Status(ScreenLarge).checked);
  OnCommand(g.game, context, ScreenSmall);
  EXPECT_TRUE(Status(ScreenSmall).checked);
  EXPECT_FALSE(Status(ScreenLarge).checked);
  // The chosen layout is used as it stands while the screen is wide enough.
  EXPECT_EQ(EffectiveLayout(settings.values, 1280), ScreenLayout::Small);

  context.screenWidth = 1000;
  EXPECT_FALSE(Status(ScreenLarge).enabled);
  EXPECT_FALSE(Status(ScreenSmall).enabled);
  OnCommand(g.game, context, ScreenLarge);  // refused: nothing changes
  EXPECT_EQ(settings.values.screenLayout, ScreenLayout::Small);
  // Set directly, since the command is refused at this width. A stored Large remains the choice,
  // but the small layout is what gets used.
  settings.values.screenLayout = ScreenLayout::Large;
  EXPECT_EQ(EffectiveLayout(settings.values, 1000), ScreenLayout::Small);
}

// A board size is offered where its window fits the screen; the one shown
// is the choice, or the largest smaller size that fits.
TEST_F(CommandsFixture, BoardSizesFitTheScreenAndTheShownOneIsChecked) {
  struct Row {
    int width, height;
    ScreenLayout layout;
    int chosen;
    bool fits150, fits200;
    int shown;
  };
  // A choice of 200 that doesn't fit falls back to 150, and to 100 when that doesn't fit either.
  // The layout counts too: on 1280x1024 the small map fits at 150 and the large one doesn't. On
  // the two narrow screens the small map is measured although Large is chosen, and 1010 is the
  // least width for 150.
  const Row rows[] = {
      {2560, 1440, ScreenLayout::Large, 200, true, true, 200},
      {1921, 1392, ScreenLayout::Large, 200, true, true, 200},   // just fits
      {1921, 1391, ScreenLayout::Large, 200, true, false, 150},  // one row short
      {1920, 1200, ScreenLayout::Large, 200, true, false, 150},
      {1920, 1080, ScreenLayout::Large, 150, true, false, 150},
      {1366, 768, ScreenLayout::Large, 150, false, false, 100},
      {1280, 1024, ScreenLayout::Small, 200, true, false, 150},
      {1280, 1024, ScreenLayout::Large, 100, false, false, 100},
      {1010, 2000, ScreenLayout::Large, 150, true, false, 150},  // narrow: the small map
      {1009, 2000, ScreenLayout::Large, 150, false, false, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.width << "x" << r.height << " " << r.chosen);
    context.screenWidth = r.width;
    context.screenHeight = r.height;
    // Written straight into the context, because OnCommand would refuse a size that doesn't fit
    // and the fallback would never be reached.
    context.boardPercent = r.chosen;
    settings.values.screenLayout = r.layout;
    // 100 percent is enabled on every screen, so there is always a size left to show.
    EXPECT_EQ(Status(BoardSize100), (CommandStatus{true, r.shown == 100}));
    EXPECT_EQ(Status(BoardSize150), (CommandStatus{r.fits150, r.shown == 150}));
    EXPECT_EQ(Status(BoardSize200), (CommandStatus{r.fits200, r.shown == 200}));
  }
}

// The choice stays in the context for the window to keep; the fixed-size
// settings file has no room for it and is not written.
TEST_F(CommandsFixture, ABoardSizeThatDoesNotFitIsRefused) {
  context.screenWidth = 1920;
  context.screenHeight = 1080;
  OnCommand(g.game, context, BoardSize200);
  // The refused command leaves the context at its starting size instead of moving to 150, the
  // nearest one that fits.
  EXPECT_EQ(context.boardPercent, 100);
  OnCommand(g.game, context, BoardSize150);
  EXPECT_EQ(context.boardPercent, 150);
  EXPECT_TRUE(Status(BoardSize150).checked);
  OnCommand(g.game, context, BoardSize100);
  EXPECT_EQ(context.boardPercent, 100);
  EXPECT_FALSE(std::filesystem::exists(settings.path));
}

TEST_F(CommandsFixture, ChoosingTheCurrentMapChangesNothing) {
  // The game starts on this map, so choosing it again must not cause a rebuild; the count of 1
  // below belongs to Europe alone.
  OnCommand(g.game, context, MapWorld);
  EXPECT_EQ(g.ui.imageStale, 0);
  OnCommand(g.game, context, MapEurope);
  EXPECT_EQ(g.ui.imageStale, 1);
  EXPECT_EQ(g.state.currentMap, MapId::Europe);
  EXPECT_TRUE(Status(MapEurope).checked);
  EXPECT_FALSE(Status(MapWorld).checked);
}

TEST_F(CommandsFixture, ACommandWhoseFlagIsOffDoesNothing) {
  // A human's game is needed here: without one the speed items are free, and SpeedFastest would go
  // through with its flag off.
  g.Board(3, 1);
  g.state.currentPlayer = 1;
  g.state.commands = CommandState{};
  // Switched off by name, so that the case doesn't rest on what a fresh CommandState holds for
  // these two.
  g.state.commands.mapMenu = false;
  g.state.commands.speedFast = false;
  const GameState before = g.state;
  for (const CommandId id :
       {Attack, Cancel, Move, Add, Cards, NextPlayer, Save, MapEurope, SpeedFastest}) {
    OnCommand(g.game, context, id);
  }
  // The map, the phase and the speed are what these commands would change first; the missing file
  // shows that SpeedFastest didn't save either.
  EXPECT_EQ(g.state.currentMap, before.currentMap);
  EXPECT_EQ(g.state.phase, before.phase);
  EXPECT_EQ(g.state.gameSpeed, before.gameSpeed);
  EXPECT_TRUE(g.game.messages.Empty());
  EXPECT_FALSE(std::filesystem::exists(settings.path));
}

TEST_F(CommandsFixture, AttackCommandStartsTheAttackPhase) {
  g.state.commands.attack = true;
  OnCommand(g.game, context, Attack);
  EXPECT_EQ(g.state.phase, TurnPhase::AttackFrom);
  // Entering the phase swaps the two flags, so an attack can be cancelled but not started a second
  // time.
  EXPECT_TRUE(Status(Cancel).enabled);
  EXPECT_FALSE(Status(Attack).enabled);
}

TEST_F(CommandsFixture, TheCloseQuestionAndItsGoodbye) {
  // The answers are used in order: the first request is declined and the second accepted, and each
  // one asks the question again.
  g.ui.yesNoAnswers = {false, true};
  EXPECT_FALSE(OnCloseRequest(g.game).close);
  const CloseAnswer yes = OnCloseRequest(g.game);
  EXPECT_TRUE(yes.close);
  EXPECT_EQ(yes.quitNotice, QuitNotice::None);
  EXPECT_EQ(g.ui.questions, (std::vector<std::string>(2, "Do you really want to quit ?")));

  g.state.gameKind = GameKind::LanHost;
  g.state.ownSeat = 1;
  // With a joiner connected, the host gets a question that names the consequence, and the answer
  // carries the notice for the others.
  g.state.joinerCount = 1;
  g.ui.yesNoAnswers = {true};
  EXPECT_EQ(OnCloseRequest(g.game).quitNotice, QuitNotice::FromHost);
  EXPECT_EQ(g.ui.questions.back(), "This ends the LAN game for all players, quit anyway ?");
}

TEST(StatusPanes, CardsAndLosses) {
  GameState s;
  s.playerCount = 3;
  s.snapshotPlayer = 1;
  s.turnSnapshot[1].Cards(CardKind::Cavalry) = 2;
  s.turnSnapshot[1].Cards(CardKind::Wild) = 1;
  s.turnSnapshot[2].Cards(CardKind::Artillery) = 4;
  // The hand is padded to a fixed width before the dash. The counts follow in player order: two
  // cavalry and one wild card make 3, then 4 for player 2 and 0 for player 3.
  EXPECT_EQ(CardsPaneText(s), "Cards : CCW   - 3 4 0");
  s.humanCount = 2;  // two humans at one screen: no hand shown
  EXPECT_EQ(CardsPaneText(s), "Cards :       - 3 4 0");
  // With six players the counts are left blank, and the hand stays hidden because two humans are
  // still set.
  s.playerCount = 6;
  EXPECT_EQ(CardsPaneText(s), "Cards :       -     ");
  s.shownLosses = 42;
  EXPECT_EQ(LossesPaneText(s), "Losses :     42");
}

}  // namespace
}  // namespace korvane
