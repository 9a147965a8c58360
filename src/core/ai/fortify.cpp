// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/fortify.h"

#include <algorithm>
#include <string>

#include "core/ai/board_queries.h"
#include "core/ai/routes.h"
#include "core/game.h"
#include "core/playback/queues.h"

namespace korvane {

namespace {

// Shifts a small budget of armies between a computer player's own territories. Fortify puts the
// budget in game.computer.movesLeft and runs six passes in a fixed order; each pass picks giver,
// receiver and amount, while FortifyMove makes the transfer and charges the budget, so early
// passes can leave nothing for later ones. The first two passes work through the threat list and
// keep its need values in step with the moves; the other four walk the continents, owned ones
// before the rest. Lists count from 1, and 0 stands for none.
bool OnBorderOf(const Game& game, int t, int c) {
  const BorderList& borders = game.map.borderTerritories[c];
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    if (borders[i] == t) return true;
  }
  return false;
}

bool IsMember(const Game& game, int t, int c) {
  return ContinentOfCached(game, t) == c;
}

// The threat entry of t, 0 when it has none.
int ThreatIndex(const Game& game, int t) {
  const ComputerTurnState& cs = game.computer;
  for (int i = 1; i <= cs.threatCount; ++i) {
    if (cs.threats[static_cast<std::size_t>(i)].territory == t) return i;
  }
  return 0;
}

// Hands out the entry itself, so callers adjust the need in place. The reference belongs to the
// slot, not to the territory: after SortThreats the same slot may describe another one.
int& Need(Game& game, int i) {
  return game.computer.threats[static_cast<std::size_t>(i)].need;
}

// The lowest need comes first and equal needs keep their order. Slot 0 is unused, hence the range
// from begin() + 1.
void SortThreats(Game& game) {
  ComputerTurnState& cs = game.computer;
  std::stable_sort(cs.threats.begin() + 1, cs.threats.begin() + 1 + cs.threatCount,
                   [](const ThreatEntry& a, const ThreatEntry& b) { return a.need < b.need; });
}

bool Exhausted(const Game& game) {
  return game.computer.movesLeft <= 0;
}

// Each listed border draws on the player's neighbouring territories that lie inside the same
// continent but not on its border; a giver keeps one army.
void FeedThreatenedBorders(Game& game) {
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  bool moved = false;
  for (int i = 1; i <= cs.threatCount && !Exhausted(game); ++i) {
    const int b = cs.threats[static_cast<std::size_t>(i)].territory;
    const int c = ContinentOfCached(game, b);
    const NeighbourList& n = game.map.adjacency[b];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0 && !Exhausted(game); ++j) {
      const int u = n[j];
      if (Owner(game, u) != me || ArmiesOn(game, u) <= 1 || !IsMember(game, u, c) ||
          OnBorderOf(game, u, c)) {
        continue;
      }
      const int m = FortifyMove(game, u, b, ArmiesOn(game, u) - 1);
      // The move can be smaller than asked, or 0 from the capital, so the need grows by what was
      // really moved.
      Need(game, i) += m;
      moved = moved || m > 0;
    }
  }
  // Sorting waits for the end of the loop, as reordering the list midway could make i skip or
  // repeat a border.
  if (moved) SortThreats(game);
}

bool InRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

