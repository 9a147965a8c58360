// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include "core/maps/label_layout.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "qt/dialogs/army_count_dialog.h"
#include "window_fixture.h"

namespace korvane {
namespace {

using testing::AttackFromEverywhere;
using testing::ClickInMessageBox;
using testing::ModalAnswers;
using testing::WindowFixture;

// A menu as its texts, "" for a separator and the submenu's title for one.
QStringList Texts(const QMenu* menu) {
  QStringList texts;
  // A submenu's action carries the submenu's title as its text, so it appears here like any
  // command; what the submenu holds takes a separate call with the result of Submenu.
  for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QString() : a->text());
  return texts;
}

// The title must match to the letter, mnemonic ampersand included. No match gives null, which
// Texts would dereference, so a title passed on to Texts has to exist in the menu.
QMenu* Submenu(const QMenu* menu, const QString& title) {
  for (QAction* a : menu->actions()) {
    if (a->menu() && a->text() == title) return a->menu();
  }
  return nullptr;
}

using Window = WindowFixture;

// Whole lists are compared, so a missing, extra, moved or renamed entry fails the test, and so
// does a mnemonic that moves to another letter.
TEST_F(Window, MenuBarTextsOrderAndMnemonics) {
  QStringList titles;
  QList<QMenu*> menus;
  for (QAction* a : frame->menuBar()->actions()) {
    titles << a->text();
    menus << a->menu();
  }
  // The last title is a single space: that menu holds the turn commands, as the end of the test
  // shows.
  EXPECT_EQ(titles, (QStringList{"&Game", "&Scores", "&Cards", "S&ettings", "&Map", "&Help", " "}));
  // An assertion rather than an expectation, because the lines below index the list up to 6.
  ASSERT_EQ(menus.size(), 7);
  EXPECT_EQ(Texts(menus[0]),
            (QStringList{"&New Game...", "&Open...", "&Save", "Save &As...", "", "E&xit"}));
  EXPECT_EQ(Texts(menus[1]), (QStringList{"Scores...", "Statistics..."}));
  EXPECT_EQ(Texts(menus[2]), QStringList{"Cards..."});
  EXPECT_EQ(Texts(menus[3]),
            (QStringList{"&Colors...", "&Smilies", "&Game Speed", "Solid &Background",
                         "Sc&reen Size", "Board s&ize", "Co&mputer players"}));
  EXPECT_EQ(Texts(Submenu(menus[3], "&Game Speed")),
            (QStringList{"&Slow", "&Fast", "&Very Fast", "F&astest"}));
  EXPECT_EQ(Texts(Submenu(menus[3], "Sc&reen Size")), (QStringList{"800x600", "1024x768"}));
  EXPECT_EQ(Texts(Submenu(menus[3], "Co&mputer players")), (QStringList{"&Normal", "&Strong"}));
  EXPECT_EQ(Texts(Submenu(menus[3], "Board s&ize")), (QStringList{"&100 %", "1&50 %", "&200 %"}));
  EXPECT_EQ(Texts(menus[4]), (QStringList{"&World", "&Europe"}));  // never World 2
  EXPECT_EQ(Texts(menus[5]), (QStringList{"&Help Topics", "", "&About Korvane..."}));
  EXPECT_EQ(Texts(menus[6]),
            (QStringList{"&Cancel", "Ca&rds", "&Move", "A&dd", "&Attack", "&Next player"}));
  // Compares pointers: the menu in the bar is the very object turnMenu() hands out, not a second
  // menu with the same texts.
  EXPECT_EQ(menus[6], frame->turnMenu());
}

TEST_F(Window, PromptsTooltipsAndButtonLabels) {
  struct Row {
    CommandId id;
    const char* prompt;
    const char* tooltip;
    const char* label;
  };
  // The three texts of one command may all differ: NextPlayer says "Finish" in its prompt, "Next
  // player" in its tooltip and "Next" on its button. A null label means that the table makes no
  // claim about the button text.
  const Row rows[] = {
      {CommandId::NewGame, "Start a new game", "New", nullptr},
      {CommandId::Open, "Start an existing game", "Open", nullptr},
      {CommandId::Save, "Save the active game", "Save", nullptr},
      {CommandId::SaveAs, "Save the active game with a new name", "Save As", nullptr},
      {CommandId::Exit, "Quit the application; prompts to save documents", "Exit", nullptr},
      {CommandId::HelpTopics, "List Help topics", "Help Topics", nullptr},
      {CommandId::Cancel, "Cancel", "Cancel", "Cancel"},
      {CommandId::Cards, "Cards", "Cards", "Cards"},
      {CommandId::Move, "Move armies", "Move armies", "Move"},
      {CommandId::Add, "Add", "Add", "Add"},
      {CommandId::Attack, "Attack", "Attack", "Attack"},
      {CommandId::NextPlayer, "Finish", "Next player", "Next"},
  };
  for (const Row& r : rows) {
    const QAction* a = view().ActionOf(r.id);
    EXPECT_EQ(a->statusTip(), r.prompt);
    EXPECT_EQ(a->toolTip(), r.tooltip);
    if (r.label) {
      EXPECT_EQ(a->iconText(), r.label);
    }
  }
  // The file buttons are compared by tooltip and the turn buttons by label, the text that shows
  // beside their icons.
  QStringList file, turn;
  for (const QAction* a : frame->fileToolbar()->actions()) file << a->toolTip();
  for (const QAction* a : frame->turnToolbar()->actions()) turn << a->iconText();
  EXPECT_EQ(file, (QStringList{"New", "Open", "Save"}));
  EXPECT_EQ(turn, (QStringList{"Cancel", "Cards", "Move", "Add", "Attack", "Next"}));
  EXPECT_EQ(frame->turnToolbar()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  // The help pointer has something to say about every button and pane.
  for (const QToolBar* bar : {frame->fileToolbar(), frame->turnToolbar()}) {
    for (const QAction* a : bar->actions())
      EXPECT_FALSE(a->whatsThis().isEmpty()) << a->iconText().toStdString();
  }
  for (const QWidget* w :
       {static_cast<QWidget*>(&view()), static_cast<QWidget*>(frame->messagePane()),
        static_cast<QWidget*>(frame->cardsPane()), static_cast<QWidget*>(frame->lossesPane())}) {
    EXPECT_FALSE(w->whatsThis().isEmpty());
  }
}

// The test writes flags straight into the core state. The actions catch up only when the host
// handles an event, so a timer tick stands between each change and the checks that follow it.
TEST_F(Window, ActionsShowTheCoreStateAfterEveryEvent) {
  // At start: only the start commands.
  EXPECT_TRUE(view().ActionOf(CommandId::NewGame)->isEnabled());
  EXPECT_TRUE(view().ActionOf(CommandId::Open)->isEnabled());
  EXPECT_FALSE(view().ActionOf(CommandId::Save)->isEnabled());
  EXPECT_FALSE(view().ActionOf(CommandId::Attack)->isEnabled());
  EXPECT_TRUE(view().ActionOf(CommandId::MapWorld)->isChecked());
  EXPECT_TRUE(view().ActionOf(CommandId::ScreenLarge)->isChecked());

  // A reference into the live game, so the nextPlayer flag set further down reaches the same state
  // the host reads.
  CommandState& c = game().state.commands;
  c.attack = c.add = true;
  c.newGame = c.open = c.mapMenu = false;
  host().TimerTick();  // any event refreshes
  EXPECT_TRUE(view().ActionOf(CommandId::Attack)->isEnabled());
  EXPECT_TRUE(view().ActionOf(CommandId::Add)->isEnabled());
  EXPECT_FALSE(view().ActionOf(CommandId::NewGame)->isEnabled());
  EXPECT_FALSE(view().ActionOf(CommandId::MapEurope)->isEnabled());

  // Next player: its flag is not enough while a message is still to show.
  c.nextPlayer = true;
  // With two messages queued, the command is still off after one tick and comes on by the third,
  // when nothing is left to show.
  AddMessage(game(), "later");
  AddMessage(game(), "later still");
  host().TimerTick();
  EXPECT_FALSE(view().ActionOf(CommandId::NextPlayer)->isEnabled());
  host().TimerTick();
  host().TimerTick();
  EXPECT_TRUE(view().ActionOf(CommandId::NextPlayer)->isEnabled());
}

// Choosing a speed has to clear the mark of the one before, so two are triggered in a row and the
// remaining three are checked.
TEST_F(Window, VeryFastThenFastLeavesOnlyFastChecked) {
  view().ActionOf(CommandId::SpeedVeryFast)->trigger();
  view().ActionOf(CommandId::SpeedFast)->trigger();
  EXPECT_TRUE(view().ActionOf(CommandId::SpeedFast)->isChecked());
  for (CommandId id : {CommandId::SpeedSlow, CommandId::SpeedVeryFast, CommandId::SpeedFastest}) {
    EXPECT_FALSE(view().ActionOf(id)->isChecked());
  }
  // The interval shows that the choice reached the playback timer and not just the check marks. It
  // can be read at leisure, since the fixture blocks the timer's signals and no tick comes from
  // it.
  EXPECT_EQ(host().playbackTimer().interval(), 768);
}

// Two commands are switched on first, so that the popup has a mix of enabled and disabled entries
// to show.
TEST_F(Window, RightClickMenuIsTheTurnToolbarsCommands) {
  CommandState& c = game().state.commands;
  c.attack = c.cancel = true;
  host().TimerTick();
  QList<QAction*> toolbar = frame->turnToolbar()->actions();
  // The lists hold QAction pointers, so equality means that the menu and the toolbar share their
  // actions and cannot disagree about what is enabled.
  EXPECT_EQ(frame->turnMenu()->actions(), toolbar);

  QList<bool> shown;
  // Must be queued before the event is sent: handling the event opens the menu and waits in the
  // menu's own event loop, and the timer fires inside that loop.
  QTimer::singleShot(0, [&] {
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, frame->turnMenu());
    if (popup) {
      for (QAction* a : frame->turnMenu()->actions()) shown << a->isEnabled();
      // Ends the menu's loop. Without it sendEvent below would not return.
      popup->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(400, 300),
                          view().mapToGlobal(QPoint(400, 300)));
  QApplication::sendEvent(&view(), &event);
  // In toolbar order, Cancel is first and Attack fifth, so the two flags set above give true at
  // positions 0 and 4 and false elsewhere.
  EXPECT_EQ(shown, (QList<bool>{true, false, false, false, true, false}));
}

TEST_F(Window, ClientAreaHoldsTheMapOfEachLayoutAndIsFixed) {
  EXPECT_EQ(view().size(), QSize(954, 632));
  const QSize large = frame->size();
  // Equal minimum and maximum sizes are what keep the user from resizing the frame.
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());

  view().ActionOf(CommandId::ScreenSmall)->trigger();
  EXPECT_EQ(view().size(), QSize(668, 451));
  EXPECT_LT(frame->width(), large.width());
  // The limits have to follow the change of layout; the old ones would hold the frame at the large
  // size.
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
  EXPECT_TRUE(view().ActionOf(CommandId::ScreenSmall)->isChecked());
  // 800x600 on a 1280 x 1024 screen.
  EXPECT_EQ(FrameOrigin(ScreenLayout::Small, {1280, 1024, false}, 20), QPoint(302, 249));
  // FrameOrigin takes the screen as an argument, so this case can use a smaller screen than the
  // one the fixture opened on.
  EXPECT_EQ(FrameOrigin(ScreenLayout::Large, {1024, 768, false}, 20), QPoint(30, 7));
}

// The icon goes on once the map is on the screen, with every drawn size,
// each read from its own picture; a size between them is the next larger
// picture scaled down.
TEST_F(Window, TheIconComesWithTheFirstMapInEverySize) {
  // Before the window is shown the icon has no picture at all, which makes the wait below
  // meaningful.
  EXPECT_TRUE(frame->windowIcon().availableSizes().isEmpty());
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  // Exposure alone does not promise that the icon is set already, so this runs the event loop
  // until it is, or fails when the wait times out.
  QTRY_VERIFY(!frame->windowIcon().availableSizes().isEmpty());
  const QIcon icon = frame->windowIcon();
  QList<QSize> drawn;
  for (const int side : {16, 32, 48, 64, 128, 256}) {
    drawn << QSize(side, side);
    const QImage file(QStringLiteral(":/icons/korvane-%1.png").arg(side));
    // Both images are brought to one pixel format, so that the comparison is about the picture and
    // not about how each was stored.
    EXPECT_EQ(
        icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        file.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << side;
  }
  EXPECT_EQ(icon.availableSizes(), drawn);
  // 24 lies between the drawn 16 and 32, and 512 lies above the largest. Either request must come
  // back in the size asked for, not in the nearest drawn one.
  EXPECT_EQ(icon.pixmap(24, 24).size(), QSize(24, 24));
  EXPECT_EQ(icon.pixmap(512, 512).size(), QSize(512, 512));
}

TEST_F(Window, NarrowScreenDisablesTheScreenSizesAndShowsTheSmallMap) {
  // The fixture has already opened a frame on a large screen; this replaces it, in the same
  // folder. The new window is built before the old one is destroyed.
  Open({1000, 740, false});
  EXPECT_FALSE(view().ActionOf(CommandId::ScreenSmall)->isEnabled());
  EXPECT_FALSE(view().ActionOf(CommandId::ScreenLarge)->isEnabled());
  EXPECT_EQ(view().size(), QSize(668, 451));
  EXPECT_EQ(frame->width(), 668);  // the bars fit: no strip beside the map
}

TEST_F(Window, TickDuringAModalDialogIsHeldBackUntilItCloses) {
  // Gives the tick something to play: a tick that got through would move the play position from 0
  // to 1.
  QueuePause(game());
  // Starts at a value the position does not take here, so a 0 later proves that the callback ran
  // and read it.
  int heldPosition = -1;
  bool heldInCore = false;
  ModalAnswers answers;
  // Runs inside MayClose, while the question is open and the host is still in the core.
  answers.Then([&](QDialog* w) {
    // The playback timer fires while the question is open.
    host().TimerTick();
    heldPosition = game().actions.playPosition;
    heldInCore = host().inCore();
    qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(host().MayClose());
  EXPECT_TRUE(heldInCore);
  EXPECT_EQ(heldPosition, 0);
  // Delivered once the question was answered: the pause has played.
  EXPECT_FALSE(host().inCore());
  // No event is processed between MayClose and this line, so the held tick has run by the time
  // MayClose returns.
  EXPECT_EQ(game().actions.playPosition, 1);
}

TEST_F(Window, ClosingAsksAndNoKeepsTheWindow) {
  frame->show();
  QString asked;
  ModalAnswers answers;
  // The answer has to be in place before close() is called, because close() does not return until
  // the question is answered.
  answers.Then(ClickInMessageBox(QMessageBox::No, &asked));
  // QWidget::close() returns false when the close event is refused, here because the answer was
  // No.
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(asked, "Do you really want to quit ?");
  EXPECT_TRUE(frame->isVisible());

  answers.Then(ClickInMessageBox(QMessageBox::Yes, &asked));
  // The Exit command is the second way out and has to ask as well: the queued Yes is what lets the
  // window close.
  view().ActionOf(CommandId::Exit)->trigger();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(host().quitNotice(), QuitNotice::None);
}

TEST_F(Window, AClickAtAClickPointReachesTheCoreAsThatTerritory) {
  for (const ScreenLayout layout : {ScreenLayout::Large, ScreenLayout::Small}) {
    if (layout == ScreenLayout::Small) {
      view().ActionOf(CommandId::ScreenSmall)->trigger();
      // The queued player list plays first: clicks wait for the playback.
      while (!game().actions.Empty()) host().TimerTick();
    }
    const auto& points = PointTablesFor(MapId::World).click;
    for (const int t : {2, 12, 40}) {
      // Needed in each round: a click that is taken moves the phase on to AttackTo, and the next
      // click has to find AttackFrom again.
      AttackFromEverywhere(game());
      // Territories count from 1 and the table from 0, so territory 12 is entry 11. The point is
      // then scaled to the layout on show.
      const MapPoint at = ScaleForLayout(points[static_cast<std::size_t>(t - 1)], layout);
      QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(at.x, at.y));
      EXPECT_EQ(game().state.sourceTerritory, t);
      EXPECT_EQ(game().state.phase, TurnPhase::AttackTo);
    }
  }
  // During a playback: refused, nothing changes.
  AttackFromEverywhere(game());
  // AttackFromEverywhere leaves the source alone, and the loop ended with 40 in it. At 0, a click
  // that was wrongly taken would show.
  game().state.sourceTerritory = 0;
  QueuePause(game());
  const MapPoint two = PointTablesFor(MapId::World).click[1];
  QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(two.x, two.y));
  EXPECT_EQ(game().state.sourceTerritory, 0);
  // A queue left filled would make the next click fail because of the playback, and the check for
  // a point outside the territories would prove nothing.
  game().actions.Clear();
  // Outside every territory: nothing changes.
  AttackFromEverywhere(game());
  game().state.sourceTerritory = 0;
  QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(game().state.phase, TurnPhase::AttackFrom);
  EXPECT_EQ(game().state.sourceTerritory, 0);
}

// Escape and the close box on the army list ask again: the attack waits for
// a number. The list opens beside the target, never over it, and on the
// screen.
TEST_F(Window, TheArmyListAsksAgainOnEscapeAndOpensBesideTheTerritory) {
  // The window must really be on the screen, since the test compares the global positions of the
  // map and the dialogs.
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  for (const int target : {11, 33}) {  // one near the middle, one near the right edge
    SCOPED_TRACE(target);
    AttackFromEverywhere(game());
    GameState& s = game().state;
    // Taken from the target's own adjacency row, so the two are neighbours whichever target is
    // being tried.
    const int source = game().map.adjacency[target][1];
    // Overrides the pattern of AttackFromEverywhere, which gives odd territories to player 2: the
    // source must belong to player 1, and the target to an opponent, whatever their numbers.
    s.territories[source] = {1, 5};
    s.territories[target] = {2, 1};
    const auto& points = PointTablesFor(MapId::World).click;
    const MapPoint from = points[static_cast<std::size_t>(source - 1)];
    const MapPoint to = points[static_cast<std::size_t>(target - 1)];
    // The area the list must keep clear of, in screen coordinates: from 10 left of the target's
    // click point to 22 right of it, and from 20 above to 22 below.
    const QRect targetOnScreen(view().mapToGlobal(QPoint(to.x - 10, to.y - 20)), QSize(33, 43));
    std::vector<QRect> shown;
    // A dialog not in the script fails and is accepted, so nothing can hang.
    ModalAnswers answers([](QDialog* d) {
      ADD_FAILURE() << "unexpected " << d->windowTitle().toStdString();
      d->accept();
    });
    // frameGeometry includes the title bar and borders, so these too must stay off the target and
    // on the screen.
    const auto look = [&shown](QDialog* d) { shown.push_back(d->frameGeometry()); };
    // All three answers are queued before the clicks, because the click on the target returns only
    // when the list is finally answered.
    answers
        .Then([&](QDialog* d) {
          look(d);
          QTest::keyClick(d, Qt::Key_Escape);
        })
        .Then([&](QDialog* d) {
          look(d);
          d->close();
        })
        .Then([&](QDialog* d) {
          look(d);
          auto* list = static_cast<dialogs::ArmyCountDialog*>(d)->list();
          list->setCurrentRow(1);  // "0": no battle
          QTest::keyClick(list, Qt::Key_Return);
        });
    // The first click picks the source and the second the target, which opens the list.
    QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(from.x, from.y));
    QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(to.x, to.y));
    // Three openings mean that Escape and the close box each brought the list back, and that
    // choosing "0" ended the asking.
    ASSERT_EQ(shown.size(), 3u);
    const QRect screen = frame->screen()->availableGeometry();
    for (const QRect& r : shown) {
      EXPECT_FALSE(r.intersects(targetOnScreen));
      EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y();
    }
    // Both still have the values set above, so neither the two refusals nor the "0" fought a
    // battle.
    EXPECT_EQ(s.territories[source].armies, 5);
    EXPECT_EQ(s.territories[target].owner, 2);
  }
}

// Left without a game (a finished one reset, or a New Game cancelled after
// the deal), the window shows what it showed at the start: the map's
// preview, no player list.
TEST_F(Window, ACancelledNewGameLooksLikeTheStart) {
  // The image is read from the renderer directly, without a paint event, so it is brought up to
  // date first, here and again before the comparison.
  host().EnsureImage();
  // A deep copy, so that later drawing into the renderer's image cannot change the picture kept
  // for comparison.
  const QImage start = host().renderer().image().copy();
  ModalAnswers answers;
  answers
      .Then([](QDialog* d) { d->accept(); })   // single player
      .Then([](QDialog* d) { d->accept(); })   // options
      .Then([](QDialog* d) { d->accept(); })   // computers: the board is dealt
      .Then([](QDialog* d) { d->reject(); })   // the name
      .Then([](QDialog* d) { d->reject(); });  // the players dialog again
  // Returns only after the five answers above have been used, in that order.
  view().ActionOf(CommandId::NewGame)->trigger();
  host().EnsureImage();
  EXPECT_EQ(host().renderer().image(), start);
  EXPECT_TRUE(view().ActionOf(CommandId::Open)->isEnabled());
}

// Resting the mouse on a territory names it; outside every territory no
// tooltip shows.
TEST_F(Window, ATooltipNamesTheTerritoryUnderTheMouse) {
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  const MapPoint weu = PointTablesFor(MapId::World).click[24];
  // The help event is sent directly instead of hovering and waiting. It carries the same point
  // twice, in the view's coordinates and in the screen's.
  QHelpEvent over(QEvent::ToolTip, QPoint(weu.x, weu.y), view().mapToGlobal(QPoint(weu.x, weu.y)));
  QApplication::sendEvent(&view(), &over);
  EXPECT_EQ(QToolTip::text(), "Western Europe (weu), Europe");
  QHelpEvent sea(QEvent::ToolTip, QPoint(2, 2), view().mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&view(), &sea);
  // Qt hides a tooltip after a short delay, not at once, so this polls for up to 50 times 20 ms,
  // one second, before the check.
  for (int waited = 0; waited < 50 && QToolTip::isVisible(); ++waited) QTest::qWait(20);
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(Window, StartWritesTheDataFolderAndReportsNoErrors) {
  // The test triggers nothing itself: SetUp has already opened the frame, and that alone must have
  // created the files.
  const QString data = folder.path() + "/data";
  EXPECT_TRUE(QFile::exists(data + "/KorSettings.dat"));
  EXPECT_TRUE(QFile::exists(data + "/Korscores.dat"));
  EXPECT_EQ(frame->lossesPane()->text(), "Losses :      0");
}

TEST_F(Window, WaitCursorWhileTheRecordedMovesPlay) {
  // Two pauses, so that one is still waiting after the first tick and the playback is not over
  // when the cursor is checked.
  QueuePause(game());
  QueuePause(game());
  host().TimerTick();
  EXPECT_EQ(frame->cursor().shape(), Qt::WaitCursor);
  while (!game().actions.Empty() || game().busy) host().TimerTick();
  EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Window, AnUnreadableSettingsFileIsReportedOnceAndNeverWritten) {
  // The old window goes before its files are touched. Open() alone would create the new one first,
  // with the old one still alive.
  frame.reset();
  const QString settings = folder.path() + "/data/KorSettings.dat";
  QFile::remove(settings);               // written by the first start
  // A directory cannot be opened as a file whatever rights the user has, so the failure does not
  // depend on permissions.
  ASSERT_TRUE(QDir().mkpath(settings));  // a folder where the file should be
  // Must exist before Open(), because the report comes up as a modal dialog while the window
  // starts.
  testing::AcceptEveryDialog answers;
  Open();
  ASSERT_EQ(answers.texts.size(), 1);
  EXPECT_TRUE(answers.texts[0].contains("KorSettings.dat")) << answers.texts[0].toStdString();
  // Two changes of settings, either of which could lead to a write and so to a second report.
  view().ActionOf(CommandId::SpeedSlow)->trigger();
  view().ActionOf(CommandId::Smilies)->trigger();
  // Lets anything that was posted for later run before the reports are counted again.
  QApplication::processEvents();
  EXPECT_EQ(answers.texts.size(), 1);
  EXPECT_TRUE(QFileInfo(settings).isDir());
}

TEST_F(Window, ATextTheRulesSetWithoutShowingItReplacesTheLastOne) {
  SetStatusText(game(), "pc III has won the game !");
  host().TimerTick();
  EXPECT_EQ(frame->messagePane()->text(), "pc III has won the game !");
  // Assigned directly, past SetStatusText, so nothing announces the change; the next tick has to
  // notice it.
  game().state.statusText = " ";  // as the reset before a new game leaves it
  host().TimerTick();
  EXPECT_EQ(frame->messagePane()->text(), " ");
}

TEST_F(Window, EmptyStatusTextKeepsThePane) {
  host().SetStatusText("Attack from ?");
  // Unlike the single space in the test above, an empty text is no text to show, and the last one
  // stays.
  host().SetStatusText("");
  EXPECT_EQ(frame->messagePane()->text(), "Attack from ?");
}

}  // namespace
}  // namespace korvane
