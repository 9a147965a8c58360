#pragma once

namespace korvane {

struct Game;

// Whether currentPlayer could still attack (canAttack 'a') or move
// (canMove 'j') anywhere on the board.
void TurnCheck(Game& game);

// The Move command and the two clicks of a move (own territories, accepted).
void StartMoveCommand(Game& game);
void OnMoveFromClick(Game& game, int territory);
void OnMoveToClick(Game& game, int territory);

// Whether t stands among the neighbour entries of s.
bool IsNeighbour(const Game& game, int s, int t);

// Unpicks a territory and draws it plain: a refused or finished pick.
void Unpick(Game& game, int territory);

}  // namespace korvane
