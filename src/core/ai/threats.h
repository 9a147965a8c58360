// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// The threats to the borders of the continents the computer player
// currentPlayer owns, most threatened first, into game.computer.threats.
void AssessThreats(Game& game);

}  // namespace korvane
