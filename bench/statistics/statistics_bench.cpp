// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window on World 2 with ten players: its update at a turn
// end and its opening, and the core's recording of a turn end.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "qt/dialogs/statistics_window.h"

using namespace korvane;

namespace {

// World 2 dealt round ten players, `turns` turn ends recorded.
void Deal(Game& g, int turns) {
  SelectMap(g, MapId::World2);
  GameState& s = g.state;
  s.playerCount = 10;
  s.gameKind = GameKind::SinglePlayer;
  for (int t = 1; t <= s.territoryCount; ++t) s.territories[t] = {(t - 1) % 10 + 1, 3};
  g.history.Reset(s, 1);
  for (int turn = 0; turn < turns; ++turn) {
    const int t = turn % s.territoryCount + 1;
    s.territories[t] = {turn % 10 + 1, 2 + turn % 7};
    g.history.RecordTurnEnd(s, turn % 10 + 1, 0, 0);
  }
}

void BM_RecordTurnEnd(benchmark::State& st) {
  Game g;
  Deal(g, 0);
  int player = 0;
  for (auto _ : st) {
    player = player % 10 + 1;
    g.history.RecordTurnEnd(g.state, player, 0, 0);
  }
}
BENCHMARK(BM_RecordTurnEnd)->Unit(benchmark::kMicrosecond);

// One more turn end drawn into a window that shows the rest; painted too
// when the second argument is 1.
void BM_UpdateAtTurnEnd(benchmark::State& st) {
  Game g;
  Deal(g, static_cast<int>(st.range(0)));
  dialogs::StatisticsWindow w(g, nullptr);
  w.show();
  w.Refresh();
  int player = 0;
  for (auto _ : st) {
    player = player % 10 + 1;
    g.history.RecordTurnEnd(g.state, player, 0, 0);
    w.Refresh();
    if (st.range(1) == 1) w.repaint();
  }
}
BENCHMARK(BM_UpdateAtTurnEnd)
    ->Args({100, 0})
    ->Args({1900, 0})
    ->Args({100, 1})
    ->Args({1900, 1})
    ->Unit(benchmark::kMillisecond);

// Opening: the window made, filled from a long history and painted.
void BM_Open(benchmark::State& st) {
  Game g;
  Deal(g, static_cast<int>(st.range(0)));
  for (auto _ : st) {
    dialogs::StatisticsWindow w(g, nullptr);
    w.Refresh();
    w.show();
    w.repaint();
  }
}
BENCHMARK(BM_Open)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
