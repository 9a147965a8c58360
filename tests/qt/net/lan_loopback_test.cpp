// SPDX-License-Identifier: GPL-3.0-or-later
// A whole LAN game between a host and two joiners over loopback TCP, every
// byte passing a proxy that cuts and joins the stream at random, so the
// framing has to carry every message whole.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <random>

#include "core/net/net_message.h"
#include "core/net/stream_reassembler.h"
#include "core/turns/new_game.h"
#include "core/turns/timer_tick.h"
#include "qt/net/host_search.h"
#include "qt/net/qt_lan_transport.h"
#include "support/lan_table.h"

namespace korvane {
namespace {

// Forwards every connection to `target`, releasing what it holds in pieces
// of random size on a fast timer: one piece may end inside a message or
// hold several.
class ChoppingProxy : public QObject {
 public:
  ChoppingProxy(quint16 target, unsigned seed) : target_(target), rng_(seed) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* in = server_.nextPendingConnection()) {
        auto* out = new QTcpSocket(this);
        out->connectToHost(QHostAddress::LocalHost, target_);
        pipes_.push_back({in, out, {}, {}});
        const std::size_t k = pipes_.size() - 1;
        connect(in, &QTcpSocket::readyRead, this, [this, k] {
          pipes_[k].toTarget += pipes_[k].in->readAll();
          ++activity;
        });
        connect(out, &QTcpSocket::readyRead, this, [this, k] {
          pipes_[k].toClient += pipes_[k].out->readAll();
          ++activity;
        });
      }
    });
    connect(&timer_, &QTimer::timeout, this, [this] { Release(); });
    timer_.start(1);
  }
  quint16 Port() const { return server_.serverPort(); }
  long activity = 0;  // reads so far
  bool Holding() const {
    for (const Pipe& p : pipes_) {
      if (!p.toTarget.isEmpty() || !p.toClient.isEmpty()) return true;
    }
    return false;
  }

 private:
  struct Pipe {
    QTcpSocket* in;
    QTcpSocket* out;
    QByteArray toTarget, toClient;
  };
  void Cut(QByteArray& held, QTcpSocket* to) {
    if (held.isEmpty() || to->state() != QAbstractSocket::ConnectedState) return;
    std::uniform_int_distribution<qsizetype> size(1, std::min<qsizetype>(held.size(), 900));
    const qsizetype n = size(rng_);
    to->write(held.left(n));
    held.remove(0, n);
  }
  void Release() {
    for (Pipe& p : pipes_) {
      Cut(p.toTarget, p.out);
      Cut(p.toClient, p.in);
    }
  }
  quint16 target_;
  std::mt19937 rng_;
  QTcpServer server_;
  QTimer timer_;
  std::vector<Pipe> pipes_;
};

struct QtMachine {
  AutoUi ui;
  ScriptedRandom random;
  FakeClock clock;
  Game game;
  QtLanTransport transport;
  LanConversation lan;
  ScriptedHuman human;
  explicit QtMachine(int port) : lan(game, transport, port) {
    game.ui = &ui;
    game.random = &random;
    game.clock = &clock;
    transport.SetEvents(&lan);
    ui.player = &human;
    game.state.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
    ResetGame(game);
  }
};

// Lets the sockets and the proxy work until a few milliseconds pass without
// anything moving (bounded), as the real timer's 768 ms would.
void Settle(const ChoppingProxy& proxy) {
  for (int window = 0; window < 500; ++window) {
    const long before = proxy.activity;
    QEventLoop loop;
    QTimer::singleShot(3, &loop, &QEventLoop::quit);
    loop.exec();
    if (proxy.activity == before && !proxy.Holding()) return;
  }
}

