// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// The player the computer player currentPlayer could wipe out this turn at
// the lowest cost, into game.computer.eliminateVictim and eliminateCost.
// The sweep plan is left as it was.
void FindEliminateVictim(Game& game);

// The cheapest player with few territories that the computer player can
// reach, into game.computer.weakVictim and weakCost.
void FindWeakVictim(Game& game);

}  // namespace korvane