// Evens out pairs of adjacent borders of one continent, by their nets if the neighbour is worse
// off, else by their needs in the threat list.
void BalanceBorders(Game& game) {
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  bool moved = false;
  int lastContinent = 0;
  for (int i = 1; i <= cs.threatCount && !Exhausted(game); ++i) {
    const int b = cs.threats[static_cast<std::size_t>(i)].territory;
    const int c = ContinentOfCached(game, b);
    // After an exchange, further entries of that continent are passed over until a move in another
    // continent replaces lastContinent.
    if (c == lastContinent) continue;
    const NeighbourList& n = game.map.adjacency[b];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0 && !Exhausted(game); ++j) {
      const int u = n[j];
      if (Owner(game, u) != me || ArmiesOn(game, u) <= 1 || !OnBorderOf(game, u, c) ||
          !IsMember(game, u, c)) {
        continue;
      }
      const int ui = ThreatIndex(game, u);
      // A neighbour without a threat entry counts as need 0, which rules out the second branch;
      // what the first branch adds to this local is dropped.
      int untrackedNeed = 0;
      int& neighbourNeed = ui != 0 ? Need(game, ui) : untrackedNeed;
      int& borderNeed = Need(game, i);
      const int borderNet = SumNeighbours(game, b, me).net;
      const int neighbourNet = SumNeighbours(game, u, me).net;
      int m = 0;
      // Half the gap between the two nets: with -4 at b and 6 at u, e = 4 - (4 - 6) / 2 = 5.
      if (borderNet < neighbourNet && neighbourNet > 0) {
        // u is more exposed: b gives.
        const int e = -borderNet - (-borderNet - neighbourNet) / 2;
        const int ab = ArmiesOn(game, b);
        if (e > 0 && ab - 1 > 1) {
          int k = std::min(ab - 1, e);
          // The giver keeps at least three armies: with ab = 5 and e = 4, k falls from 4 to 2. As
          // k must also exceed 1, a giver needs five armies or more.
          if (ab - k < 3) k = ab - 3;
          if (k > 1 && !(InRange(ab, 20, 26) && InRange(ArmiesOn(game, u), 13, 19))) {
            m = FortifyMove(game, b, u, k);
            borderNeed -= m;
            neighbourNeed += m;
          }
        }
      } else if (neighbourNeed > 0) {
        // Brings both needs to their mean: with -5 at b and 3 at u, e = 3 - (-2) / 2 = 4, and both
        // end at -1 if all four move.
        const int e = neighbourNeed - (borderNeed + neighbourNeed) / 2;
        const int au = ArmiesOn(game, u);
        if (e > 0) {
          int k = std::min(au - 1, e);
          if (au - k < 3) k = au - 3;
          if (k > 1 && !(InRange(au, 20, 26) && InRange(ArmiesOn(game, b), 13, 19))) {
            m = FortifyMove(game, u, b, k);
            borderNeed += m;
            neighbourNeed -= m;
          }
        }
      }
      if (m > 0) {
        moved = true;
        lastContinent = c;
      }
    }
  }
  if (moved) SortThreats(game);
}

// Sends the spare armies of a safe territory toward the front.
void PushFromInterior(Game& game, int m) {
  int d = FrontNeighbour(game, m);
  // No own neighbour faces an enemy, so the armies take one step along a route instead.
  if (d == 0) d = RouteStep(game, m);
  if (d > 0) FortifyMove(game, m, d, ArmiesOn(game, m) - 1);
}

bool SafeInterior(const Game& game, int m) {
  const int me = Me(game);
  return Owner(game, m) == me && ArmiesOn(game, m) > 1 && !HasEnemyNeighbour(game, m, me) &&
         !IsOutpost(game, m, me);
}

// Counts are read afresh for each member, so armies pushed onto a later interior territory can
// travel on in the same pass; every hop is charged to the allowance again.
void OwnedInteriors(Game& game) {
  const int me = Me(game);
  for (int c = 1; c <= game.state.continentCount && !Exhausted(game); ++c) {
    if (!OwnsContinentFlag(game, me, c)) continue;
    const Continent& cont = game.map.continents[c];
    for (int i = 1; i <= cont.memberCount && !Exhausted(game); ++i) {
      const int m = cont.members[i];
      if (!OnBorderOf(game, m, c) && SafeInterior(game, m)) PushFromInterior(game, m);
    }
  }
}

void BordersToOutposts(Game& game) {
  const int me = Me(game);
  for (int c = 1; c <= game.state.continentCount && !Exhausted(game); ++c) {
    if (!OwnsContinentFlag(game, me, c)) continue;
    const Continent& cont = game.map.continents[c];
    for (int i = 1; i <= cont.memberCount && !Exhausted(game); ++i) {
      const int m = cont.members[i];
      if (Owner(game, m) != me || ArmiesOn(game, m) <= 1 || !OnBorderOf(game, m, c)) continue;
      const int o = OutpostOf(game, m, me);
      if (o > 0) FortifyMove(game, m, o, ArmiesOn(game, m) - 1);
    }
  }
}

