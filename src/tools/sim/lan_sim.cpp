// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/lan_sim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/net/lan_conversation.h"
#include "core/net/state_snapshot.h"
#include "core/turns/new_game.h"
#include "core/turns/timer_tick.h"
#include "qt/net/qt_lan_transport.h"
#include "tools/sim/scripted_human.h"
#include "tools/sim/seed_clock.h"
#include "tools/sim/sim_ui.h"

namespace korvane {

namespace {

// Plays whole network games on one computer, with the host in this process and each joiner in a
// child process of the same program, and checks that all end with the same board. RunLanSim parses
// the options and splits by role. PlayOneGame starts the joiners one at a time, steps its Seat
// until the game ends, then compares their output with its own result; RunJoiner plays the other
// side and prints that line. Both alternate Step with Pump, without which Qt would deliver no
// network events.
constexpr int kTickMs = 3;  // the game's 768 ms, sped up
// A joiner outlives the host's limit by this much, so it is the host that
// stops an overlong game and says so, not a joiner walking away from it.
constexpr qint64 kJoinerGraceMs = 60'000;

// A joiner gets its copy through the command line PlayOneGame builds, so an option that affects
// play must be passed on there too. Zero joiners means the option was not given, which is refused.
struct LanOptions {
  int joiners = 0;
  int port = 0;  // 0: any free port
  std::string map = "world";
  long games = 1;
  long long seed = 1;
  qint64 limitMs = 150'000;  // a game that takes longer is unfinished
  bool joiner = false;       // this process is one of the joiners
  int index = 0;             // which joiner, 1..K
};

// The window of one LAN process: it answers New Game for its role and the
// computer-players question, and leaves the army counts to its player.
class LanSimUi final : public SimUi {
 public:
  LanSimUi(const Game& game, bool host, int mapChoice, int computers, ScriptedHuman& player)
      : SimUi(game, mapChoice, false),
        host_(host),
        map_(mapChoice),
        computers_(computers),
        player_(player) {}
  // Holds error and game-end texts alike. Any entry keeps the host's game from counting as
  // finished and makes a joiner report "error".
  std::vector<std::string> errors;

  void ShowError(const std::string& text) override { errors.push_back(text); }
  void ShowGameEnd(const std::string& text) override { errors.push_back(text); }
  std::optional<int> AskGameKind(int) override { return host_ ? 3 : 4; }
  std::optional<GameOptionsChoice> AskGameOptions(const GameOptionsChoice&, bool) override {
    return GameOptionsChoice{map_, 1, false, false};
  }
  std::optional<std::string> AskName(const std::string& prompt) override {
    // The computers question is told apart by its exact text; every other prompt is answered as a
    // request for a name.
    if (prompt == lan_text::kComputersQuestion) return std::to_string(computers_);
    return host_ ? std::string("Host") : std::string("Joiner");
  }
  std::optional<std::string> AskArmyChoice(const std::vector<std::string>& entries) override {
    return player_.AnswerArmies(entries);
  }