TEST(LanLoopback, AWholeGameThroughAChoppingProxy) {
  // The host on any free loopback port, never the game's own.
  auto host = std::make_unique<QtMachine>(0);
  host->ui.kindAnswers = {3};
  host->ui.optionAnswers = {GameOptionsChoice{0, 1, false, false}};
  host->ui.nameAnswers = {"Hanna"};
  ASSERT_TRUE(NewGame(host->game));
  host->lan.StartHosting();
  const int hostPort = host->transport.ListeningPort();
  ASSERT_GT(hostPort, 0);
  ASSERT_NE(hostPort, kLanPort);
  ChoppingProxy proxy(static_cast<quint16>(hostPort), 14);

  std::vector<std::unique_ptr<QtMachine>> machines;
  machines.push_back(std::move(host));
  for (const char* name : {"Jonas", "Mira"}) {
    auto j = std::make_unique<QtMachine>(proxy.Port());
    j->ui.kindAnswers = {4};
    j->ui.nameAnswers = {name};
    ASSERT_TRUE(NewGame(j->game));
    j->lan.StartJoining("127.0.0.1");
    machines.push_back(std::move(j));
    // One hello after another, so the seats follow the machines' order.
    const int seats = static_cast<int>(machines.size());
    for (int tick = 0; tick < 200 && machines[0]->lan.RegisteredPlayers() < seats; ++tick) {
      for (auto& m : machines) OnTimerTick(m->game);
      Settle(proxy);
    }
  }
  QtMachine& h = *machines[0];
  ASSERT_EQ(h.lan.RegisteredPlayers(), 3);
  h.ui.nameAnswers = {"2"};
  ASSERT_TRUE(h.lan.OnStartKey());
  Settle(proxy);

  auto allWon = [&] {
    for (auto& m : machines) {
      if (!m->game.state.gameWon || !m->game.actions.Empty() || !m->game.messages.Empty()) {
        return false;
      }
    }
    return true;
  };
  QElapsedTimer clock;
  clock.start();
  while (!allWon() && clock.elapsed() < 240'000) {
    for (auto& m : machines) {
      for (int n = 0; n < 50 && m->human.Act(m->game); ++n) Settle(proxy);
    }
    for (auto& m : machines) OnTimerTick(m->game);
    Settle(proxy);
    for (auto& m : machines) {
      ASSERT_TRUE(m->ui.errors.empty())
          << m->ui.errors.front() << " seat " << m->game.state.ownSeat << " last "
          << m->ui.statusTexts[m->ui.statusTexts.size() - 2];
    }
  }
  ASSERT_TRUE(allWon());
  const SharedBoard board = BoardOf(h.game);
  for (auto& m : machines) {
    EXPECT_TRUE(BoardOf(m->game) == board);
    for (const std::string& text : m->ui.statusTexts) EXPECT_NE(text, "socket receive ERROR");
  }
  // Each joiner drew the chart's lines itself, turn for turn the host's.
  const GameHistory& course = h.game.history;
  ASSERT_FALSE(course.points().empty());
  for (std::size_t j = 1; j < machines.size(); ++j) {
    const GameHistory& joiner = machines[j]->game.history;
    ASSERT_EQ(joiner.points().size(), course.points().size()) << "joiner " << j;
    for (std::size_t i = 0; i < course.points().size(); ++i) {
      const HistoryPoint& want = course.points()[i];
      const HistoryPoint& got = joiner.points()[i];
      ASSERT_EQ(got.player, want.player) << "turn " << want.turn;
      for (int p = 1; p <= kMaxPlayers; ++p) {
        ASSERT_EQ(got.players[p].territories, want.players[p].territories) << "turn " << want.turn;
        ASSERT_EQ(got.players[p].armies, want.players[p].armies) << "turn " << want.turn;
      }
    }
    EXPECT_EQ(joiner.events(), course.events()) << "joiner " << j;
  }
}

