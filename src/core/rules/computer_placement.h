// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvane {

struct Game;

// The initial placement of the computer player currentPlayer: his capital
// (with capital cities on) and his initial armies, written straight to the
// board and the display table.
void PlaceComputerInitialArmies(Game& game);

// Puts armies, 3 at a time, on the continent's members of currentPlayer that
// hold a single army, in member order, until none are left.
void PlaceOnSingles(Game& game, std::int32_t& left, int continent);

}  // namespace korvane
