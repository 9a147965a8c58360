// SPDX-License-Identifier: GPL-3.0-or-later
// korvane-sim: plays computers-only games headless, checks the board's
// bookkeeping after every turn and reports one line per game.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/ai/self_play.h"
#include "core/ai_strong/strong_state.h"
#include "core/game.h"
#include "core/rules/invariants.h"
#include "core/state/attack_margins.h"
#include "tools/sim/seed_clock.h"
#include "tools/sim/sim_ui.h"
#ifdef KORVANE_LAN_SIM
#include "tools/sim/lan_sim.h"
#endif
#include "core/turns/new_game.h"
#include "core/turns/timer_tick.h"

using namespace korvane;

namespace {

struct Options {
  std::string map = "world";
  long games = 1;
  long long seed = 1;
  // Long enough for ordinary long games (a finished World 2 game takes about
  // 6,300 turns); a game still going at the limit is reported unfinished.
  long maxTurns = 40000;
  bool transcript = false;
  bool signature = false;
  // As designed, computers-only games play one for one; the runner can
  // play the dice too.
  AttackMode attack = AttackMode::OneForOne;
  // Seats played by the Strong computer; with rotate, game i moves each of
  // them i seats on among the computers, so every seat takes its turn.
  std::vector<int> strongSeats;
  bool rotate = false;
};

constexpr const char* kUsage =
    "usage: korvane-sim [--map world|europe|world2] [--games N] [--seed S] "
    "[--max-turns T] [--attack dice|one-for-one] [--transcript]\n"
    "                   [--strong SEATS [--rotate]]\n"
    "       korvane-sim --signature\n"
#ifdef KORVANE_LAN_SIM
    "       korvane-sim --lan-joiners K [--port P] [--map world|europe] [--games N] "
    "[--seed S] [--time-limit SECONDS]\n"
#endif
    ;

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

const char* AttackName(AttackMode mode) {
  return mode == AttackMode::DiceLike ? "dice" : "one-for-one";
}

bool ParseNumber(const char* text, long long& out, long long least) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || value < least) return false;
  out = value;
  return true;
}

int MapChoice(const std::string& map) {
  if (map == "world") return 0;
  if (map == "europe") return 1;
  if (map == "world2") return 2;
  return -1;
}

int TurnsPlayed(const GameState& s) {
  int n = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) n += s.turnsTaken[p];
  return n;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// The behaviour signature: a fixed set of games over every map, both attack
// modes and capitals on and off, each bounded so the whole run takes seconds.
// The hash covers every entry the computers recorded, so any change of a
// decision changes it.
constexpr int kSignatureTurns = 3000;

std::uint64_t Signature() {
  std::uint64_t hash = kActionHashStart;
  std::uint32_t seed = 1;
  for (const MapId map : {MapId::World, MapId::Europe, MapId::World2}) {
    for (const AttackMode attack : {AttackMode::DiceLike, AttackMode::OneForOne}) {
      for (const bool capitals : {false, true}) {
        Game game;
        SimUi ui(game, static_cast<int>(map), false);
        SeededRandom random(seed);
        SeedClock clock(seed);
        game.ui = &ui;
        game.random = &random;
        game.clock = &clock;
        DealSelfPlayGame(game, map, map == MapId::World2 ? 10 : 5, seed, capitals);
        game.state.attackMode = attack;
        game.state.computerAttackMargin = ComputerAttackMargin(attack);
        for (int turn = 0; turn < kSignatureTurns && PlaySelfPlayTurn(game, &hash); ++turn) {
        }
        ++seed;
      }
    }
  }
  return hash;
}

// What one game came to, for its report line and the summary.
struct GameResult {
  int winner = 0;  // 0: still going at the turn limit
  int turns = 0;
  double maxTurnMs = 0.0;
  long violations = 0;
  AttackMode attack = AttackMode::OneForOne;  // as the game played it
  bool strongWinner = false;
};

// A comma-separated list of seats 2..kMaxPlayers (seat 1 is the absent
// human of a computers-only game).
bool ParseSeats(const std::string& text, std::vector<int>& seats) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    long long seat = 0;
    if (!ParseNumber(text.substr(start, comma - start).c_str(), seat, 2) || seat > kMaxPlayers) {
      return false;
    }
    seats.push_back(static_cast<int>(seat));
    start = comma + 1;
  }
  return !seats.empty();
}