 private:
  bool host_;
  int map_;
  int computers_;
  ScriptedHuman& player_;
};

// One machine of the game in this process.
struct Seat {
  // The order of the members matters: ui refers to player and game, and lan to game and transport,
  // so those are built before them and destroyed after them.
  ScriptedHuman player;
  Game game;
  LanSimUi ui;
  SeededRandom random;
  SeedClock clock;
  QtLanTransport transport;
  LanConversation lan;
  // Computer players take the seats the people leave: kMaxSeats less the host and the joiners.
  Seat(bool host, const LanOptions& o, long long seed, int port)
      : ui(game, host, o.map == "europe" ? 1 : 0, kMaxSeats - 1 - o.joiners, player),
        random(static_cast<std::uint32_t>(seed)),
        clock(seed),
        lan(game, transport, port) {
    // The game and the transport now hold pointers into this Seat, so it must stay where it was
    // built and not be copied or moved.
    game.ui = &ui;
    game.random = &random;
    game.clock = &clock;
    transport.SetEvents(&lan);
    game.state.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
    ResetGame(game);
    NewGame(game);
  }
  // A won game is done only when its queued actions and messages have drained. A lost or ended
  // connection also counts as done, so callers need Winner to tell whether the game was really
  // won.
  bool Done() const {
    return lan.Ended() || !lan.Connected() ||
           (game.state.gameWon && game.actions.Empty() && game.messages.Empty());
  }
  // One step: the player's clicks, then one tick.
  void Step() {
    // Stops at the first Act that returns false. The cap of 50 makes sure the tick is reached even
    // if the player still has something to do.
    for (int n = 0; n < 50 && player.Act(game); ++n) {
    }
    OnTimerTick(game);
  }
  // Returns 0 unless the game is won and one player owns every territory.
  int Winner() const {
    const GameState& s = game.state;
    for (int p = 1; p <= s.playerCount; ++p) {
      if (s.gameWon && s.players[p].territoryCountOwned == s.territoryCount) return p;
    }
    return 0;
  }
  // The board every machine must share, as one line.
  std::string Board() const {
    const std::string snap = BuildSnapshot(game, {});
    // Leaves out the snapshot's first character and everything from kAttackMode on: were that 100,
    // characters 1 to 99 would be compared.
    return snap.substr(1, snapshot_layout::kAttackMode - 1);
  }
};

// Runs a local event loop for about ms milliseconds. Nothing else here runs one, so sockets and
// child processes are served during these waits.
void Pump(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

int RunJoiner(const LanOptions& o) {
  // Gives each joiner its own random sequence: game seed 7 and joiner 2 make 72. With an index of
  // at most 4, joiners of neighbouring seeds do not collide.
  Seat seat(false, o, o.seed * 10 + o.index, o.port);
  seat.lan.StartJoining("127.0.0.1");
  QElapsedTimer clock;
  clock.start();
  while (!seat.Done() && clock.elapsed() < o.limitMs + kJoinerGraceMs) {
    seat.Step();
    Pump(kTickMs);
  }
  // Standard output carries this line alone, because the host compares all of it; details of an
  // error go to stderr.
  std::printf("result %d %s %s\n", seat.Winner(), seat.Board().c_str(),
              seat.ui.errors.empty() ? "-" : "error");
  if (!seat.ui.errors.empty())
    std::fprintf(stderr, "joiner %d: %s\n", o.index, seat.ui.errors[0].c_str());
  std::fflush(stdout);
  return 0;
}

// The defaults describe a failed game, so an early return from PlayOneGame counts as unfinished.
struct HostResult {
  bool finished = false;
  bool agree = false;
  int winner = 0;
  int turns = 0;
  bool timeLimit = false;  // stopped by the runner, not by the game
};

HostResult PlayOneGame(const LanOptions& o, long long seed, const QString& program) {
  HostResult r;
  Seat host(true, o, seed, o.port);
  host.lan.StartHosting();
  // With port 0 the system picks one, so the joiners are given the port actually in use, not the
  // option.
  const int port = host.transport.ListeningPort();
  if (port == 0) {
    std::fprintf(stderr, "korvane-sim: cannot listen on port %d\n", o.port);
    return r;
  }
  std::vector<std::unique_ptr<QProcess>> joiners;
  for (int k = 1; k <= o.joiners; ++k) {
    auto p = std::make_unique<QProcess>();
    // Joiners' error messages go straight to this process's stderr, while their standard output
    // stays readable for the comparison.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(program,
             {"--lan-role", QString::number(k), "--lan-joiners", QString::number(o.joiners),
              "--port", QString::number(port), "--seed", QString::number(seed), "--map",
              QString::fromStdString(o.map), "--time-limit", QString::number(o.limitMs / 1000)});
    joiners.push_back(std::move(p));
    // One hello after another, so the seats follow the joiners' order.
    QElapsedTimer wait;
    wait.start();
    // The host itself counts as registered, so joiner 1 is awaited until the count is 2. Stepping
    // meanwhile lets the host answer the hello; after 20 seconds the loop gives up.
    while (host.lan.RegisteredPlayers() < k + 1 && wait.elapsed() < 20'000) {
      host.Step();
      Pump(kTickMs);
    }
  }
  if (host.lan.RegisteredPlayers() != o.joiners + 1 || !host.lan.OnStartKey()) return r;

  QElapsedTimer clock;
  clock.start();
  while (!host.Done() && clock.elapsed() < o.limitMs) {
    host.Step();
    Pump(kTickMs);
  }
  r.winner = host.Winner();
  for (int p = 1; p <= kMaxSeats; ++p) r.turns += host.game.state.turnsTaken[p];
  if (!host.Done()) {
    // Our own limit, no fault of the network: the joiners are stopped here
    // before they could report the host gone.
    r.timeLimit = true;
    std::fprintf(stderr, "host: time limit of %lld s reached after %d turns, game unfinished\n",
                 static_cast<long long>(o.limitMs / 1000), r.turns);
    for (auto& p : joiners) {
      p->kill();
      p->waitForFinished(5'000);
    }
    return r;
  }
  r.finished = r.winner != 0 && host.ui.errors.empty();
  if (!host.ui.errors.empty()) std::fprintf(stderr, "host: %s\n", host.ui.errors[0].c_str());
  if (!r.finished && !host.lan.Connected()) std::fprintf(stderr, "host: a joiner left\n");
  // The joiners still need the host's last messages: keep it answering.
  r.agree = r.finished;
  // The closing "-" is what a joiner prints when it met no errors, so a joiner with an error never
  // matches.
  const std::string expected = "result " + std::to_string(r.winner) + " " + host.Board() + " -";
  for (auto& p : joiners) {
    // The clock has run since the start of play, so all joiners share one deadline, 20 seconds
    // past the game's limit.
    while (p->state() != QProcess::NotRunning && clock.elapsed() < o.limitMs + 20'000) {
      Pump(kTickMs);
      host.Step();
    }
    if (p->state() != QProcess::NotRunning) p->kill();
    p->waitForFinished(5'000);
    const std::string out = p->readAllStandardOutput().trimmed().toStdString();
    if (out != expected) r.agree = false;
  }
  return r;
}

// Accepts only a whole decimal number within the bounds and leaves out untouched otherwise. "12x"
// fails because parsing stops at the x, empty text because nothing is parsed. An overflow is
// clamped by strtoll to the end of its range, which the callers' bounds reject.
bool Number(const char* text, long long& out, long long least, long long most) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < least || v > most) return false;
  out = v;
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: korvane-sim --lan-joiners K [--port P] [--map world|europe] [--games N] "
               "[--seed S] [--time-limit SECONDS]\n");
  return 2;
}

}  // namespace

