// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/victims.h"

#include "core/ai/board_queries.h"
#include "core/ai/sweep_plan.h"
#include "core/game.h"

namespace korvane {

// Picks two kinds of victim for the current player, pricing each candidate at the armies on his
// territories plus one per territory. The first search demands a strict sweep plan over those
// territories, while the second accepts a single usable point of contact. In both, victim 0 means
// none was found, and the lower-numbered player wins a tie.
void FindEliminateVictim(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  // The sweep plan of the continent target stays what the scoring reads.
  const auto savedPlan = cs.plan;
  const int savedCount = cs.planCount;
  cs.eliminateVictim = 0;
  cs.eliminateCost = 0;
  for (int q = 1; q <= s.playerCount; ++q) {
    const PlayerSlot& slot = s.players[q];
    // A sweep list holds no more territories than that.
    if (q == me || slot.armyCount <= 0 || slot.territoryCountOwned > kEnemyListCapacity) continue;
    TerritoryList list;
    int n = 0;
    int cost = 0;
    for (int t = 1; t <= s.territoryCount && n < kEnemyListCapacity; ++t) {
      if (Owner(game, t) != q) continue;
      list[++n] = t;
      cost += ArmiesOn(game, t) + 1;
    }
    if (PlanSweep(game, list, false) == 0) continue;
    // The cost starts at 0, so the first candidate has to be let in by the victim test.
    if (cs.eliminateVictim == 0 || cost < cs.eliminateCost) {
      cs.eliminateVictim = q;
      cs.eliminateCost = cost;
    }
  }
  cs.plan = savedPlan;
  cs.planCount = savedCount;
}

void FindWeakVictim(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const bool spare = cs.armiesToPlace + cs.cardPotential > 0;
  cs.weakVictim = 0;
  cs.weakCost = 0;
  for (int q = 1; q <= s.playerCount; ++q) {
    const PlayerSlot& slot = s.players[q];
    if (q == me || slot.territoryCountOwned < 1 || slot.territoryCountOwned > kEnemyListCapacity) {
      continue;
    }
    bool reachable = false;
    int cost = 0;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (Owner(game, t) != q) continue;
      // Territories out of contact add to the cost too: two holding 3 armies and 1 cost 4 + 2 = 6.
      cost += ArmiesOn(game, t) + 1;
      const NeighbourList& n = game.map.adjacency[t];
      for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
        // A neighbour with a single army counts only when there are spare armies to add.
        if (Owner(game, n[j]) == me && (spare || ArmiesOn(game, n[j]) > 1)) reachable = true;
      }
    }
    if (!reachable) continue;
    if (cs.weakVictim == 0 || cost < cs.weakCost) {
      cs.weakVictim = q;
      cs.weakCost = cost;
    }
  }
}

}  // namespace korvane