// Reads the command line into options; false on anything it does not know.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long value = 0;
    const bool hasValue = i + 1 < argc;
    if (arg == "--signature") {
      options.signature = true;
    } else if (arg == "--transcript") {
      options.transcript = true;
    } else if (arg == "--map" && hasValue) {
      options.map = argv[++i];
      if (MapChoice(options.map) < 0) return false;
    } else if (arg == "--games" && hasValue && ParseNumber(argv[++i], value, 1)) {
      options.games = static_cast<long>(value);
    } else if (arg == "--seed" && hasValue && ParseNumber(argv[++i], value, 0)) {
      options.seed = value;
    } else if (arg == "--max-turns" && hasValue && ParseNumber(argv[++i], value, 1)) {
      options.maxTurns = static_cast<long>(value);
    } else if (arg == "--strong" && hasValue) {
      if (!ParseSeats(argv[++i], options.strongSeats)) return false;
    } else if (arg == "--rotate") {
      options.rotate = true;
    } else if (arg == "--attack" && hasValue) {
      const std::string mode = argv[++i];
      if (mode == "dice") {
        options.attack = AttackMode::DiceLike;
      } else if (mode == "one-for-one") {
        options.attack = AttackMode::OneForOne;
      } else {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

// The 95 % Wilson interval of a rate of `wins` in `n`.
void WilsonInterval(long wins, long n, double& low, double& high) {
  constexpr double z = 1.959964;
  const double nn = static_cast<double>(n);
  const double p = static_cast<double>(wins) / nn;
  const double centre = (p + z * z / (2 * nn)) / (1 + z * z / nn);
  const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
  low = centre - half;
  high = centre + half;
}

int WinnerOf(const GameState& s) {
  if (!s.gameWon) return 0;
  for (int p = 1; p <= s.playerCount; ++p) {
    if (s.players[p].territoryCountOwned == s.territoryCount) return p;
  }
  return 0;
}

// Game `index` of the run, through the real lifecycle, tick by tick; every
// turn's time goes into turnMs and its bookkeeping is checked.
GameResult PlayGame(const Options& options, long index, std::vector<double>& turnMs,
                    std::vector<double>& strongMs) {
  const long long seed = options.seed + index;
  Game game;
  SimUi ui(game, MapChoice(options.map), options.transcript);
  SeededRandom random(static_cast<std::uint32_t>(seed));
  SeedClock clock(seed);
  game.ui = &ui;
  game.random = &random;
  game.clock = &clock;
  game.state.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
  ResetGame(game);
  if (options.transcript) std::printf("game %ld\n", index);
  NewGame(game);
  // Before the first tick: the deal and the placement to come know nothing
  // of the attack mode, the attacks all of it.
  game.state.attackMode = options.attack;
  game.state.computerAttackMargin = ComputerAttackMargin(options.attack);
  GameState& s = game.state;
  game.strong.seats.fill(false);
  const int computers = s.playerCount - 1;
  for (const int seat : options.strongSeats) {
    if (seat > s.playerCount) continue;
    const int shift = options.rotate ? static_cast<int>(index % computers) : 0;
    game.strong.seats[static_cast<std::size_t>(2 + (seat - 2 + shift) % computers)] = true;
  }

  GameResult result;
  while (!game.state.gameOver && result.turns < options.maxTurns) {
    const int before = TurnsPlayed(game.state);
    const bool wonBefore = game.state.gameWon;
    const int mover = game.state.currentPlayer;
    const auto start = std::chrono::steady_clock::now();
    OnTimerTick(game);
    const auto stop = std::chrono::steady_clock::now();
    // The winning turn ends the game before it is counted in turnsTaken.
    const bool turnPlayed = TurnsPlayed(game.state) != before || (!wonBefore && game.state.gameWon);
    if (!turnPlayed) continue;
    ++result.turns;
    const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
    turnMs.push_back(ms);
    if (mover >= 1 && mover <= kMaxPlayers && game.strong.seats[static_cast<std::size_t>(mover)]) {
      strongMs.push_back(ms);
    }
    result.maxTurnMs = std::max(result.maxTurnMs, ms);
    for (const std::string& violation : InvariantViolations(game)) {
      ++result.violations;
      std::fprintf(stderr, "game %ld turn %d: %s\n", index, result.turns, violation.c_str());
    }
    if (game.state.gameWon) {
      // Let the end of the game play out.
      while (!game.state.gameOver) OnTimerTick(game);
    }
  }
  result.winner = WinnerOf(game.state);
  result.attack = game.state.attackMode;
  result.strongWinner =
      result.winner != 0 && game.strong.seats[static_cast<std::size_t>(result.winner)];
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
#ifdef KORVANE_LAN_SIM
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--lan-joiners") == 0) return RunLanSim(argc, argv);
  }
#endif
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();

  if (options.signature) {
    if (argc != 2) return Usage();  // the set of games is fixed, its attack modes too
    std::printf("signature %016llx\n", static_cast<unsigned long long>(Signature()));
    return 0;
  }

  std::vector<double> turnMs, strongMs;
  double overallMax = 0.0;
  long finished = 0, unfinished = 0, violations = 0, strongWins = 0, normalWins = 0;
  for (long i = 0; i < options.games; ++i) {
    const GameResult result = PlayGame(options, i, turnMs, strongMs);
    result.winner != 0 ? ++finished : ++unfinished;
    violations += result.violations;
    if (result.winner != 0) result.strongWinner ? ++strongWins : ++normalWins;
    overallMax = std::max(overallMax, result.maxTurnMs);
    std::printf("game %ld seed %lld map %s attack %s winner %d turns %d max-turn-ms %.3f\n", i,
                options.seed + i, options.map.c_str(), AttackName(result.attack), result.winner,
                result.turns, result.maxTurnMs);
    std::fflush(stdout);
  }
  std::printf(
      "summary games %ld finished %ld unfinished %ld violations %ld median-turn-ms %.3f "
      "p99-turn-ms %.3f max-turn-ms %.3f\n",
      options.games, finished, unfinished, violations, Percentile(turnMs, 0.5),
      Percentile(turnMs, 0.99), overallMax);
  if (!options.strongSeats.empty()) {
    double low = 0, high = 0;
    WilsonInterval(strongWins, options.games, low, high);
    std::printf(
        "summary strong-seats %zu strong-wins %ld normal-wins %ld strong-rate %.3f ci95 %.3f %.3f "
        "strong-median-turn-ms %.3f strong-max-turn-ms %.3f\n",
        options.strongSeats.size(), strongWins, normalWins,
        static_cast<double>(strongWins) / static_cast<double>(options.games), low, high,
        Percentile(strongMs, 0.5), Percentile(strongMs, 1.0));
  }
  // Endless games are the computer player's own behaviour, not a fault.
  return violations == 0 ? 0 : 1;
}