int RunLanSim(int argc, char** argv) {
  LanOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long v = 0;
    const bool value = i + 1 < argc;
    // The value is consumed only once the name matches. If it is then out of range, arg fits no
    // later branch and the chain ends in Usage.
    if (arg == "--lan-joiners" && value && Number(argv[++i], v, 1, 4)) {
      o.joiners = static_cast<int>(v);
    } else if (arg == "--port" && value && Number(argv[++i], v, 0, 65535)) {
      o.port = static_cast<int>(v);
    } else if (arg == "--games" && value && Number(argv[++i], v, 1, 1'000'000)) {
      o.games = static_cast<long>(v);
    } else if (arg == "--seed" && value && Number(argv[++i], v, 0, 1'000'000'000)) {
      o.seed = v;
    } else if (arg == "--time-limit" && value && Number(argv[++i], v, 1, 86'400)) {
      o.limitMs = v * 1000;
    } else if (arg == "--map" && value) {
      o.map = argv[++i];
      if (o.map != "world" && o.map != "europe") return Usage();
    } else if (arg == "--lan-role" && value && Number(argv[++i], v, 1, 4)) {
      o.joiner = true;
      o.index = static_cast<int>(v);
    } else {
      return Usage();
    }
  }
  if (o.joiners == 0) return Usage();
  QCoreApplication app(argc, argv);
  if (o.joiner) return RunJoiner(o);

  long finished = 0, unfinished = 0, disagreements = 0;
  const QString program = QCoreApplication::applicationFilePath();
  for (long i = 0; i < o.games; ++i) {
    // Each game has its own seed, so one can be replayed alone: game 5 of a run from seed 1 is
    // --seed 6 --games 1.
    const long long seed = o.seed + i;
    const HostResult r = PlayOneGame(o, seed, program);
    r.finished ? ++finished : ++unfinished;
    // An unfinished game is not also counted as a disagreement.
    if (r.finished && !r.agree) ++disagreements;
    std::printf("game %ld seed %lld map %s winner %d turns %d processes %d agree %s%s\n", i, seed,
                o.map.c_str(), r.winner, r.turns, o.joiners + 1, r.agree ? "yes" : "no",
                r.timeLimit ? " stopped time-limit" : "");
    // Output to a pipe or file is buffered in blocks; flushing makes each game's line appear as it
    // ends.
    std::fflush(stdout);
  }
  std::printf("summary games %ld finished %ld unfinished %ld disagreements %ld\n", o.games,
              finished, unfinished, disagreements);
  return unfinished == 0 && disagreements == 0 ? 0 : 1;
}

}  // namespace korvane
