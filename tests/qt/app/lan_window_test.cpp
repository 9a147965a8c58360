// SPDX-License-Identifier: GPL-3.0-or-later
// A LAN game between two windows of one process over loopback TCP: the host
// opens its lobby, the joiner types the host's address, F2 starts the game
// and the host's initial placement is handed over to the joiner.
#include <QAction>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

#include "core/maps/label_layout.h"

#include "core/net/lan_conversation.h"
#include "core/net/lan_texts.h"
#include "window_fixture.h"

namespace korvane {
namespace {

// Answers every modal dialog as a player would: the computer-players
// question with 2, an empty name with one, everything else with OK.
class AnswerLanDialogs {
 public:
  QStringList boxes;  // texts of the message boxes answered
  QStringList boxTitles;
  QList<QMessageBox::Icon> boxIcons;
  QStringList shown;  // class names of every dialog, in order
  // Dialogs this returns true for are cancelled instead.
  std::function<bool(const QDialog&)> cancel = [](const QDialog&) { return false; };

 private:
  void Answer(QDialog* dialog) {
    shown << dialog->metaObject()->className();
    if (cancel(*dialog)) {
      dialog->reject();
      return;
    }
    bool computers = false;
    // The prompt stands in a read-only line of the name dialog.
    for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      computers = computers || edit->text().contains("computer players");
    }
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (!edit->isVisible() || edit->isReadOnly()) continue;
      if (computers) edit->setText("2");
      if (edit->text().isEmpty()) edit->setText("Ada");
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      boxes << box->text();
      boxTitles << box->windowTitle();
      boxIcons << box->icon();
    }
    dialog->accept();
  }

  testing::ModalAnswers answers_{[this](QDialog* dialog) { Answer(dialog); }};
};

struct Window {
  QTemporaryDir folder;
  std::unique_ptr<MainWindow> frame;
  Window() {
    // Linked in here, where the game loads them from its module.
    UseLanPartsMaker(&KorvaneMakeLanParts);
    ProgramFolders folders;
    folders.data = (folder.path() + "/data").toStdString();
    folders.games = (folder.path() + "/games").toStdString();
    frame = std::make_unique<MainWindow>(folders, ScreenFacts{1280, 1024, false});
    // The test is the timer.
    gameHost().playbackTimer().blockSignals(true);
  }
  GameHost& gameHost() { return frame->host(); }
  MapView& view() { return frame->view(); }
  GameState& s() { return gameHost().game().state; }
  bool Enabled(CommandId id) { return view().ActionOf(id)->isEnabled(); }
  bool QueuesEmpty() {
    return gameHost().game().actions.Empty() && gameHost().game().messages.Empty();
  }
};

