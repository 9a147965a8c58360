// SPDX-License-Identifier: GPL-3.0-or-later
// How long one computer turn takes on boards of seeded games, per map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/ai/computer_turn.h"
#include "core/ai/self_play.h"
#include "core/game.h"
#include "core/maps/map_selection.h"

namespace korvane {
namespace {

// Times computer turns in two ways: singly on copies of prepared boards, and turn by turn through
// whole games. NewGame deals the seeded games for both, and StageBoards plays one forward and
// copies it at three points. The games hold a plain pointer to the generator in Services, so that
// object must outlive them.
struct Services {
  SeededRandom random{1};
};

struct Setup {
  MapId map;
  int players;
};

// The first argument of both benchmarks indexes this table, so their ranges 0 to 2 must match its
// length.
constexpr Setup kSetups[] = {{MapId::World, 5}, {MapId::Europe, 5}, {MapId::World2, 10}};

std::unique_ptr<Game> NewGame(Services& services, const Setup& setup, std::uint32_t seed) {
  auto game = std::make_unique<Game>();
  game->random = &services.random;
  DealSelfPlayGame(*game, setup.map, setup.players, seed);
  return game;
}

// Boards taken from a played game at its first turn and at a third and two
// thirds of its length.
std::vector<std::unique_ptr<Game>> StageBoards(Services& services, const Setup& setup,
                                               std::uint32_t seed) {
  auto probe = NewGame(services, setup, seed);
  int length = 0;
  while (length < 3000 && PlaySelfPlayTurn(*probe)) ++length;
  std::vector<std::unique_ptr<Game>> boards;
  auto game = NewGame(services, setup, seed);
  const int stages[] = {0, length / 3, 2 * length / 3};
  int turn = 0;
  // The turn count carries over, so a length of 100 gives copies at turns 0, 33 and 66. A board is
  // pushed even if the game ends early, which keeps all three indices valid for the caller.
  for (int stage : stages) {
    while (turn < stage && PlaySelfPlayTurn(*game)) ++turn;
    boards.push_back(std::make_unique<Game>(*game));
  }
  return boards;
}

void BM_ComputerTurn(benchmark::State& state) {
  Services services;
  const Setup& setup = kSetups[state.range(0)];
  const int stage = static_cast<int>(state.range(1));
  std::vector<std::unique_ptr<Game>> boards;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    auto stages = StageBoards(services, setup, seed);
    boards.push_back(std::move(stages[static_cast<std::size_t>(stage)]));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A turn changes its board, so each iteration takes a fresh copy while the clock is paused.
    Game game = *boards[i++ % boards.size()];
    game.random = &services.random;
    state.ResumeTiming();
    RunComputerTurn(game);
    benchmark::DoNotOptimize(game.actions.Count());
  }
}
BENCHMARK(BM_ComputerTurn)
    ->ArgNames({"map", "stage"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// Every turn of whole games: the median and the slowest turn.
void BM_WholeGames(benchmark::State& state) {
  Services services;
  const Setup& setup = kSetups[state.range(0)];
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      auto game = NewGame(services, setup, seed);
      for (int turn = 0; turn < 3000; ++turn) {
        const auto start = std::chrono::steady_clock::now();
        const bool goingOn = PlaySelfPlayTurn(*game);
        const auto stop = std::chrono::steady_clock::now();
        // The call that returns false is timed too, so there is at least one sample for the
        // indexing below.
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        if (!goingOn) break;
      }
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["turns"] = static_cast<double>(times.size());
  // For 1000 samples these two read sorted indices 500 and 990.
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["max_ms"] = times.back();
}
BENCHMARK(BM_WholeGames)
    ->ArgName("map")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
