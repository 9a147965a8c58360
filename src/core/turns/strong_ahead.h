// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/ai_strong/strong_state.h"

namespace korvane {

struct Game;

// A Strong computer's turn can take longer than a frame. The window works
// the computers' turns of the next tick out ahead, on a copy of the game and
// off its own thread, when this says a Strong seat may move in that tick:
// the tick is a local game's computers' turns, with a Strong seat still in.
bool StrongTurnsDue(const Game& game);

// Plays the next tick on `copy`, a copy of the game with a Ui, clock and
// random stream of its own (the stream a copy of the game's), and returns
// the choices its Strong turns made. With these in `strong.ready` the real
// tick plays the same turns without their playouts; a turn whose state
// differs by then finds no choice of its own and works it out itself.
std::vector<StrongChoice> WorkOutStrongTurns(Game& copy);

}  // namespace korvane