// Runs the event loop for about `ms` milliseconds.
void Pump(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

std::unique_ptr<QtMachine> Hosting() {
  auto host = std::make_unique<QtMachine>(0);
  host->ui.kindAnswers = {3};
  host->ui.optionAnswers = {GameOptionsChoice{0, 1, false, false}};
  host->ui.nameAnswers = {"Hanna"};
  EXPECT_TRUE(NewGame(host->game));
  host->lan.StartHosting();
  return host;
}

// Ticks the host and `joiner` until the host has `seats` seated (bounded).
void JoinUntil(QtMachine& host, QtMachine& joiner, int seats) {
  for (int tick = 0; tick < 100 && host.lan.RegisteredPlayers() < seats; ++tick) {
    OnTimerTick(host.game);
    OnTimerTick(joiner.game);
    Pump(5);
  }
}

std::unique_ptr<QtMachine> Joining(int port, const char* name) {
  auto j = std::make_unique<QtMachine>(port);
  j->ui.kindAnswers = {4};
  j->ui.nameAnswers = {name};
  EXPECT_TRUE(NewGame(j->game));
  j->lan.StartJoining("127.0.0.1");
  return j;
}

// Connections that come and go at once, many at a time, leave the lobby as
// open as before: a joiner that comes next is seated and the game starts.
class ConnectBurst : public ::testing::TestWithParam<int> {};

TEST_P(ConnectBurst, LeavesTheLobbyOpenForTheNextJoiner) {
  auto host = Hosting();
  const int port = host->transport.ListeningPort();
  ASSERT_GT(port, 0);
  std::vector<std::unique_ptr<QTcpSocket>> burst;
  for (int i = 0; i < GetParam(); ++i) {
    auto socket = std::make_unique<QTcpSocket>();
    QTcpSocket* raw = socket.get();
    QObject::connect(raw, &QTcpSocket::connected, raw, [raw] { raw->disconnectFromHost(); });
    raw->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    burst.push_back(std::move(socket));
  }
  Pump(300);
  auto joiner = Joining(port, "Jonas");
  JoinUntil(*host, *joiner, 2);
  ASSERT_EQ(host->lan.RegisteredPlayers(), 2);
  EXPECT_EQ(joiner->game.state.ownSeat, 2);
  host->ui.nameAnswers = {"1"};
  ASSERT_TRUE(host->lan.OnStartKey());
  for (int i = 0; i < 100 && joiner->game.state.setupRound == 0; ++i) Pump(5);
  EXPECT_EQ(joiner->game.state.setupRound, 1);
  EXPECT_EQ(BoardOf(joiner->game), BoardOf(host->game));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConnectBurst, ::testing::Values(10, 50, 200));

// A peer that said hello and then sends bytes that are no message goes
// alone; the joiners before and after it stay seated and play.
TEST(LanLoopback, GarbageAfterAHelloLeavesTheOthersSeated) {
  auto host = Hosting();
  const int port = host->transport.ListeningPort();
  auto jonas = Joining(port, "Jonas");
  JoinUntil(*host, *jonas, 2);
  QTcpSocket bad;
  bad.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  ASSERT_TRUE(bad.waitForConnected(5000));
  bad.write(QByteArray::fromStdString(*FrameMessage(BuildHelloMessage("Bad"))));
  for (int i = 0; i < 100 && host->lan.RegisteredPlayers() < 3; ++i) Pump(5);
  ASSERT_EQ(host->lan.RegisteredPlayers(), 3);
  auto mira = Joining(port, "Mira");
  JoinUntil(*host, *mira, 4);
  ASSERT_EQ(host->lan.RegisteredPlayers(), 4);
  ASSERT_EQ(mira->game.state.ownSeat, 4);

  bad.write("zz99 this is no message at all");
  for (int i = 0; i < 100 && host->lan.RegisteredPlayers() > 3; ++i) Pump(5);
  Pump(50);
  EXPECT_EQ(host->lan.RegisteredPlayers(), 3);
  EXPECT_EQ(host->game.state.playerNames[3], "Mira");
  EXPECT_EQ(jonas->game.state.ownSeat, 2);
  EXPECT_EQ(mira->game.state.ownSeat, 3);
  EXPECT_EQ(mira->game.state.playerNames[2], "Jonas");
  EXPECT_TRUE(jonas->lan.Connected());
  EXPECT_TRUE(mira->lan.Connected());

  host->ui.nameAnswers = {"1"};
  ASSERT_TRUE(host->lan.OnStartKey());
  for (int i = 0;
       i < 100 && (jonas->game.state.setupRound == 0 || mira->game.state.setupRound == 0); ++i) {
    Pump(5);
  }
  EXPECT_EQ(BoardOf(jonas->game), BoardOf(host->game));
  EXPECT_EQ(BoardOf(mira->game), BoardOf(host->game));
  EXPECT_EQ(mira->game.state.playerCount, 4);
}

// A peer that reads nothing more cannot make the sender hold without end
// what it sends: past a bound the sends fail.
TEST(QtLanTransport, WhatWaitsForASlowPeerIsBounded) {
  struct Waiting : LanEvents {
    int waiting = 0;
    void OnConnectionWaiting() override { ++waiting; }
    void OnReceived(int, std::string_view) override {}
    void OnClosed(int) override {}
  } events;
  QtLanTransport host;
  host.SetEvents(&events);
  ASSERT_TRUE(host.Listen(0));
  QTcpSocket reader;  // never reads
  reader.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(host.ListeningPort()));
  for (int i = 0; i < 200 && events.waiting == 0; ++i) Pump(5);
  ASSERT_TRUE(host.Accept(1));
  const std::string chunk(1 << 20, 'x');
  int sent = 0;
  for (int i = 0; i < 64; ++i) sent += host.Send(1, chunk) ? 1 : 0;
  EXPECT_LT(sent, 64);
  EXPECT_GT(sent, 0);
}

// The search tries each candidate for a bounded time and tells the one
// that listens "9999"; the host closes that connection again.
TEST(HostSearch, TheFirstListeningCandidateIsFoundAndProbed) {
  QtMachine host(0);
  host.game.state.gameKind = GameKind::LanHost;
  host.lan.StartHosting();
  const int port = host.transport.ListeningPort();
  HostSearch search;
  QString found;
  bool none = false;
  QObject::connect(&search, &HostSearch::Found, [&](const QString& h) { found = h; });
  QObject::connect(&search, &HostSearch::NotFound, [&] { none = true; });
  // A candidate that cannot be reached fails and the next is tried. The
  // empty name fails at once, without asking a name server, so the test
  // sends nothing off this machine.
  search.Start({"", "127.0.0.1", "127.0.0.2"}, port, 1000);
  QElapsedTimer clock;
  clock.start();
  while (found.isEmpty() && !none && clock.elapsed() < 10'000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  EXPECT_EQ(found, "127.0.0.1");
  for (int i = 0; i < 50 && host.game.state.joinerCount != 0; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  EXPECT_EQ(host.game.state.joinerCount, 0);  // the probe's slot is free again
  EXPECT_EQ(host.lan.RegisteredPlayers(), 1);

  search.Start({}, port, 1000);
  EXPECT_TRUE(none);
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
