// SPDX-License-Identifier: GPL-3.0-or-later
// How long one Strong computer turn takes on boards of seeded games, per map
// and stage: the turn tries its candidates in playouts, so it costs many
// designed turns.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/ai/self_play.h"
#include "core/ai_strong/strong_turn.h"
#include "core/game.h"

namespace korvane {
namespace {

struct Setup {
  MapId map;
  int players;
};

constexpr Setup kSetups[] = {{MapId::World, 5}, {MapId::Europe, 5}, {MapId::World2, 10}};

// Boards of a designed game at its first turn and after 200 and 600 turns
// (or where it ended).
std::vector<std::unique_ptr<Game>> StageBoards(SeededRandom& random, const Setup& setup,
                                               std::uint32_t seed) {
  auto game = std::make_unique<Game>();
  game->random = &random;
  DealSelfPlayGame(*game, setup.map, setup.players, seed);
  std::vector<std::unique_ptr<Game>> boards;
  int turn = 0;
  for (const int stage : {0, 200, 600}) {
    while (turn < stage && PlaySelfPlayTurn(*game)) ++turn;
    if (game->state.gameWon) break;
    boards.push_back(std::make_unique<Game>(*game));
  }
  return boards;
}

void BM_StrongTurn(benchmark::State& state) {
  SeededRandom random(1);
  const Setup& setup = kSetups[state.range(0)];
  const auto stage = static_cast<std::size_t>(state.range(1));
  std::vector<std::unique_ptr<Game>> boards;
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    auto stages = StageBoards(random, setup, seed);
    if (stage < stages.size()) boards.push_back(std::move(stages[stage]));
  }
  if (boards.empty()) {
    state.SkipWithError("no board at that stage");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Game game = *boards[i++ % boards.size()];
    game.random = &random;
    state.ResumeTiming();
    RunStrongComputerTurn(game);
    benchmark::DoNotOptimize(game.actions.Count());
  }
}
BENCHMARK(BM_StrongTurn)
    ->ArgNames({"map", "stage"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
