// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/moves.h"

#include "core/game.h"

namespace korvane {

// Both functions read neighbour lists that start at index 1 and end at the first zero or after
// kNeighbourSlots entries. TurnCheck sets canAttack and canMove afresh from the current player's
// territories.
bool IsNeighbour(const Game& game, int territory, int other) {
  const NeighbourList& neighbours = game.map.adjacency[territory];
  for (int i = 1; i <= kNeighbourSlots && neighbours[i] != 0; ++i) {
    if (neighbours[i] == other) return true;
  }
  return false;
}

void TurnCheck(Game& game) {
  GameState& s = game.state;
  s.canAttack = CanAttack::No;
  s.canMove = YesNo::No;
  const int me = s.currentPlayer;
  for (int k = 1; k <= s.territoryCount; ++k) {
    // A single army can neither attack nor move, so such a territory contributes to neither flag.
    if (s.territories[k].owner != me || s.territories[k].armies <= 1) continue;
    const NeighbourList& neighbours = game.map.adjacency[k];
    int enemyArmies = 0;
    bool enemy = false;
    for (int i = 1; i <= kNeighbourSlots && (i == 1 || neighbours[i] != 0); ++i) {
      const TerritoryState& neighbour = s.territories[neighbours[i]];
      if (neighbour.owner == me) {
        s.canMove = YesNo::Yes;
      } else {
        enemy = true;
        enemyArmies += neighbour.armies;
      }
    }
    // Enemy neighbours holding no armies between them do not make an attack possible.
    if (enemy && enemyArmies > 0) s.canAttack = CanAttack::Yes;
  }
}

}  // namespace korvane
