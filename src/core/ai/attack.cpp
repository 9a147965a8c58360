// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/attack.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/ai/board_queries.h"
#include "core/ai/breaks.h"
#include "core/ai/computer_cards.h"
#include "core/ai/routes.h"
#include "core/ai/strength.h"
#include "core/ai/sweep_plan.h"
#include "core/game.h"
#include "core/playback/queues.h"
#include "core/rules/combat.h"

namespace korvane {

// The fragments start with a space because AttackOnce appends `attack` straight to the player's
// label. The sets differ in their trailing spaces, so swapping one for another changes the
// recorded status text.
const AttackTexts kBreakTexts{" is attacking.", " army into the territory.",
                              " armies into the territory."};
const AttackTexts kSweepTexts{" is attacking.", " army into the territory. ",
                              " armies into the territory. "};
const AttackTexts kOpportunisticTexts{" is attacking.", " army into the territory. ",
                                      " armies into the territory. "};
const AttackTexts kGangUpTexts{" is attacking. ", " army into the territory. ",
                               " armies into the territory. "};
const AttackTexts kRouteTexts{" is attacking.", " armies into the territory. ",
                              " armies into the territory. "};

namespace {

// An opportunistic attack is made only with a better ratio than this.
constexpr double kMinCandidateRatio = 1.5;

// Returns a reference into the board, so assigning through it changes the territory, and reading
// it again after an attack gives the current count, unlike the copies kept in plan entries.
int& ArmiesOn(Game& game, int t) {
  return game.state.territories[t].armies;
}
bool IsCapital(const Game& game, int t) {
  return t == game.state.players[Me(game)].capitalTerritory;
}

std::string Label(const Game& game) {
  return ComputerLabel(game, Me(game));
}

// Checks nothing: callers pass at most the armies of `from` less one, so that `from` is not
// emptied. The player's armyCount stays as it is because the total does not change.
void ShiftArmies(Game& game, int from, int to, int n) {
  ArmiesOn(game, from) -= n;
  ArmiesOn(game, to) += n;
}

// What follows every conquest: the move into the conquered territory.
void FollowUp(Game& game, int from, int to, MoveMode mode, const AttackTexts& texts) {
  // A failed attack leaves the owner unchanged, so there is nothing to move into.
  if (game.state.gameWon || Owner(game, to) != Me(game)) return;
  const int n = ArmiesOn(game, from) - 1;
  const int m = MoveInAmount(game, from, to, n, mode);
  // An amount of 0 does not yet mean that the armies stay: it hands the decision to
  // PostConquestMove, which compares the enemies around both territories.
  if (m >= 1) {
    MoveIn(game, from, to, m, texts);
  } else {
    PostConquestMove(game, from, to, mode);
  }
}

// Returns 0 when the player owns no neighbour of the territory; on equal armies the earlier
// neighbour stays. Neighbour lists start at slot 1 and end at the first 0 or after
// kNeighbourSlots.
int NeighbourOfMostArmies(const Game& game, int t) {
  int best = 0;
  const NeighbourList& n = game.map.adjacency[t];
  for (int i = 1; i <= kNeighbourSlots && n[i] != 0; ++i) {
    if (Owner(game, n[i]) == Me(game) &&
        (best == 0 || ArmiesOn(game, n[i]) > ArmiesOn(game, best))) {
      best = n[i];
    }
  }
  return best;
}

// Judges the counts stored in the plan entry, not the board. Against 1, 2 or 3 armies it takes at
// least 5, 7 or 9; against more, a ratio of 2.5, so 10 against 4 passes and 9 against 4 does not.
// One-for-one mode also accepts a lead of 2. The t > 0 test keeps the division from a zero
// divisor.
bool SafeSweepEntry(const Game& game, const AttackPlanEntry& e) {
  const int f = e.fromArmies;
  const int t = e.toArmies;
  return (t == 1 && f > 4) || (t == 2 && f > 6) || (t == 3 && f > 8) ||
         (game.state.attackMode == AttackMode::OneForOne && f - t > 1) ||
         (t > 0 && static_cast<double>(f) / t >= 2.5);
}

// The armies an entry lacks to meet SafeSweepEntry, limited to what is left to place. The fixed
// cases mirror its thresholds: 3 armies against 2 need 7 - 3 = 4 more.
int SweepNeed(const Game& game, const AttackPlanEntry& e, int spare) {
  const int f = e.fromArmies;
  const int t = e.toArmies;
  int need = 0;
  if (game.state.attackMode == AttackMode::OneForOne) {
    need = t - f + 2;
  } else if (t == 1) {
    need = 5 - f;
  } else if (t == 2) {
    need = 7 - f;
  } else if (t == 3) {
    need = 9 - f;
  } else {
    // Adds one army at a time until the ratio is 2.5, the lead is 4 or the spare armies run out.
    // With 5 against 4 and enough to spare it stops at 3, since 8 - 4 = 4, although the ratio is
    // only 2.
    for (int x = 1;; ++x) {
      need = x;
      if (static_cast<double>(f + x) / t >= 2.5 || x >= spare || f + x - t >= 4) break;
    }
  }
  return std::clamp(need, 0, spare);
}

// Whether the territory borders one of the border territories of the
// continent.
bool NextToBorderOf(const Game& game, int territory, int continent) {
  // Continent 0 stands for no continent, so it must not be used to look up a border list.
  if (continent == 0) return false;
  const BorderList& borders = game.map.borderTerritories[continent];
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    const NeighbourList& n = game.map.adjacency[borders[i]];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      if (n[j] == territory) return true;
    }
  }
  return false;
}

