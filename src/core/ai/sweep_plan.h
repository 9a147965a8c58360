// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ai/computer_turn_state.h"

namespace korvane {

struct Game;

// Plans the sweep of the listed enemy territories into game.computer.plan:
// against each, the player's neighbour with the most armies. Returns the
// number of planned attacks; unless `lenient`, 0 unless every listed
// territory can be attacked with armies to spare.
int PlanSweep(Game& game, const TerritoryList& enemies, bool lenient);

}  // namespace korvane
