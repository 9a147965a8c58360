/*
 * Building a Game loads the World map into it immediately.
 */
#include "aggregate/game.h"

#include "maps/map_selection.h"

namespace korvane {

Game::Game() {
  LoadMap(*this, MapId::World);
}

}  // namespace korvane