// One timer step on every window, then the sockets' turn.
void Step(std::initializer_list<Window*> windows) {
  for (Window* w : windows) w->gameHost().TimerTick();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(LanWindows, AHostAndAJoinerStartAGameAndHandTheFirstPlacementOver) {
  AnswerLanDialogs answers;
  Window host;
  host.gameHost().SetLanPort(0);  // any free port, never the game's own
  host.gameHost().game().dialogs.kind = 3;
  host.gameHost().RunCommand(CommandId::NewGame);
  ASSERT_NE(host.gameHost().lan(), nullptr);
  const int port = host.gameHost().LanListeningPort();
  ASSERT_GT(port, 0);
  ASSERT_NE(port, kLanPort);
  EXPECT_EQ(host.s().statusText, lan_text::kWaitingForJoiners);

  // F2 before anyone joined is refused, and the host may start over.
  host.gameHost().KeyPressed(KeyId::F2);
  EXPECT_EQ(host.s().statusText, lan_text::kNobodyJoined);
  EXPECT_TRUE(host.Enabled(CommandId::NewGame));
  EXPECT_TRUE(host.Enabled(CommandId::Open));

  Window joiner;
  joiner.gameHost().SetLanPort(port);
  joiner.gameHost().game().dialogs.kind = 4;
  joiner.gameHost().game().dialogs.hostName = "127.0.0.1";
  joiner.gameHost().RunCommand(CommandId::NewGame);
  ASSERT_NE(joiner.gameHost().lan(), nullptr);
  EXPECT_EQ(joiner.s().statusText, lan_text::kWaitingForHost);
  EXPECT_EQ(joiner.gameHost().game().dialogs.hostName, "127.0.0.1");
  for (int i = 0; i < 400 && host.gameHost().lan()->RegisteredPlayers() < 2; ++i) {
    Step({&host, &joiner});
  }
  ASSERT_EQ(host.gameHost().lan()->RegisteredPlayers(), 2);
  EXPECT_EQ(host.s().statusText, lan_text::kPressF2);

  // F2 asks for the computers (2 of them) and deals.
  host.gameHost().KeyPressed(KeyId::F2);
  EXPECT_FALSE(host.gameHost().lan()->WaitingForJoiners());
  EXPECT_EQ(host.s().playerCount, 4);
  EXPECT_FALSE(host.Enabled(CommandId::NewGame));
  EXPECT_FALSE(host.Enabled(CommandId::Open));
  for (int i = 0; i < 400 && joiner.s().setupRound == 0; ++i) Step({&host, &joiner});
  ASSERT_NE(joiner.s().setupRound, 0);
  EXPECT_EQ(joiner.s().ownSeat, 2);

  // The host places its armies by clicking its weakest territory, until
  // the placement goes to the joiner.
  auto joinerPlaces = [&] {
    return joiner.s().currentPlayer == 2 && joiner.s().phase == TurnPhase::InitialPlacement &&
           joiner.QueuesEmpty();
  };
  for (int i = 0; i < 2000 && !joinerPlaces(); ++i) {
    GameState& s = host.s();
    if (host.QueuesEmpty() && s.currentPlayer == 1 && s.phase == TurnPhase::InitialPlacement) {
      int weakest = 0;
      for (int t = 1; t <= s.territoryCount; ++t) {
        if (s.territories[t].owner != 1) continue;
        if (weakest == 0 || s.territories[t].armies < s.territories[weakest].armies) weakest = t;
      }
      const MapPoint at = PointTablesFor(s.currentMap).click[static_cast<std::size_t>(weakest - 1)];
      QTest::mouseClick(&host.view(), Qt::LeftButton, {}, QPoint(at.x, at.y));
    }
    Step({&host, &joiner});
  }
  ASSERT_TRUE(joinerPlaces());
  for (int t = 1; t <= host.s().territoryCount; ++t) {
    EXPECT_EQ(joiner.s().territories[t].owner, host.s().territories[t].owner) << t;
    EXPECT_EQ(joiner.s().territories[t].armies, host.s().territories[t].armies) << t;
  }
  EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(" | ").toStdString();
}

// A joiner whose host does not answer learns it and may start again.
TEST(LanWindows, AJoinWithoutAHostSaysSoAndLeavesNewAndOpen) {
  AnswerLanDialogs answers;
  QTcpServer closed;  // a port that surely has nobody listening once closed
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const int port = closed.serverPort();
  closed.close();
  Window joiner;
  joiner.gameHost().SetLanPort(port);
  joiner.gameHost().game().dialogs.kind = 4;
  joiner.gameHost().game().dialogs.hostName = "127.0.0.1";
  joiner.gameHost().RunCommand(CommandId::NewGame);
  for (int i = 0; i < 400 && !joiner.Enabled(CommandId::NewGame); ++i) Step({&joiner});
  EXPECT_EQ(joiner.s().statusText, lan_text::kNoServer);
  EXPECT_TRUE(joiner.Enabled(CommandId::NewGame));
  EXPECT_TRUE(joiner.Enabled(CommandId::Open));
}

// Cancel of the host-name dialog gives New and Open back, clears the pane
// and starts New Game again at its first dialog (cancelled here in turn).
TEST(LanWindows, CancellingTheHostNameStartsNewGameAgain) {
  AnswerLanDialogs answers;
  answers.cancel = [&answers](const QDialog& d) {
    const QString name = d.metaObject()->className();
    return name.endsWith("HostNameDialog") || answers.shown.count(name) > 1;
  };
  Window joiner;
  joiner.gameHost().game().dialogs.kind = 4;
  joiner.gameHost().RunCommand(CommandId::NewGame);
  EXPECT_EQ(joiner.gameHost().lan(), nullptr);
  for (int i = 0; i < 100 && answers.shown.size() < 4; ++i) Step({&joiner});
  ASSERT_EQ(answers.shown.size(), 4) << answers.shown.join(" ").toStdString();
  EXPECT_EQ(answers.shown[3], answers.shown[0]);  // the game kind again
  EXPECT_TRUE(joiner.Enabled(CommandId::NewGame));
  EXPECT_TRUE(joiner.Enabled(CommandId::Open));
}

// A port another program holds cannot host: the player is told, not left
// waiting for joiners that can never come.
TEST(LanWindows, HostingOnATakenPortSaysSo) {
  AnswerLanDialogs answers;
  QTcpServer other;
  ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
  Window host;
  host.gameHost().SetLanPort(other.serverPort());
  host.gameHost().game().dialogs.kind = 3;
  host.gameHost().RunCommand(CommandId::NewGame);
  EXPECT_EQ(host.gameHost().lan(), nullptr);
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.boxes[0].toStdString(), "Cannot host a network game: port " +
                                                std::to_string(other.serverPort()) +
                                                " is in use by another program.");
  EXPECT_TRUE(host.Enabled(CommandId::NewGame));
  EXPECT_TRUE(host.Enabled(CommandId::Open));
}

