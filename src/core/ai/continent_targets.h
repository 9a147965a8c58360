// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ai/computer_turn_state.h"

namespace korvane {

struct Game;

// The continent targets of the computer player currentPlayer, best first,
// with the enemy and own members of the first; with predictions, first the
// best target of each of the players after him in turn order.
void AssessContinents(Game& game, bool withPredictions);

// The members of the continent the player does not own, in member order;
// empty for continent 0.
TerritoryList EnemyMembers(const Game& game, int continent, int player);

}  // namespace korvane
