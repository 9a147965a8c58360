#pragma once

#include "game/game_state.h"
#include "maps/live_map.h"

namespace korvane {

// Everything of one game: its state and the live tables of its map. Rules
// take the Game they work on, so two games can run side by side (a LAN host
// and a joiner in one test). The playback queues, the computer player's
// working state and the services join it with the rules that use them.
struct Game {
  GameState state;
  LiveMap map;

  // A game as the program starts: the World map selected, no game loaded.
  Game();
};

}  // namespace korvane
