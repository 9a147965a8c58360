// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/turns/new_game.h"
#include "qt/dialogs/computer_count_dialog.h"
#include "qt/dialogs/game_kind_dialog.h"
#include "qt/dialogs/game_options_dialog.h"
#include "qt/dialogs/host_name_dialog.h"
#include "qt/dialogs/map_choice_dialog.h"
#include "qt/dialogs/name_dialog.h"
#include "qt/modal_answer.h"
#include "real_dialogs_ui.h"

namespace korvane::dialogs {
namespace {

using korvane::testing::ModalAnswers;

// The texts of a radio group in order, with "(hidden)" after a hidden one.
QStringList Radios(RadioChoice& r) {
  QStringList texts;
  // isHidden() is used because these dialogs are not shown: isVisible() would be false for every
  // button, while isHidden() is true just for those hidden on purpose.
  for (int i = 0; i < r.Count(); ++i)
    texts << r.Button(i)->text() + (r.Button(i)->isHidden() ? "(hidden)" : "");
  return texts;
}

// Turns an action on one dialog type into a step of the script. If another dialog comes up, the
// step records a failure and rejects it, so that the modal loop ends and the test does not hang.
template <typename T>
ModalAnswers::Step Expect(std::function<void(T&)> act) {
  return [act](QDialog* d) {
    T* dialog = qobject_cast<T*>(d);
    if (!dialog) {
      ADD_FAILURE() << "another dialog came: " << d->windowTitle().toStdString();
      d->reject();
      return;
    }
    act(*dialog);
  };
}

// Works for dialogs with a single radio group, reached through radios(). The options dialog has
// several, so its steps use Expect directly.
template <typename T>
ModalAnswers::Step Pick(int index) {
  return Expect<T>([index](T& d) {
    d.radios().Select(index);
    d.okButton()->click();
  });
}

template <typename T>
ModalAnswers::Step Cancel() {
  return Expect<T>([](T& d) { d.cancelButton()->click(); });
}

// Keystrokes add to what the field already holds, so this gives exactly the name only where the
// field starts empty.
ModalAnswers::Step Name(const QString& name) {
  return Expect<NameDialog>([name](NameDialog& d) {
    QTest::keyClicks(d.nameEdit(), name);
    QTest::keyClick(d.nameEdit(), Qt::Key_Return);  // Enter is OK
  });
}

TEST(NewGameDialogs, TitlesTextsOrderAndHiddenControls) {
  GameKindDialog kind(nullptr, 0);
  EXPECT_EQ(kind.windowTitle(), "Korvane");
  EXPECT_EQ(Radios(kind.radios()),
            (QStringList{"Single player game", "2 humans and 2 computers", "Computer players only",
                         "Start network game", "Join network game"}));
  QStringList boxes, notes;
  for (auto* g : kind.findChildren<QGroupBox*>()) boxes << g->title();
  for (auto* l : kind.findChildren<QLabel*>()) notes << l->text();
  EXPECT_EQ(boxes, (QStringList{"Players", "LAN game"}));
  EXPECT_EQ(notes, (QStringList{"(hotseat mode)", "(host player / server)"}));
  EXPECT_EQ(kind.radios().Selected(), 0);
  EXPECT_TRUE(kind.okButton()->isDefault());

  GameOptionsDialog options(nullptr, {}, false);
  EXPECT_EQ(options.windowTitle(), "Game options");
  EXPECT_EQ(Radios(options.maps()),
            (QStringList{"World", "Europe", "World 2   (113 countries)(hidden)"}));
  EXPECT_EQ(Radios(options.attacks()), (QStringList{"Dice-like results", "1-for-1 system"}));
  EXPECT_FALSE(options.hiddenBox()->isHidden());
  EXPECT_TRUE(options.capitalsBox()->isHidden());
  EXPECT_EQ(options.choice(), GameOptionsChoice{});
  // The same dialog for a network game: the box for hidden cards goes away, yet the choices passed
  // in come back unchanged.
  GameOptionsDialog lan(nullptr, {1, 1, false, false}, true);
  EXPECT_TRUE(lan.hiddenBox()->isHidden());
  EXPECT_EQ(lan.choice(), (GameOptionsChoice{1, 1, false, false}));

  ComputerCountDialog few(nullptr, false, 0);
  EXPECT_EQ(few.windowTitle(), "Computer players");
  EXPECT_EQ(Radios(few.radios()),
            (QStringList{"2 computer players", "3 computer players", "4 computer players"}));
  ComputerCountDialog many(nullptr, true, 1);
  EXPECT_EQ(Radios(many.radios()), (QStringList{"8 computer players", "10 computer players"}));
  EXPECT_EQ(many.choice(), 1);
  MapChoiceDialog map(nullptr, 2);  // only after a World 2 game was opened
  EXPECT_EQ(map.windowTitle(), "Map");
  EXPECT_EQ(Radios(map.radios()),
            (QStringList{"World", "Europe", "World 2  (113 countries)(hidden)"}));
  // The third map stays the choice although its button is hidden, so OK without a new pick keeps
  // it.
  EXPECT_EQ(map.choice(), 2);
}

TEST(NewGameDialogs, OptionsHelpShowsTheAttackModes) {
  GameOptionsDialog options(nullptr, {}, false);
  ModalAnswers script;
  // Queued before the click, because the help dialog is modal and helpButton()->click() returns
  // only once it is closed.
  script.Then([](QDialog* help) {
    EXPECT_EQ(help->windowTitle(), "Attacking");
    QStringList texts;
    for (auto* l : help->findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains("(the biggest army always wins the battle)."));
    EXPECT_EQ(help->findChildren<QPushButton*>().size(), 1);
    help->accept();
  });
  options.helpButton()->click();
}

TEST(NewGameDialogs, CancelAtEachStepGoesWhereItShould) {
  DialogGame g;
  ModalAnswers script;
  // One call of NewGame runs through the whole script, so each step also proves where the cancel
  // before it led: a different dialog would fail in Expect.
  script.Then(Pick<GameKindDialog>(0))
      .Then(Cancel<GameOptionsDialog>())  // back to the kind
      .Then(Pick<GameKindDialog>(0))
      .Then(Expect<GameOptionsDialog>([](GameOptionsDialog& d) { d.okButton()->click(); }))
      .Then(Cancel<ComputerCountDialog>())  // back to the kind, not the options
      .Then(Pick<GameKindDialog>(2))
      .Then(Cancel<MapChoiceDialog>())
      .Then(Pick<GameKindDialog>(1))
      .Then(Expect<GameOptionsDialog>([](GameOptionsDialog& d) { d.okButton()->click(); }))
      .Then(Name("Ann"))
      .Then(Cancel<NameDialog>())  // the second name: start over
      .Then(Expect<GameKindDialog>([](GameKindDialog& d) {
        // The kind picked last, 2 humans and 2 computers, is preselected when the dialog comes
        // back.
        EXPECT_EQ(d.kindChoice(), 1);
        d.cancelButton()->click();
      }));
  // A copy taken before the call, since NewGame works on the state itself.
  const GameState before = g.game.state;
  EXPECT_FALSE(NewGame(g.game));
  EXPECT_EQ(g.game.state.currentPlayer, before.currentPlayer);
  EXPECT_TRUE(g.game.state.commands.newGame);
  EXPECT_TRUE(g.game.state.commands.open);
}

TEST(NewGameDialogs, TheSecondNewGameOpensWithTheLastChoices) {
  DialogGame g;
  {
    // Has a scope of its own, so this script is gone before the second one is set up.
    ModalAnswers script;
    script.Then(Pick<GameKindDialog>(0))
        .Then(Expect<GameOptionsDialog>([](GameOptionsDialog& d) {
          d.maps().Select(1);
          d.attacks().Select(1);
          d.hiddenBox()->setChecked(true);
          d.okButton()->click();
        }))
        .Then(Pick<ComputerCountDialog>(2))
        .Then(Name("Ann"));
    ASSERT_TRUE(NewGame(g.game));
  }
  EXPECT_EQ(g.game.state.currentMap, MapId::Europe);
  // Entry 2 of the list is "4 computer players", and with Ann that makes five.
  EXPECT_EQ(g.game.state.playerCount, 5);
  EXPECT_EQ(g.game.state.playerNames[1], "Ann");

  g.game.state.gameOver = true;  // the first game has ended
  ModalAnswers script;
  script
      .Then(Expect<GameKindDialog>([](GameKindDialog& d) {
        EXPECT_EQ(d.kindChoice(), 0);
        d.okButton()->click();
      }))
      .Then(Expect<GameOptionsDialog>([](GameOptionsDialog& d) {
        // Map 1, attack mode 1 and the hidden box are as set in the first game; the last value was
        // not touched.
        EXPECT_EQ(d.choice(), (GameOptionsChoice{1, 1, true, false}));
        d.okButton()->click();
      }))
      .Then(Expect<ComputerCountDialog>([](ComputerCountDialog& d) {
        EXPECT_EQ(d.choice(), 2);
        // Backing out here leads to the kind dialog once more, so a further cancel is needed
        // before NewGame gives up.
        d.cancelButton()->click();
      }))
      .Then(Cancel<GameKindDialog>());
  EXPECT_FALSE(NewGame(g.game));
}

TEST(NameDialog, RepeatsUntilTheNameSortsAtOrAfterA) {
  DialogGame g;
  ModalAnswers script;
  script.Then(Pick<GameKindDialog>(0))
      .Then(Expect<GameOptionsDialog>([](GameOptionsDialog& d) { d.okButton()->click(); }))
      .Then(Pick<ComputerCountDialog>(0));
  // The first dialog has no refusal to show; every later one says what a
  // name must be, in the dialog itself.
  QStringList refusalsShown;
  // Notes what the dialog shows before typing, so each entry is the reaction to the name before
  // it. A "-" stands for no refusal. isVisible() is meaningful here, as the dialog is open.
  const auto noteThenName = [&refusalsShown](const QString& name) {
    return Expect<NameDialog>([&refusalsShown, name](NameDialog& d) {
      refusalsShown << (d.refusalLine() && d.refusalLine()->isVisible() ? d.refusalLine()->text()
                                                                        : QString("-"));
      QTest::keyClicks(d.nameEdit(), name);
      QTest::keyClick(d.nameEdit(), Qt::Key_Return);
    });
  };
  // The empty text, then names starting with a space, a digit and "@", the character just before
  // "A": each sorts below "A".
  for (const char* refused : {"", " Ann", "1st", "@home"}) script.Then(noteThenName(refused));
  script.Then(noteThenName("bob"));  // lower case sorts after "A"
  ASSERT_TRUE(NewGame(g.game));
  // Five prompts: four refused names and the one accepted.
  EXPECT_EQ(g.ui.namePrompts, std::vector<std::string>(5, "Your name ?"));
  EXPECT_EQ(g.game.state.playerNames[1], "bob");
  const QString refusal = QString::fromUtf8(kNameRefusal);
  EXPECT_EQ(refusalsShown, (QStringList{"-", refusal, refusal, refusal, refusal}));
}

TEST(NameDialog, PromptAboveAndAtMostTwentyCharacters) {
  NameDialog d(nullptr, "Your name ?");
  EXPECT_EQ(d.windowTitle(), "Korvane");
  EXPECT_EQ(d.promptLine()->text(), "Your name ?");
  EXPECT_TRUE(d.promptLine()->isReadOnly());
  EXPECT_FALSE(d.promptLine()->hasFrame());
  EXPECT_TRUE(d.nameEdit()->text().isEmpty());
  // 26 letters are typed and the first 20 stay, up to "t".
  QTest::keyClicks(d.nameEdit(), "Abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(d.nameInput(), "Abcdefghijklmnopqrst");
  // The limit counts the bytes the game keeps: a letter that does not fit
  // whole cannot be typed.
  const QString accent = QString::fromUtf8("\u00e9");
  d.nameEdit()->clear();
  // 19 letters leave one byte free. The accented letter takes two in UTF-8, so it is refused
  // whole, and the "t" after it still fits.
  QTest::keyClicks(d.nameEdit(), "Abcdefghijklmnopqrs");
  d.nameEdit()->insert(accent);  // as typed: the keyboard's text goes in the same way
  QTest::keyClicks(d.nameEdit(), "t");
  EXPECT_EQ(d.nameInput(), "Abcdefghijklmnopqrst");
  d.nameEdit()->clear();
  QTest::keyClicks(d.nameEdit(), "Ren");
  d.nameEdit()->insert(accent);
  QTest::keyClicks(d.nameEdit(), "e");
  // Well below the limit the same letter is kept: 3 + 2 + 1 makes 6 bytes.
  EXPECT_EQ(d.nameInput(), "Ren" + accent + "e");
}

TEST(HostNameDialog, AnyTextAndEnterPressesOk) {
  // Far longer than a player's name may be, to show that the host name comes back uncut.
  const std::string longName(300, 'h');
  ModalAnswers script;
  script.Then(Expect<HostNameDialog>([&](HostNameDialog& d) {
    QStringList texts;
    for (auto* l : d.findChildren<QLabel*>()) texts << l->text();
    EXPECT_EQ(texts.first(), "Enter the host's computer name : ");
    EXPECT_TRUE(texts.contains("or press Enter to start searching (w2k/XP only)"));
    EXPECT_TRUE(texts.contains("Firewalls can block traffic !  Allow access to port 5466"));
    EXPECT_EQ(d.hostEdit()->text(), "gamebox");
    d.hostEdit()->setText(QString::fromStdString(longName));
    // Key_Enter is the keypad's key; the name dialog is tested with Key_Return.
    QTest::keyClick(d.hostEdit(), Qt::Key_Enter);
  }));
  EXPECT_EQ(AskHostName(nullptr, "gamebox"), longName);
  script.Then(Cancel<HostNameDialog>());
  // A cancel gives nullopt and not an empty string, so the caller can tell it from a field left
  // empty.
  EXPECT_EQ(AskHostName(nullptr, ""), std::nullopt);
}

TEST(NewGameDialogs, EscapeCountsAsCancel) {
  ModalAnswers script;
  // The key goes to the dialog itself and no button is clicked, yet the caller gets the same
  // nullopt as from a cancel.
  script.Then([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_EQ(AskGameKind(nullptr, 3), std::nullopt);
}

}  // namespace
}  // namespace korvane::dialogs
