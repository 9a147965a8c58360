// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/maps/map_selection.h"

namespace korvane {

Game::Game() {
  LoadMap(*this, MapId::World);
}

}  // namespace korvane