// Whether a candidate attack may start from the territory: his own, not his
// capital, not an outpost facing a single enemy while three or more play,
// and in the target continent (or a big army next to its border) toward the
// target, with more than three armies against the strongest.
bool CandidateAttacker(const Game& game, int from, CandidateMode mode, int target) {
  const int me = Me(game);
  if (Owner(game, from) != me || IsCapital(game, from)) return false;
  if (game.computer.aliveCount > 2 && IsOutpost(game, from, me) &&
      SumNeighbours(game, from, me).enemyCount < 2) {
    return false;
  }
  if (mode == CandidateMode::TowardTarget) {
    if (target == 0) return false;
    return ContinentOfCached(game, from) == target ||
           (ArmiesOn(game, from) > 20 && NextToBorderOf(game, from, target));
  }
  return ArmiesOn(game, from) > 3;
}

// A territory of the victim weaker than the attacker, and small or less than
// a third of it.
bool WeakPrey(const Game& game, int from, int to, int victim) {
  // With 10 armies a territory of 5 qualifies as small; one of 6 needs more than 18 armies against
  // it.
  return victim != 0 && Owner(game, to) == victim && ArmiesOn(game, to) < ArmiesOn(game, from) &&
         (ArmiesOn(game, to) < 6 || ArmiesOn(game, from) > 3 * ArmiesOn(game, to));
}

// Whether the enemy neighbour is a candidate: in the target continent toward
// the target; against the strongest, his weak prey, or with two players left
// and the player the strongest, the other's.
bool CandidateDefender(const Game& game, int from, int to, CandidateMode mode, int target) {
  // Strength plays no part toward the target; weak odds are left for PickBestCandidate and the
  // minimum ratio to sort out.
  if (mode == CandidateMode::TowardTarget) return ContinentOfCached(game, to) == target;
  const ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const int strongest = cs.ranking[1].player;
  return (strongest != me && WeakPrey(game, from, to, strongest)) ||
         (strongest == me && cs.aliveCount == 2 && WeakPrey(game, from, to, cs.ranking[2].player));
}

// The candidate with the best ratio of the armies it could attack with to
// the defender's.
void PickBestCandidate(ComputerTurnState& cs) {
  for (int i = 1; i <= cs.planCount; ++i) {
    const AttackPlanEntry& e = cs.plan[static_cast<std::size_t>(i)];
    // An attacker with two armies or fewer is passed over even when reinforcements are waiting.
    if (e.fromArmies <= 2 || e.toArmies <= 0) continue;
    // Counts all waiting armies as if placed on this attacker, which is what OpportunisticAttack
    // then does. With 6 armies, 3 to place and a defender of 4 the ratio is (5 + 3) / 4 = 2. On a
    // tie the earlier entry stays.
    const double ratio = static_cast<double>(e.fromArmies - 1 + cs.armiesToPlace) / e.toArmies;
    if (ratio > cs.bestRatio) {
      cs.bestRatio = ratio;
      cs.bestCandidate = i;
    }
  }
}

}  // namespace

