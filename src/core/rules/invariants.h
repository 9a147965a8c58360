// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace korvane {

struct Game;

// The board's bookkeeping checked against the board itself: territory
// counts, continent flags and bonuses, armies on every owned territory, and
// (without capital cities) all 44 cards in the pile or in some hand.
std::vector<std::string> InvariantViolations(const Game& game);

}  // namespace korvane
