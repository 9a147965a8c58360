// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// Whether currentPlayer could still attack (canAttack 'a') or move
// (canMove 'j') anywhere on the board.
void TurnCheck(Game& game);

// After its first attack a turn may move up to seven armies in all.
constexpr int kArmiesMovedPerTurn = 7;

// Whether `other` stands among the neighbour entries of `territory`.
bool IsNeighbour(const Game& game, int territory, int other);

}  // namespace korvane
