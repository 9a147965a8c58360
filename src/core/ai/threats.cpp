// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/threats.h"

#include <algorithm>
#include <array>

#include "core/ai/board_queries.h"
#include "core/ai/routes.h"
#include "core/game.h"

namespace korvane {

namespace {

// Scores how exposed the borders of the current player's owned continents are. The enemy
// territories able to attack are gathered once; each border is then weighed against attack paths
// from them and against its garrison, joined by an outpost's armies where there is one. The score
// is a signed need, the lowest being the most urgent, and the list is sorted by it.
struct AttackStarts {
  std::array<std::int32_t, kMaxTerritories + 1> territories{};
  int count = 0;
};

// Opponent territories that could start an attack, by owner then number.
AttackStarts FindAttackStarts(const Game& game, int me) {
  const GameState& s = game.state;
  AttackStarts starts;
  for (int q = 1; q <= s.playerCount; ++q) {
    if (q == me) continue;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (Owner(game, t) == q && ArmiesOn(game, t) > 2 && HasEnemyNeighbour(game, t, q)) {
        starts.territories[static_cast<std::size_t>(++starts.count)] = t;
      }
    }
  }
  return starts;
}

// The threat to one border territory of an owned continent; false when it
// is not listed. Every path search is made, as each may learn a route.
bool AssessBorder(Game& game, const AttackStarts& starts, int border, ThreatEntry& entry) {
  const int me = Me(game);
  int armies = ArmiesOn(game, border);
  const int outpost = OutpostOf(game, border, me);
  // Negative for armies missing from the garrison, positive for the joint strength of border and
  // outpost when that suffices, 0 otherwise.
  int deficit = 0;
  int combined = 0;
  if (armies < kGarrison) {
    if (outpost == 0) {
      deficit = armies - kGarrison;
    } else if (outpost > 0) {
      combined = ArmiesOn(game, outpost) + armies;
      deficit = combined < kGarrison ? combined - kGarrison : combined;
    }
  }
  int danger = 0;
  for (int k = 1; k <= starts.count; ++k) {
    const int start = starts.territories[static_cast<std::size_t>(k)];
    const int startArmies = ArmiesOn(game, start);
    if (startArmies <= armies || startArmies <= combined) continue;
    const AttackPath path = FindAttackPath(game, Owner(game, start), start, border);
    if (path.found && path.value > danger) danger = path.value;
  }
  // From here a threatened border's own armies no longer count: 4 armies facing a danger of 6
  // become -6, and a deficit of -2 makes the need -8.
  if (danger > 0) armies = -danger;
  int need = armies;
  if (armies < 1) {
    need = armies + deficit;
  } else if (deficit < 0) {
    need = deficit;
  }
  const int face = outpost > 0 ? outpost : border;
  // With no enemy next to the outpost, or to the border where it has none, only a garrison
  // shortfall gets it listed, and any danger found is dropped.
  if (!HasEnemyNeighbour(game, face, me)) {
    if (deficit >= 0) return false;
    need = deficit;
  }
  if (need > 0 && deficit > 0 && need < combined) need = combined;
  entry = {border, need};
  return true;
}

}  // namespace

void AssessThreats(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  cs.threatCount = 0;
  const AttackStarts starts = FindAttackStarts(game, me);
  for (int c = 1; c <= s.continentCount; ++c) {
    if (!OwnsContinentFlag(game, me, c)) continue;
    const BorderList& borders = game.map.borderTerritories[c];
    for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
      ThreatEntry entry;
      // The assessment comes first, so its path searches run even once the list is full.
      if (!AssessBorder(game, starts, borders[i], entry) || cs.threatCount >= kThreatCapacity) {
        continue;
      }
      cs.threats[static_cast<std::size_t>(++cs.threatCount)] = entry;
    }
  }
  // Entries start at index 1; equal needs keep the order they were found in.
  std::stable_sort(cs.threats.begin() + 1, cs.threats.begin() + 1 + cs.threatCount,
                   [](const ThreatEntry& x, const ThreatEntry& y) { return x.need < y.need; });
}

}  // namespace korvane