// Without the LAN parts (the module missing from every folder the game looks
// in, or a maker that makes nothing) neither side can start: the player is
// told why, New and Open come back, and a later LAN game with the parts
// starts as ever.
TEST(LanWindows, WithoutTheNetworkPartsThePlayerIsToldAndMayStartAgain) {
  struct Case {
    LanPartsMaker maker;
    int kind;
    const char* reason;
  };
  for (const Case& c : {
           Case{nullptr, 3, "korvane-lan"},
           Case{nullptr, 4, "korvane-lan"},
           Case{[](int, LanParts&) {}, 3, "made no connections"},
       }) {
    AnswerLanDialogs answers;
    Window window;
    window.gameHost().SetLanPort(0);
    // The test program's folder holds no module.
    UseLanPartsMaker(c.maker);
    window.gameHost().game().dialogs.kind = c.kind;
    window.gameHost().game().dialogs.hostName = "127.0.0.1";
    window.gameHost().RunCommand(CommandId::NewGame);
    EXPECT_EQ(window.gameHost().lan(), nullptr) << c.kind;
    ASSERT_EQ(answers.boxes.size(), 1) << c.kind;
    EXPECT_TRUE(answers.boxes[0].startsWith(
        "Cannot start a network game: its network part could not be loaded.\n\n"))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.boxes[0].contains(c.reason)) << answers.boxes[0].toStdString();
    EXPECT_EQ(window.s().statusText, " ");
    EXPECT_TRUE(window.Enabled(CommandId::NewGame));
    EXPECT_TRUE(window.Enabled(CommandId::Open));

    UseLanPartsMaker(&KorvaneMakeLanParts);
    window.gameHost().game().dialogs.kind = 3;
    window.gameHost().RunCommand(CommandId::NewGame);
    ASSERT_NE(window.gameHost().lan(), nullptr) << c.kind;
    EXPECT_GT(window.gameHost().LanListeningPort(), 0);
    EXPECT_EQ(window.s().statusText, lan_text::kWaitingForJoiners);
    EXPECT_EQ(answers.boxes.size(), 1) << answers.boxes.join(" | ").toStdString();
  }
}

// The box that ends a LAN game differs from the file errors' warnings.
TEST(LanWindows, TheBoxThatEndsAGameIsAnError) {
  AnswerLanDialogs answers;
  Window window;
  window.gameHost().ShowGameEnd(lan_text::kNetworkErrors);
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.boxes[0].toStdString(), lan_text::kNetworkErrors);
  EXPECT_EQ(answers.boxTitles[0], "Error");
  EXPECT_EQ(answers.boxIcons[0], QMessageBox::Critical);
}

}  // namespace
}  // namespace korvane