void RichOutpostsForward(Game& game) {
  const int me = Me(game);
  for (int c = 1; c <= game.state.continentCount && !Exhausted(game); ++c) {
    if (!OwnsContinentFlag(game, me, c)) continue;
    const Continent& cont = game.map.continents[c];
    for (int i = 1; i <= cont.memberCount && !Exhausted(game); ++i) {
      const int m = cont.members[i];
      if (Owner(game, m) != me || ArmiesOn(game, m) <= 1 || !OnBorderOf(game, m, c)) continue;
      const int o = OutpostOf(game, m, me);
      if (o <= 0 || ArmiesOn(game, o) < 21 || HasEnemyNeighbour(game, o, me)) continue;
      const int oi = ThreatIndex(game, o);
      // A need of 0, or no threat entry, falls back to the armies on the outpost. With 30 armies
      // and a need of 25 the surplus is 5, and min(10, 5) = 5 are offered to the move.
      int v = oi != 0 ? Need(game, oi) : 0;
      if (v == 0) v = ArmiesOn(game, o);
      const int surplus = v - 20;
      if (surplus < 1) continue;
      const int n = std::min(ArmiesOn(game, o) - 20, surplus);
      int d = FrontNeighbour(game, o);
      if (d == 0) d = RouteStep(game, o);
      if (d > 0 && n >= 1) FortifyMove(game, o, d, n);
    }
  }
}

// Borders are not left out here, unlike in OwnedInteriors: in a continent not owned, any member
// that passes SafeInterior may give.
void OtherInteriors(Game& game) {
  const int me = Me(game);
  for (int c = 1; c <= game.state.continentCount && !Exhausted(game); ++c) {
    if (OwnsContinentFlag(game, me, c)) continue;
    const Continent& cont = game.map.continents[c];
    for (int i = 1; i <= cont.memberCount && !Exhausted(game); ++i) {
      const int m = cont.members[i];
      if (SafeInterior(game, m)) PushFromInterior(game, m);
    }
  }
}

}  // namespace

// The caller must leave the giver its garrison: only the capital, the allowance and the minimum of
// one army are checked here.
int FortifyMove(Game& game, int from, int to, int armies) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  if (from == s.players[Me(game)].capitalTerritory) return 0;
  armies = std::min(armies, cs.movesLeft);
  if (armies < 1) return 0;
  cs.movesLeft -= armies;
  s.drawMarked = true;
  // Both territories are queued twice: marked while the state still has the old counts, then
  // unmarked after the armies have shifted.
  QueueTerritory(game, to);
  QueueTerritory(game, from);
  s.drawMarked = false;
  QueueStatusText(game, ComputerLabel(game, Me(game)) + " moves " +
                            ArmyCountText(armies, " army.", " armies."));
  s.territories[from].armies -= armies;
  s.territories[to].armies += armies;
  QueueTerritory(game, to);
  QueueTerritory(game, from);
  return armies;
}

// Returns 0 when no own neighbour touches enemy armies, which callers take as the sign to try
// RouteStep. On a tie the first in adjacency order stays.
int FrontNeighbour(const Game& game, int territory) {
  const int me = Me(game);
  int best = 0;
  int most = 0;
  const NeighbourList& n = game.map.adjacency[territory];
  for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
    if (Owner(game, n[j]) != me) continue;
    const int e = SumNeighbours(game, n[j], me).enemyArmies;
    if (e > most) {
      most = e;
      best = n[j];
    }
  }
  return best;
}

void Fortify(Game& game) {
  PrepareComputer(game);
  game.computer.movesLeft = kFortifyAllowance;
  using Pass = void (*)(Game&);
  // The order is the priority. BalanceBorders relies on the needs that FeedThreatenedBorders has
  // just updated.
  static constexpr Pass kPasses[] = {FeedThreatenedBorders, BalanceBorders,      OwnedInteriors,
                                     BordersToOutposts,     RichOutpostsForward, OtherInteriors};
  for (Pass pass : kPasses) {
    if (Exhausted(game)) break;
    pass(game);
  }
}

}  // namespace korvane
