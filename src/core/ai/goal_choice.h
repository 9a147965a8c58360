// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "core/ai/computer_turn_state.h"

namespace korvane {

struct Game;

// The goal of the highest score; on a tie the earlier goal; none unless a
// score is positive.
ComputerGoal PickBestGoal(const std::array<std::int32_t, kScoredGoals + 1>& scores);

// The corrections of the chosen goal in game.computer.goal by the other
// goals' scores and lists.
void ApplyPreferences(Game& game);

// All assessments, the scores, the choice and its corrections.
void ChooseGoal(Game& game);

// Whether this pass gangs up on the leader instead of its goal.
bool GangUpCheck(Game& game);

}  // namespace korvane
