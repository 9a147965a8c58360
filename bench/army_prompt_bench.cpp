// SPDX-License-Identifier: GPL-3.0-or-later
// How long the army list takes to build, and how much text it holds, for
// counts from a fresh board to the largest stack a saved game can carry.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "core/playback/army_prompt.h"

namespace korvane {
namespace {

void BM_ArmyChoices(benchmark::State& state) {
  const int top = static_cast<int>(state.range(0));
  std::size_t entries = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<std::string> list = ArmyChoices(false, 0, top);
    benchmark::DoNotOptimize(list.data());
    entries = list.size();
    bytes = 0;
    // The vector's slots, and the text of any entry too long to live in its
    // slot.
    bytes = list.capacity() * sizeof(std::string);
    for (const std::string& entry : list) {
      if (entry.capacity() > std::string().capacity()) bytes += entry.capacity() + 1;
    }
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_ArmyChoices)
    ->Arg(40)
    ->Arg(1000)
    ->Arg(100'000)
    ->Arg(20'000'000)
    ->Arg(INT_MAX)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
