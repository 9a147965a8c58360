// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/sweep_plan.h"

#include <algorithm>

#include "core/ai/board_queries.h"
#include "core/game.h"

namespace korvane {

// Matches each listed enemy territory with the player's largest adjacent stack and records the
// pair when the defenders number fewer than that stack plus the spare armies.
int PlanSweep(Game& game, const TerritoryList& enemies, bool lenient) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const int spare = cs.armiesToPlace + cs.cardPotential;
  cs.planCount = 0;
  int examined = 0;
  int fromSum = 0;
  int toSum = 0;
  const int limit = std::min<int>(game.map.memberScanLimit, kEnemyListCapacity);
  for (int i = 1; i <= limit && enemies[i] != 0; ++i) {
    const int e = enemies[i];
    ++examined;
    int best = 0;
    const NeighbourList& n = game.map.adjacency[e];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      // Against the same defender the largest ratio is the largest army.
      if (Owner(game, n[j]) == me && (best == 0 || ArmiesOn(game, n[j]) > ArmiesOn(game, best))) {
        best = n[j];
      }
    }
    // Already counted as examined, so one target out of reach empties a strict plan.
    if (best == 0) continue;
    const int aa = ArmiesOn(game, best);
    const int ea = ArmiesOn(game, e);
    if (aa > 0 && ea < aa + spare &&
        (spare > 0 || aa > 2 || s.attackMode == AttackMode::DiceLike) &&
        cs.planCount < kPlanCapacity) {
      cs.plan[static_cast<std::size_t>(++cs.planCount)] = {best, e, aa, ea};
      fromSum += aa;
      toSum += ea;
    }
  }
  if (!lenient) {
    // The spare armies count in full for each target above, but once here. Stacks of 5 and 4
    // against 4 and 3 with none spare give 9 <= 7 + 2, so the plan is dropped.
    if (cs.planCount < examined || fromSum + spare <= toSum + cs.planCount) cs.planCount = 0;
  }
  return cs.planCount;
}

}  // namespace korvane
