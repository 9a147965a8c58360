// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/breaks.h"

#include <algorithm>

#include "core/ai/board_queries.h"
#include "core/game.h"

namespace korvane {

// Lists the borders of continents held by other players that the computer touches, then scores the
// best one. AssessBreaks must run before BreakScore, which reads only entry 1 of the sorted list.
// A margin is the armies on the computer's own neighbouring territories minus those on the border:
// 4 and 5 against 6 give 3.
void AssessBreaks(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const int spare = cs.armiesToPlace + cs.cardPotential;
  cs.breakCount = 0;
  for (int c = 1; c <= s.continentCount; ++c) {
    if (OwnsContinentFlag(game, me, c)) continue;
    bool held = false;
    for (int q = 1; q <= s.playerCount; ++q) held = held || OwnsContinentFlag(game, q, c);
    if (!held) continue;
    const BorderList& borders = game.map.borderTerritories[c];
    for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
      const int b = borders[i];
      int margin = -ArmiesOn(game, b);
      int counted = 0;
      const NeighbourList& n = game.map.adjacency[b];
      for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
        if (Owner(game, n[j]) != me) continue;
        // The spare armies only help a neighbour to qualify here; BreakScore adds them to the
        // margin, once.
        if (s.attackMode == AttackMode::OneForOne && ArmiesOn(game, n[j]) + spare <= 2) continue;
        margin += ArmiesOn(game, n[j]);
        ++counted;
      }
      if (counted > 0 && cs.breakCount < kBreakCapacity) {
        cs.breaks[static_cast<std::size_t>(++cs.breakCount)] = {b, margin};
      }
    }
  }
  // Entry 0 is unused, and equal margins keep the order of the scan.
  std::stable_sort(cs.breaks.begin() + 1, cs.breaks.begin() + 1 + cs.breakCount,
                   [](const BreakEntry& x, const BreakEntry& y) { return x.margin > y.margin; });
}

int BreakScore(const Game& game) {
  const ComputerTurnState& cs = game.computer;
  if (cs.breakCount == 0) return 0;
  const int v = cs.breaks[1].margin + cs.armiesToPlace + cs.cardPotential;
  // Margin 3 with 4 armies to place scores 7; a sum of 2 or less scores 0.
  if (v <= 2) return 0;
  if (OtherPlayerLeads(game) && Owner(game, cs.breaks[1].territory) != cs.leader) return 0;
  return v;
}

}  // namespace korvane
