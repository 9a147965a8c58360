// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace korvane {

struct Game;
struct GameState;

// The entries of the army-count list: during the initial placement 3/2/1 by
// what is left, then "0"; otherwise from the top value T: T - 1, "0", then
// down to 1 in steps of 1 (5 above 30, 10 above 150). Above a thousand, where
// that would hold a tenth of the count, the list stays near a hundred
// entries: T - 1, "0", round numbers in growing steps, and the numbers below
// 200 as above.
std::vector<std::string> ArmyChoices(bool initialPlacement, int initialArmiesLeft, int top);

// The top value the current phase gives the list.
int ArmyListTop(const GameState& state);

// Asks for a number of armies up to `maximum` until the answer fits; a
// cancelled dialog asks again. `occupation` marks the move into a conquered
// territory.
int AskArmyCount(Game& game, int maximum, bool occupation);

}  // namespace korvane