void AttackOnce(Game& game, int from, int to, const char* text) {
  GameState& s = game.state;
  // The flag lives in the shared game state, so it is raised only around these two records and
  // dropped before anything else is queued.
  s.drawMarked = true;
  QueueTerritory(game, from);
  QueueTerritory(game, to);
  s.drawMarked = false;
  QueueStatusText(game, Label(game) + text);
  // Nothing is returned: callers learn the outcome from the owner of `to` and from gameWon. They
  // must also make sure beforehand that `from` has enough armies, as no check is made here.
  ResolveAttack(game, from, ArmiesOn(game, from) - 1, to, s.cardEarnedThisTurn);
}

void MoveIn(Game& game, int from, int to, int armies, const AttackTexts& texts) {
  if (armies <= 0) return;
  QueueStatusText(game,
                  Label(game) + " moves " + ArmyCountText(armies, texts.moveOne, texts.moveMore));
  ShiftArmies(game, from, to, armies);
  QueueTerritory(game, from);
  QueueTerritory(game, to);
}

// The rules are tried in order and the first that applies decides, so moving one changes the
// amounts. The result lies between 0 and `available`, which already leaves out the army that must
// stay behind.
int MoveInAmount(const Game& game, int from, int to, int available, MoveMode mode) {
  const GameState& s = game.state;
  const int me = Me(game);
  if (available < 1 || IsCapital(game, from)) return 0;
  if (IsOutpost(game, to, me)) return available;
  const int ba = BorderContinentOfCached(game, from);
  // Both territories border the same continent, which he owns, so the armies are split to hold
  // both: 7 available send 3. A single army is excluded because half of it would round to 0.
  if (ba != 0 && ba == BorderContinentOfCached(game, to) && available > 1 &&
      OwnsContinentFlag(game, me, ba)) {
    return available / 2;
  }
  const int ca = ContinentOfCached(game, from);
  const int ct = ContinentOfCached(game, to);
  const bool same = ca == ct;
  // Within one continent a sweep names no amount here, so FollowUp lets PostConquestMove decide.
  if (mode == MoveMode::Sweep && same) return 0;
  if (!(mode == MoveMode::Opportunistic && same)) {
    if (s.currentMap == MapId::World && OwnsContinentFlag(game, me, 3) &&
        (from == 16 || from == 18)) {
      const int enemy = SumNeighbours(game, from, me).enemyArmies;
      // Keeps back as many armies as the enemies around `from` have, and 20 more, but sends at
      // least one: 30 available against 5 send 5, while 10 against 5 send 1.
      return available > enemy ? std::max(1, available - enemy - 20) : 1;
    }
    // Leaving an owned continent keeps kGarrison armies back in addition to the one that always
    // stays; with no more than that available, one army goes.
    if (OwnsContinentFlag(game, me, ca)) return available > kGarrison ? available - kGarrison : 1;
  }
  if (IsOutpost(game, from, me)) {
    int v = 0;
    if (mode == MoveMode::Opportunistic && game.computer.aliveCount > 2) {
      v = 1;
    } else if (available > 26) {
      // An outpost keeps 20 once more than 26 are available, otherwise about two thirds: 30 send
      // 10 and 26 send 8. With 2 the third rounds to 0, and the last line of the method decides.
      v = available - 20;
    } else {
      v = available / 3;
    }
    if (v > 0) return v;
  }
  // With no special rule, a break or a route step takes everything along, while the other two
  // modes leave the choice to PostConquestMove.
  return (mode == MoveMode::Opportunistic || mode == MoveMode::Sweep) ? 0 : available;
}

void PostConquestMove(Game& game, int from, int to, MoveMode mode) {
  if (IsCapital(game, from)) return;
  const int me = Me(game);
  const NeighbourSums sa = SumNeighbours(game, from, me);
  const NeighbourSums st = SumNeighbours(game, to, me);
  const int ea = sa.enemyArmies, da = sa.net, et = st.enemyArmies, dt = st.net;
  bool move = false;
  // This case comes before the sweep test below, so a sweep still moves its armies on when no
  // enemy is left beside `from` but some stand beside `to`.
  if (ea == 0 && et != 0) {
    // Two nets of 0 end here as well, so an even case stays put.
    move = true;
  } else if (et == 0 || mode == MoveMode::Sweep || (dt <= 0 && da >= 0)) {
    move = false;
  } else if (da <= 0 && dt >= 0) {
    move = true;
  } else if (da < 0 && dt < 0) {
    move = false;
  } else {
    // Both nets are positive here, and the larger one draws the armies: 2 at `from` and 5 at `to`
    // moves them, the reverse does not.
    move = da > 0 && dt > 0 && dt > da;
  }
  const int n = ArmiesOn(game, from) - 1;
  // At least 3 armies must stand on `from`, so a single army is never moved by this rule.
  if (!move || n <= 1) return;
  QueueStatusText(game, "Moving " + std::to_string(n) + " armies into the territory.");
  ShiftArmies(game, from, to, n);
  QueueTerritory(game, from);
  QueueTerritory(game, to);
}

