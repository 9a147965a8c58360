// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

#include "qt/app/main_window.h"
#include "qt/dialogs/statistics_window.h"
#include "qt/modal_answer.h"
#include "qt/net/qt_lan_transport.h"

namespace korvane::testing {

// Answers every modal dialog at once: a name where one is asked, then OK,
// which takes the preselected choice (the first entry of an army list is the
// most armies).
class AcceptEveryDialog {
 public:
  int answered = 0;
  QStringList texts;  // of the message boxes answered

 private:
  ModalAnswers answers_{[this](QDialog* dialog) {
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->isVisible() && edit->text().isEmpty()) edit->setText("Ada");
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) texts << box->text();
    ++answered;
    dialog->accept();
  }};
};

// A frame started on a chosen screen, with its files in a fresh folder.
struct WindowFixture : ::testing::Test {
  QTemporaryDir folder;
  std::unique_ptr<MainWindow> frame;

  void Open(ScreenFacts screen = {1280, 1024, false}) {
    // Linked in here, where the game loads them from their modules.
    dialogs::UseStatisticsPaneMaker(&KorvaneMakeStatisticsWindow);
    UseLanPartsMaker(&KorvaneMakeLanParts);
    ProgramFolders folders;
    folders.data = (folder.path() + "/data").toStdString();
    folders.games = (folder.path() + "/games").toStdString();
    frame = std::make_unique<MainWindow>(folders, screen);
    // The tests are the timer: every tick comes from the test itself.
    host().playbackTimer().blockSignals(true);
  }
  void SetUp() override { Open(); }
  GameHost& host() { return frame->host(); }
  MapView& view() { return frame->view(); }
  Game& game() { return host().game(); }
};

// A board where player 1 may attack from any territory: every click on one
// is taken as the attack's source.
inline void AttackFromEverywhere(Game& game) {
  GameState& s = game.state;
  s.playerCount = 3;
  s.currentPlayer = 1;
  for (int t = 1; t <= s.territoryCount; ++t) {
    s.territories[t] = {t % 2 == 0 ? 1 : 2, 3};
    s.displayTable[t] = s.territories[t];
  }
  s.phase = TurnPhase::AttackFrom;
}

}  // namespace korvane::testing
