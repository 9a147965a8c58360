// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "qt/render/map_renderer.h"

using namespace korvane;

static void Deal(Game& g, MapId m) {
  LoadMap(g, m);
  g.state.playerCount = 5;
  for (int t = 1; t <= g.state.territoryCount; ++t) {
    g.state.territories[t] = {t % 5 + 1, t};
    g.state.displayTable[t] = g.state.territories[t];
  }
}

// The second argument, where there is one: device pixels a map pixel, in
// per cent (a board of 100, 150 or 200 % times a ratio of 1 or 2).
static void AtScale(MapRenderer& r, const benchmark::State& st) {
  r.options.deviceRatio = st.range(1) / 100.0;
}

static void BM_FullRebuild(benchmark::State& st) {
  Game g;
  Deal(g, static_cast<MapId>(st.range(0)));
  MapRenderer r;
  AtScale(r, st);
  for (auto _ : st) {
    r.Rebuild(g);
    benchmark::DoNotOptimize(r.image().constBits());
  }
}
BENCHMARK(BM_FullRebuild)
    ->ArgsProduct({{0, 1, 2}, {100, 150, 200, 300}})
    ->Unit(benchmark::kMillisecond);

// A rebuild that reads its pictures again: the layout changes every time.
static void BM_RebuildOtherLayout(benchmark::State& st) {
  Game g;
  Deal(g, static_cast<MapId>(st.range(0)));
  MapRenderer r;
  for (auto _ : st) {
    r.options.layout =
        r.options.layout == ScreenLayout::Large ? ScreenLayout::Small : ScreenLayout::Large;
    r.Rebuild(g);
    benchmark::DoNotOptimize(r.image().constBits());
  }
}
BENCHMARK(BM_RebuildOtherLayout)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The first image of a start: the pictures read and decoded, then composed.
static void BM_FirstImage(benchmark::State& st) {
  Game g;
  Deal(g, static_cast<MapId>(st.range(0)));
  for (auto _ : st) {
    MapRenderer r;
    AtScale(r, st);
    r.Rebuild(g);
    benchmark::DoNotOptimize(r.image().constBits());
  }
}
BENCHMARK(BM_FirstImage)->ArgsProduct({{0, 1, 2}, {100, 200}})->Unit(benchmark::kMillisecond);

static void BM_OneLabel(benchmark::State& st) {
  Game g;
  Deal(g, static_cast<MapId>(st.range(0)));
  MapRenderer r;
  AtScale(r, st);
  r.Rebuild(g);
  int owner = 1;
  for (auto _ : st) {
    owner = owner % 5 + 1;
    r.DrawLabel(g, 5, 123, owner, false);
  }
}
BENCHMARK(BM_OneLabel)
    ->ArgsProduct({{0, 1, 2}, {100, 150, 200, 300}})
    ->Unit(benchmark::kMicrosecond);
