// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "core/ai/computer_turn_state.h"
#include "core/game.h"

namespace korvane {

// The score of a goal in game.computer.scores.
inline std::int32_t& GoalScore(Game& game, ComputerGoal goal) {
  return game.computer.scores[static_cast<std::size_t>(goal)];
}

// Scores every goal of game.computer from the assessments, then holds back
// those that would help another player to dominate.
void ScoreGoals(Game& game);

// Zeroes the scores of the attacking goals whose armies lost would leave
// another player with a dominant share of all armies.
void DominanceVeto(Game& game);

// The player's territory to strengthen against a predicted taking of the
// continent: the last usable border territory, else the last usable member,
// else the first usable neighbour of a border territory; 0 when none.
// Usable: his own, with an enemy next to it.
int BlockTarget(const Game& game, int continent);

}  // namespace korvane
