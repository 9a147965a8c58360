#pragma once

namespace korvane {

struct Game;

// Whether player p owns every member of continent c.
bool OwnsContinent(const Game& game, int player, int continent);

// Sets continentOwned and continentBonus of the player from the board.
void RecountContinents(Game& game, int player);

}  // namespace korvane