// Raises the territory and the player's armyCount together, but leaves cs.armiesToPlace alone: the
// caller must reduce or clear it, or the same armies could be placed twice.
void PlaceArmies(Game& game, int territory, int armies) {
  if (armies <= 0 || territory <= 0) return;
  GameState& s = game.state;
  s.drawMarked = true;
  QueueTerritory(game, territory);
  s.drawMarked = false;
  QueueStatusText(game, Label(game) + " places " + ArmyCountText(armies, " army.", " armies."));
  ArmiesOn(game, territory) += armies;
  s.players[Me(game)].armyCount += armies;
  QueueTerritory(game, territory);
}

void PlaceTerritoryReinforcement(Game& game, int t) {
  GameState& s = game.state;
  // This reinforcement is open only to a turn without an attack, and taking it ends the turn
  // through turnDone.
  if (s.attackedThisTurn || t <= 0) return;
  PlayerSlot& slot = s.players[Me(game)];
  // Integer division with a floor of 3: 14 territories give 4 armies, 8 give 3.
  const int r = std::max(3, slot.territoryCountOwned / 3);
  s.drawMarked = true;
  QueueTerritory(game, t);
  s.drawMarked = false;
  QueueStatusText(game,
                  Label(game) + " places " + std::to_string(r) + " armies based on territories.");
  ArmiesOn(game, t) += r;
  slot.armyCount += r;
  QueueTerritory(game, t);
  game.computer.turnDone = true;
  slot.losses += 1;
  slot.stats.reinforcementTurns += 1;
}

void BreakAttack(Game& game, int breakEntry) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  if (breakEntry < 1 || breakEntry > cs.breakCount) return;
  const int t = cs.breaks[static_cast<std::size_t>(breakEntry)].territory;
  const int a = NeighbourOfMostArmies(game, t);
  if (a == 0) return;  // the neighbours that made the entry are gone
  const int margin = ContinentBreakLead(s.attackMode);
  // Cards are traded only when the lead is below the margin. The trade comes before the placement
  // so that whatever it adds to armiesToPlace is placed too.
  if (ArmiesOn(game, a) - ArmiesOn(game, t) < margin && cs.cardPotential > 0) TradeCards(game);
  PlaceArmies(game, a, cs.armiesToPlace);
  cs.armiesToPlace = 0;
  // The armies are already placed by now, even if no attack follows. While ganging up, at least 5
  // armies are required on top of the general attack margin.
  if ((ArmiesOn(game, a) > 4 || cs.ganging == YesNo::No) &&
      ArmiesOn(game, a) >= s.computerAttackMargin && Owner(game, t) != Me(game)) {
    AttackOnce(game, a, t, kBreakTexts.attack);
    // GangUpAttacks may call this for several entries; clearing the potential keeps the later
    // calls from trading cards again.
    if (cs.ganging == YesNo::Yes) cs.cardPotential = 0;
    if (!s.gameWon && Owner(game, t) == Me(game) && ArmiesOn(game, a) - 1 > 0) {
      const int m = MoveInAmount(game, a, t, ArmiesOn(game, a) - 1, MoveMode::Break);
      MoveIn(game, a, t, m, kBreakTexts);
    }
  }
}

