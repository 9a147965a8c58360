// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// The armies the moves at the end of a turn with attacks may shift in all.
constexpr int kFortifyAllowance = 7;

// The moves at the end of a turn with attacks: at most kFortifyAllowance
// armies in all, toward the threatened borders and away from safe interiors.
void Fortify(Game& game);

// Moves up to `armies` armies from `from` to `to` within the allowance; the
// capital never gives armies away. Returns the number moved.
int FortifyMove(Game& game, int from, int to, int armies);

// Among the player's neighbours of the territory, the one facing the most
// enemy armies.
int FrontNeighbour(const Game& game, int territory);

}  // namespace korvane
