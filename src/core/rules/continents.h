// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// Whether the player owns every member of the continent.
bool OwnsContinent(const Game& game, int player, int continent);

// Sets continentOwned and continentBonus of the player from the board.
void RecountContinents(Game& game, int player);

}  // namespace korvane