void Sweep(Game& game, const TerritoryList& enemies, bool lenient) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  if (PlanSweep(game, enemies, lenient) == 0) {
    // Tells the rest of the turn that the sweep was not possible; no armies have been placed and
    // no cards traded at this point.
    cs.sweepFailed = true;
    return;
  }
  const int count = cs.planCount;
  // First pass: reinforce the entries that fall short, in plan order, until the armies run out.
  // Entries not reached are still attacked in the second pass.
  for (int i = 1; i <= count; ++i) {
    const AttackPlanEntry& e = cs.plan[static_cast<std::size_t>(i)];
    if (SafeSweepEntry(game, e)) continue;
    if (cs.cardPotential > 0) TradeCards(game);
    if (cs.armiesToPlace > 0) {
      const int need = SweepNeed(game, e, cs.armiesToPlace);
      PlaceArmies(game, e.from, need);
      cs.armiesToPlace -= need;
    }
    if (cs.armiesToPlace < 1) break;
  }
  // What the entries did not need goes to the first attacker, so nothing is left unplaced.
  if (cs.armiesToPlace > 0) {
    PlaceArmies(game, cs.plan[1].from, cs.armiesToPlace);
    cs.armiesToPlace = 0;
  }
  for (int i = 1; i <= count; ++i) {
    const AttackPlanEntry e = cs.plan[static_cast<std::size_t>(i)];
    // The plan was made before the first attack, so armies and owners are checked again on the
    // board. An entry that no longer works is skipped without ending the sweep.
    if (ArmiesOn(game, e.from) < s.computerAttackMargin ||
        Owner(game, e.from) == Owner(game, e.to)) {
      continue;
    }
    AttackOnce(game, e.from, e.to, kSweepTexts.attack);
    FollowUp(game, e.from, e.to, MoveMode::Sweep, kSweepTexts);
    if (s.gameWon) return;
  }
}

void RouteAttack(Game& game, const RoutePlan& plan, ComputerGoal goal) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  if (plan.route == 0) return;
  const int start = RouteTerritoryAt(game, plan.route, plan.startPosition);
  const int dir = plan.targetPosition > plan.startPosition ? 1 : -1;
  // How many armies follow along the route: 0 takes all but one, 1 asks MoveInAmount because the
  // target is the very next territory, 2 holds some back at the start and then turns into 0.
  int policy = 0;
  if (std::abs(plan.startPosition - plan.targetPosition) == 1) {
    policy = 1;
  } else if (plan.value > 26) {
    const int c = ContinentOfCached(game, start);
    if ((OwnsContinentFlag(game, me, c) && c != game.map.footholdContinent) ||
        IsOutpost(game, start, me)) {
      policy = 2;
    }
  }
  if (cs.cardPotential > 0) {
    const int threshold = policy == 1 ? 7 : 27;
    // Cards are traded when the plan's value less their potential falls below the threshold. On a
    // longer route a value of 30 with a potential of 5 gives 25, below 27, so they are traded.
    if (plan.value - cs.cardPotential < threshold) TradeCards(game);
  }
  PlaceArmies(game, start, cs.armiesToPlace);
  cs.armiesToPlace = 0;

  // The loop has no condition of its own: it ends when armies run short, the route ends, the next
  // territory is already his, an attack fails, the game is won or the target is taken.
  for (int pos = plan.startPosition;; pos += dir) {
    const int current = RouteTerritoryAt(game, plan.route, pos);
    const int next = RouteTerritoryAt(game, plan.route, pos + dir);
    if (ArmiesOn(game, current) < 2 || next == 0 || Owner(game, next) == me) return;
    AttackOnce(game, current, next, kRouteTexts.attack);
    if (s.gameWon || Owner(game, next) != me) return;
    int n = ArmiesOn(game, current) - 1;
    if (n > 0) {
      if (policy == 1) {
        n = MoveInAmount(game, current, next, n, MoveMode::RouteNext);
      } else if (policy == 2) {
        // Applies to the first step only: 15 armies send 5 and 30 send 10. Resetting the policy
        // lets the later steps take everything along.
        n = n < 20 ? n / 3 : n - 20;
        policy = 0;
      }
    }
    if (goal == ComputerGoal::Raid && s.currentMap == MapId::World) n = std::min(n, 15);
    // Set last so that it overrides the amounts held back by the policy.
    if (goal == ComputerGoal::CapitalAttack) n = ArmiesOn(game, current) - 1;
    MoveIn(game, current, next, n, kRouteTexts);
    if (pos + dir == plan.targetPosition) return;
  }
}

void BuildCandidates(Game& game, CandidateMode mode) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  // Each call discards the previous plan and its best entry, so only the candidates of the latest
  // mode can be used.
  cs.planCount = 0;
  cs.bestCandidate = 0;
  cs.bestRatio = 0.0;
  // Without a target continent this is 0, which CandidateAttacker rejects toward the target; the
  // list then stays empty and the ratio 0.
  const int target = cs.targetCount > 0 ? cs.targets[1].continent : 0;
  for (int a = 1; a <= s.territoryCount && cs.planCount < kPlanCapacity; ++a) {
    if (!CandidateAttacker(game, a, mode, target)) continue;
    const NeighbourList& n = game.map.adjacency[a];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0 && cs.planCount < kPlanCapacity; ++j) {
      const int e = n[j];
      if (Owner(game, e) == me || !CandidateDefender(game, a, e, mode, target)) continue;
      cs.plan[static_cast<std::size_t>(++cs.planCount)] = {a, e, ArmiesOn(game, a),
                                                           ArmiesOn(game, e)};
    }
  }
  PickBestCandidate(cs);
}

