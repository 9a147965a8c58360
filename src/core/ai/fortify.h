#pragma once

namespace korvane {

struct Game;

// The moves at the end of a turn with attacks: at most 7 armies in all,
// toward the threatened borders and away from safe interiors.
void Fortify(Game& game);

// Moves up to n armies from s to d within the allowance; the capital never
// gives armies away. Returns the number moved.
int FortifyMove(Game& game, int s, int d, int n);

// Among the player's neighbours of t, the one facing the most enemy armies.
int FrontNeighbour(const Game& game, int t);

}  // namespace korvane
