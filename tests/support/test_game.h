// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <utility>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/turns/timer_tick.h"
#include "support/fake_services.h"
#include "support/fake_ui.h"

namespace korvane {

// A game wired to fake services, on a chosen map.
struct TestGame {
  FakeUi ui;
  ScriptedRandom random;
  FakeClock clock;
  Game game;
  GameState& state = game.state;

  explicit TestGame(MapId map = MapId::World) {
    game.ui = &ui;
    game.random = &random;
    game.clock = &clock;
    SelectMap(game, map);
  }

  // Every territory to `owner` with one army, then the listed territories as
  // given ({territory, {owner, armies}}); fresh player records to match.
  void Board(int players, int owner,
             std::initializer_list<std::pair<int, TerritoryState>> territories = {});

  // Fresh player records for the board as it stands.
  void Recount(int players);

  // Ticks until both queues have played out (bounded, so a fault cannot hang).
  int PlayOut(int maxTicks = 10000) {
    int ticks = 0;
    while ((!game.actions.Empty() || !game.messages.Empty()) && ticks < maxTicks) {
      OnTimerTick(game);
      ++ticks;
    }
    return ticks;
  }
};

}  // namespace korvane