bool OpportunisticAttack(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  // Must run before the comparison below, which reads the minStrongReinforcement it refreshes.
  UpdateMinStrongReinforcement(game);
  const int strongest = cs.ranking[1].player;
  if (strongest == me || cs.playerInfo[strongest].reinforcement < cs.minStrongReinforcement) {
    BuildCandidates(game, CandidateMode::TowardTarget);
    // The second mode is tried only when the first found no ratio above the minimum, so no usable
    // candidate is lost by rebuilding the plan.
    if (cs.bestRatio <= kMinCandidateRatio) BuildCandidates(game, CandidateMode::AgainstStrongest);
  } else {
    BuildCandidates(game, CandidateMode::AgainstStrongest);
    if (cs.bestRatio <= kMinCandidateRatio) BuildCandidates(game, CandidateMode::TowardTarget);
  }
  if (cs.restrained == YesNo::Yes) {
    // Under restraint the choice made above is dropped. Only an attack toward the target can
    // replace it, and only when the continent is not vetoed.
    cs.bestRatio = 0;
    if (cs.continentVetoed == YesNo::No) {
      BuildCandidates(game, CandidateMode::TowardTarget);
      if (cs.bestRatio <= kMinCandidateRatio) cs.bestRatio = 0;
    }
  }
  if (cs.bestRatio <= kMinCandidateRatio || cs.bestCandidate == 0) return false;
  const AttackPlanEntry e = cs.plan[static_cast<std::size_t>(cs.bestCandidate)];
  // Tested before anything is placed, so returning false leaves the waiting armies for another
  // use.
  if (ArmiesOn(game, e.from) < s.computerAttackMargin || Owner(game, e.from) == Owner(game, e.to)) {
    return false;
  }
  PlaceArmies(game, e.from, cs.armiesToPlace);
  cs.armiesToPlace = 0;
  AttackOnce(game, e.from, e.to, kOpportunisticTexts.attack);
  if (s.gameWon) return true;
  const bool conquered = Owner(game, e.to) == me;
  FollowUp(game, e.from, e.to, MoveMode::Opportunistic, kOpportunisticTexts);
  if (conquered) {
    // The conquest has changed the board, so the break list is rebuilt before its first entry is
    // used.
    AssessBreaks(game);
    if (BreakScore(game) > 2 && cs.restrained == YesNo::No) BreakAttack(game, 1);
  }
  return true;
}

void GangUpAttacks(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  for (int k = 1; k <= game.map.borderTerritoryTotal && k <= cs.breakCount; ++k) {
    const int t = cs.breaks[static_cast<std::size_t>(k)].territory;
    // The owner is read afresh for each entry, since an earlier break may already have taken the
    // territory.
    if (cs.leader != me && cs.leader != 0 && Owner(game, t) == cs.leader) BreakAttack(game, k);
    if (s.gameWon) return;
  }
  const int strongest = cs.ranking[1].player;
  if (strongest == me || strongest == 0) return;
  for (int a = 1; a <= s.territoryCount; ++a) {
    if (Owner(game, a) != me || ArmiesOn(game, a) <= 3 || IsCapital(game, a)) continue;
    const NeighbourList& n = game.map.adjacency[a];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      const int e = n[j];
      // Both tests are repeated for each neighbour because the attacks in this loop use up armies;
      // below 4 the attacker stops.
      if (ArmiesOn(game, a) <= 3 || Owner(game, e) != strongest) continue;
      // All remaining armies go to the first attacker that finds a target, and later ones fight
      // with what they have.
      if (cs.armiesToPlace > 0) {
        PlaceArmies(game, a, cs.armiesToPlace);
        cs.armiesToPlace = 0;
      }
      AttackOnce(game, a, e, kGangUpTexts.attack);
      FollowUp(game, a, e, MoveMode::Opportunistic, kGangUpTexts);
      if (s.gameWon) return;
    }
  }
}

}  // namespace korvane
