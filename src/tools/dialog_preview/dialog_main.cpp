// SPDX-License-Identifier: GPL-3.0-or-later
// korvane-dialog NAME [--grab FILE]: shows one dialog filled with sample
// values, so its layout can be looked at under any font, scale and style;
// with --grab it saves the dialog as painted (at the screen's device pixel
// ratio) to FILE and closes it, for comparing builds picture by picture.
#include <QAction>
#include <QApplication>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <string>

#include "core/playback/army_prompt.h"
#include "core/state/game_state.h"
#include "core/window_model/card_views.h"
#include "core/window_model/colour_edit.h"
#include "core/window_model/scores_browser.h"
#include "qt/dialogs/about_dialog.h"
#include "qt/dialogs/attack_help_dialog.h"
#include "qt/dialogs/card_exchange_window.h"
#include "qt/dialogs/dialogs.h"
#include "qt/dialogs/help_window.h"
#include "qt/view/icons.h"

using namespace korvane;

namespace {

// Opens one dialog or window, picked by name and filled with fixed sample data, and returns an
// exit code from it. Show compares the name against each known one; it either calls a dialog
// function or opens a window and runs the application's event loop itself. With --grab, main arms
// a timer before calling Show, since the timer can fire only from an event loop that runs inside
// that call. SampleGame supplies the players and cards for the card views.
GameState SampleGame(int players) {
  GameState s;
  s.playerCount = players;
  s.currentPlayer = 1;
  s.playerNames[1] = "Annemarie Verhoeven";
  for (int p = 2; p <= players; ++p) s.playerNames[p] = ComputerPlayerName(p);
  s.players[1].cards = {2, 1, 2, 1};
  s.players[2].cards = {1, 0, 0, 0};
  s.players[3].cards = {0, 2, 1, 0};
  return s;
}

int Show(const std::string& name) {
  // An empty answer becomes -1, which a POSIX shell sees as exit code 255.
  if (name == "kind") return dialogs::AskGameKind(nullptr, 1).value_or(-1);
  if (name == "options")
    return dialogs::AskGameOptions(nullptr, {0, 1, true, false}, false) ? 0 : 1;
  if (name == "options-lan") return dialogs::AskGameOptions(nullptr, {}, true) ? 0 : 1;
  if (name == "attack-help") return dialogs::AttackHelpDialog(nullptr).exec();
  if (name == "computers") return dialogs::AskComputerPlayers(nullptr, false, 1).value_or(-1);
  if (name == "computers-world2") return dialogs::AskComputerPlayers(nullptr, true, 0).value_or(-1);
  if (name == "map") return dialogs::AskMap(nullptr, 0).value_or(-1);
  if (name == "name") return dialogs::AskName(nullptr, "Player Two, what is your name ?") ? 0 : 1;
  if (name == "host") return dialogs::AskHostName(nullptr, "") ? 0 : 1;
  if (name == "armies") {
    return std::stoi(*dialogs::AskArmyChoice(nullptr, ArmyChoices(false, 0, 40)));
  }
  if (name == "scores") {
    ScoreTable table;
    ScoreEntry e{"Annemarie Verhoeven", "Dec1720261042", 123};
    table.categories[1][1] = e;
    // The first row was copied into the table before this, so the losses and the new name reach
    // only the second row.
    e.losses = 45;
    e.name = "pc III";
    table.categories[1][2] = e;
    ScoresBrowser d;
    // The browser keeps a pointer to the local table, which therefore is declared first and
    // outlives it.
    d.table = &table;
    d.scoresTitle = "3 players, Dice-like ,  World";
    d.scoresOptions = "hidden territories  capital cities";
    d.FillList();
    dialogs::ShowScores(nullptr, d);
    return 0;
  }
  if (name == "trade") {
    return dialogs::AskTradeChoice(nullptr, TradeViewOf(GenerateTradeOptions(2, 2, 0, 1)), 1)
        .value_or(-1);
  }
  if (name == "overview" || name == "overview10") {
    const GameState s = SampleGame(name == "overview" ? 5 : 10);
    dialogs::ShowCardsOverview(nullptr, CardsOverviewOf(s, DefaultPlayerColours()));
    return 0;
  }
  if (name == "cardwindow") {
    const GameState s = SampleGame(5);
    dialogs::CardWindow window(nullptr);
    window.Open(CardWindowOf(s, {{2, 2, 0, 1}, 15, 3}, DefaultPlayerColours()));
    // Open returns at once, so the loop is run here; it ends by Qt's default when the last window
    // is closed.
    return QApplication::exec();
  }
  if (name == "colours") {
    ColourEdit d{ColourSet{}};
    d.Change(1, Rgb(200, 0, 200));
    return dialogs::AskColours(nullptr, d) ? 0 : 1;
  }
  // The comma drops whatever ShowAbout gives and returns 0.
  if (name == "about") return dialogs::ShowAbout(nullptr), 0;
  if (name == "toolbar") {
    // Every toolbar picture, enabled above and disabled below.
    QWidget frame;
    frame.setWindowTitle(QStringLiteral("Toolbar"));
    for (const bool enabled : {true, false}) {
      auto* bar = new QToolBar(&frame);
      bar->setIconSize(QSize(16, 16));
      for (const CommandIcon icon : {CommandIcon::New, CommandIcon::Open, CommandIcon::Save,
                                     CommandIcon::Cancel, CommandIcon::Cards, CommandIcon::Move,
                                     CommandIcon::Add, CommandIcon::Attack, CommandIcon::Next}) {
        bar->addAction(CommandIconOf(icon), QString())->setEnabled(enabled);
      }
      // No layout manages the bars, so each must be given its size before its height is read. With
      // bars 30 high, the disabled one lands at y = 30 and the frame becomes 60 high.
      bar->adjustSize();
      bar->move(0, enabled ? 0 : bar->height());
      frame.resize(bar->width(), 2 * bar->height());
    }
    frame.show();
    return QApplication::exec();
  }
  if (name == "help" || name.starts_with("help:")) {
    dialogs::HelpWindow* help = dialogs::HelpWindow::ShowFor(nullptr);
    // The prefix "help:" is five characters long, so "help:cards.html" leaves "cards.html". A bare
    // "help" or "help:" stays on the page ShowFor opened.
    if (name.size() > 5) {
      help->browser()->setSource(
          QUrl(QStringLiteral("qrc:/help/") + QString::fromStdString(name.substr(5))));
    }
    return QApplication::exec();
  }
  std::fprintf(
      stderr,
      "usage: korvane-dialog kind|options|options-lan|attack-help|computers|computers-world2|"
      "map|name|host|armies|scores|trade|overview|overview10|cardwindow|colours|about|"
      "toolbar|help|help:PAGE.html [--grab FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The empty name matches no dialog, so Show prints the usage and returns 2.
  if (argc < 2) return Show("");
  if (argc == 4 && std::string(argv[2]) == "--grab") {
    const QString file = QString::fromLocal8Bit(argv[3]);
    // The file name is captured by value because the timer fires after this block has been left.
    QTimer::singleShot(200, [file] {
      // A modal dialog is preferred; without one, the first visible top-level window is taken.
      QWidget* shown = QApplication::activeModalWidget();
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!shown && w->isVisible()) shown = w;
      }
      if (!shown || !shown->grab().save(file)) std::fprintf(stderr, "nothing grabbed\n");
      // Closing the windows ends a dialog's own nested loop, and quit ends the application's loop,
      // so Show returns in either case.
      QApplication::closeAllWindows();
      QApplication::quit();
    });
  }
  return Show(argv[1]);
}
