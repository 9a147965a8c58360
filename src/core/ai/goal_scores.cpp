// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/goal_scores.h"

#include <algorithm>
#include <array>

#include "core/ai/board_queries.h"
#include "core/ai/breaks.h"
#include "core/ai/continent_targets.h"
#include "core/ai/routes.h"
#include "core/ai/strength.h"
#include "core/ai/sweep_plan.h"

namespace korvane {

namespace {

using G = ComputerGoal;
using PlayerTally = std::array<int, kMaxPlayers + 1>;

// A goal's value must pass these to be scored at all.
constexpr int kMinTakeValue = 7;      // taking or finishing a continent
constexpr int kMinEasyTakeValue = 3;  // taking a continent the map makes easy
constexpr int kMinBlockValue = 3;     // answering a predicted taking
constexpr int kMinRouteValue = 2;     // a route attack
// A predicted taking of the map's watched continent counts this much more.
constexpr int kWatchedPredictionBonus = 4;
// Beyond the cost of wiping out or weakening a victim the player keeps this
// many armies, or he does not go for it.
constexpr int kArmiesKeptBack = 25;
// In a game of computers only, an army this big on the board makes the
// players stop defending, blocking and holding back.
constexpr int kHugeArmy = 350;
// With no leader, another player's single army this big and twice the next
// biggest keeps the player from attacking continents and routes.
constexpr int kGiantArmy = 40;

// What the player is worth to another who could use the same armies: the
// most any other player gets from continents and from cards.
int OthersBest(const Game& game) {
  const PlayerInfo& mine = game.computer.playerInfo[Me(game)];
  return mine.othersMaxBonus + mine.othersMaxCardValue;
}

void ResetScores(Game& game) {
  ComputerTurnState& cs = game.computer;
  ComputePlayerInfo(game);
  cs.scores.fill(0);
  cs.blockTarget.fill(0);
  cs.blockValue.fill(0);
  cs.alternativeContinent = 0;
  cs.defenceDeficit = 0;
  cs.routeTarget = 0;
}

void ScoreDefence(Game& game, int othersBest) {
  ComputerTurnState& cs = game.computer;
  if (cs.threatCount > 0) {
    const int v = cs.threats[1].need - othersBest;
    if (v < 0) {
      GoalScore(game, G::Defend) = -v;
      cs.defenceDeficit = -v;
    }
  }
  if (game.state.attackedThisTurn) GoalScore(game, G::Defend) = 0;
}

// When the first target cannot be swept, the best of the others that can
// becomes the alternative continent. Each try replans the sweep.
void ScoreAlternativeContinent(Game& game, int othersBest, int spare) {
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  GoalScore(game, G::TakeContinent) = 0;
  int best = 0;
  TerritoryList bestList;
  for (int k = 2; k <= cs.targetCount; ++k) {
    const ContinentTarget t = cs.targets[static_cast<std::size_t>(k)];
    const TerritoryList list = EnemyMembers(game, t.continent, me);
    if (PlanSweep(game, list, false) == 0) continue;
    const int w = t.score + spare - othersBest;
    const bool small = ListNames(MapPreferences(game).easyAlternatives, t.continent);
    const int candidate = (w > kMinTakeValue || (small && w > kMinEasyTakeValue)) ? w : 0;
    if (candidate > best) {
      best = candidate;
      bestList = list;
      cs.alternativeContinent = t.continent;
    }
  }
  if (best > 0) {
    cs.enemyList = bestList;
    GoalScore(game, G::TakeContinent) = best;
  }
}

void ScoreTakeContinent(Game& game, int othersBest, int spare) {
  const ComputerTurnState& cs = game.computer;
  if (cs.targetCount == 0) return;
  const ContinentTarget first = cs.targets[1];
  const int v = first.score + spare - othersBest;
  const int c = first.continent;
  if (v > kMinTakeValue ||
      (ListNames(MapPreferences(game).easyTargets, c) && v > kMinEasyTakeValue)) {
    GoalScore(game, G::TakeContinent) = v;
  }
  if (cs.planCount == 0) ScoreAlternativeContinent(game, othersBest, spare);
}

void ScoreFinishContinent(Game& game, int othersBest) {
  const ComputerTurnState& cs = game.computer;
  if (cs.finishRoute.value > 0) {
    const int v = cs.finishRoute.value - othersBest;
    if (v > kMinTakeValue) GoalScore(game, G::FinishContinent) = v;
  }
}

void ScoreBlocks(Game& game, bool otherLeader) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  for (int k = 1; k <= cs.predictedCount; ++k) {
    PredictedTarget& pt = cs.predicted[static_cast<std::size_t>(k)];
    if (k <= 4 && cs.aliveCount < 5 &&
        Names(MapPreferences(game).watchedPrediction, pt.target.continent)) {
      pt.target.score += kWatchedPredictionBonus;
    }
    const PlayerInfo& info = cs.playerInfo[pt.player];
    const int value = pt.target.score + info.cardValue + info.continentBonus - info.othersMaxBonus -
                      info.othersMaxCardValue;
    if (value > kMinBlockValue) {
      const int target = BlockTarget(game, pt.target.continent);
      if (target != 0) {
        GoalScore(game, BlockGoal(k)) = value;
        cs.blockTarget[static_cast<std::size_t>(k)] = target;
        cs.blockValue[static_cast<std::size_t>(k)] = value;
      }
    }
    if (otherLeader || s.attackedThisTurn) GoalScore(game, BlockGoal(k)) = 0;
  }
}

void ScoreVictims(Game& game, bool otherLeader) {
  const ComputerTurnState& cs = game.computer;
  const int army = game.state.players[Me(game)].armyCount;
  if (!otherLeader && cs.eliminateVictim != 0 && army - cs.eliminateCost > kArmiesKeptBack &&
      cs.eliminateCost < army / 2) {
    GoalScore(game, G::Eliminate) = 100;
  }
  if (!otherLeader && cs.weakVictim != 0 && army - cs.weakCost > kArmiesKeptBack) {
    int v = 0;
    if (cs.weakCost < army / 2) v = 20;
    if (cs.weakCost < army / 5) v = 50;
    if (cs.weakCost < 20) v = 100;
    GoalScore(game, G::AttackWeakest) = v;
  }
  if (GoalScore(game, G::Eliminate) > 0) GoalScore(game, G::AttackWeakest) = 0;
}

// When the strongest player, another, gets as much each turn as all the
// others together, blocking him is pointless; with another leader who gets
// more, the player gangs up on him.
void WeighStrongest(Game& game, bool otherLeader) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int strongest = cs.ranking[1].player;
  const auto weight = [&](int p) {
    return cs.playerInfo[p].reinforcement + cs.playerInfo[p].continentBonus;
  };
  const int strong = weight(strongest);
  int others = 0;
  for (int i = 2; i <= s.playerCount; ++i) {
    others += weight(cs.ranking[static_cast<std::size_t>(i)].player);
  }
  cs.ganging = YesNo::No;
  if (others <= strong && strongest != Me(game)) {
    for (int k = 1; k <= kPredictions; ++k) GoalScore(game, BlockGoal(k)) = 0;
    if (otherLeader && others < strong) cs.ganging = YesNo::Yes;
  }
}

// With a leader among three or more, neither the break nor the route attack
// goes against anyone but the strongest player, unless the player is the
// strongest. Ranks strength without continents first.
void RestrainToStrongest(Game& game) {
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const auto restrainUnlessStrongest = [&](G goal, int territory) {
    if (cs.aliveCount > 2 && cs.leader != 0 && GoalScore(game, goal) > 0 &&
        Owner(game, territory) != cs.ranking[1].player && me != cs.ranking[1].player) {
      GoalScore(game, goal) = 0;
      cs.restrained = YesNo::Yes;
    }
  };
  RankStrength(game, false);
  cs.restrained = YesNo::No;
  cs.continentVetoed = YesNo::No;
  if (cs.breakCount > 0) restrainUnlessStrongest(G::BreakContinent, cs.breaks[1].territory);

  if (cs.attackRoute.value > 0) {
    if (cs.attackRoute.value > kMinRouteValue) {
      GoalScore(game, G::RouteAttack) = cs.attackRoute.value;
    }
    cs.routeTarget = RouteTerritoryAt(game, cs.attackRoute.route, cs.attackRoute.targetPosition);
    restrainUnlessStrongest(G::RouteAttack, cs.routeTarget);
  }
}

void LiftRestraintsOnHugeArmies(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  if (s.gameKind != GameKind::ComputersOnly) return;
  bool huge = false;
  for (int t = 1; t <= s.territoryCount; ++t) huge = huge || ArmiesOn(game, t) > kHugeArmy;
  if (!huge) return;
  GoalScore(game, G::Defend) = 0;
  for (int k = 1; k <= kPredictions; ++k) GoalScore(game, BlockGoal(k)) = 0;
  cs.restrained = YesNo::No;
  cs.continentVetoed = YesNo::No;
}

int& At(PlayerTally& tally, int player) {
  return tally[static_cast<std::size_t>(player)];
}

// Whether a player other than `me` would hold at least `threshold` percent
// of all armies; the highest numbered player over it decides.
bool OtherDominates(const PlayerTally& armies, int threshold, int me) {
  double sum = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) sum += armies[static_cast<std::size_t>(p)];
  if (sum == 0) return false;
  for (int p = kMaxPlayers; p >= 1; --p) {
    if (armies[static_cast<std::size_t>(p)] / (sum / 100) >= threshold) return p != me;
  }
  return false;
}

void VetoTakeContinent(Game& game, const PlayerTally& base, int threshold) {
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  if (GoalScore(game, G::TakeContinent) <= 0) return;
  PlayerTally armies = base;
  int sum = 0;
  for (int i = 1; i <= kEnemyListCapacity && cs.enemyList[i] != 0; ++i) {
    sum += ArmiesOn(game, cs.enemyList[i]);
  }
  At(armies, me) -= sum;
  At(armies, Owner(game, cs.enemyList[1])) -= sum;
  if (cs.leader == 0 && OtherDominates(armies, threshold, me)) {
    GoalScore(game, G::TakeContinent) = 0;
    cs.continentVetoed = YesNo::Yes;
  }
}

// Returns false when the break goes against the leader: then nothing after
// it is vetoed.
bool VetoBreakContinent(Game& game, const PlayerTally& base, int threshold) {
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  if (GoalScore(game, G::BreakContinent) <= 0) return true;
  PlayerTally armies = base;
  const int t = cs.breaks[1].territory;
  At(armies, me) -= ArmiesOn(game, t);
  At(armies, Owner(game, t)) -= ArmiesOn(game, t);
  if (cs.leader != 0 && Owner(game, t) == cs.leader) return false;
  if (OtherDominates(armies, threshold, me)) {
    GoalScore(game, G::BreakContinent) = 0;
    cs.restrained = YesNo::Yes;
  }
  return true;
}

void VetoRouteAttack(Game& game, const PlayerTally& base, int threshold) {
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  if (GoalScore(game, G::RouteAttack) <= 0) return;
  PlayerTally armies = base;
  const RoutePlan& r = cs.attackRoute;
  const int dir = r.targetPosition > r.startPosition ? 1 : -1;
  int total = 0;
  for (int p = r.startPosition + dir;; p += dir) {
    const int t = RouteTerritoryAt(game, r.route, p);
    At(armies, Owner(game, t)) -= ArmiesOn(game, t);
    total += ArmiesOn(game, t);
    if (p == r.targetPosition) break;
  }
  At(armies, me) -= total;
  if ((cs.leader == 0 || Owner(game, cs.routeTarget) != cs.leader) &&
      OtherDominates(armies, threshold, me)) {
    GoalScore(game, G::RouteAttack) = 0;
    cs.restrained = YesNo::Yes;
  }
}

void RestrainBeforeGiantArmy(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  if (cs.leader != 0) return;
  int biggest = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (biggest == 0 || ArmiesOn(game, t) > ArmiesOn(game, biggest)) biggest = t;
  }
  int second = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (t != biggest) second = std::max(second, ArmiesOn(game, t));
  }
  if (biggest != 0 && Owner(game, biggest) != Me(game) && ArmiesOn(game, biggest) > kGiantArmy &&
      ArmiesOn(game, biggest) > 2 * second) {
    cs.restrained = YesNo::Yes;
    GoalScore(game, G::TakeContinent) = 0;
    GoalScore(game, G::BreakContinent) = 0;
    GoalScore(game, G::FinishContinent) = 0;
    GoalScore(game, G::RouteAttack) = 0;
  }
}

}  // namespace

int BlockTarget(const Game& game, int continent) {
  if (continent == 0) return 0;
  const int me = Me(game);
  const auto usable = [&](int t) { return Owner(game, t) == me && HasEnemyNeighbour(game, t, me); };
  int member = 0;
  const Continent& cont = game.map.continents[continent];
  for (int m = 1; m <= cont.memberCount; ++m) {
    if (usable(cont.members[m])) member = cont.members[m];
  }
  int border = 0;
  const BorderList& borders = game.map.borderTerritories[continent];
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    if (usable(borders[i])) border = borders[i];
  }
  if (border != 0) return border;
  if (member != 0) return member;
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    const NeighbourList& n = game.map.adjacency[borders[i]];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      if (usable(n[j])) return n[j];
    }
  }
  return 0;
}

void ScoreGoals(Game& game) {
  ComputerTurnState& cs = game.computer;
  ResetScores(game);
  const int othersBest = OthersBest(game);
  const bool otherLeader = OtherPlayerLeads(game);
  const int spare = cs.armiesToPlace + cs.cardPotential;

  ScoreDefence(game, othersBest);
  ScoreTakeContinent(game, othersBest, spare);
  ScoreFinishContinent(game, othersBest);
  ScoreBlocks(game, otherLeader);
  ScoreVictims(game, otherLeader);
  WeighStrongest(game, otherLeader);
  GoalScore(game, G::BreakContinent) = BreakScore(game);
  RestrainToStrongest(game);

  RankStrength(game, true);
  if (cs.aliveCount > 2) DominanceVeto(game);
  LiftRestraintsOnHugeArmies(game);
  if (cs.restrained == YesNo::Yes || cs.continentVetoed == YesNo::Yes) {
    GoalScore(game, G::FinishContinent) = 0;
    cs.ganging = YesNo::No;
  }
}

void DominanceVeto(Game& game) {
  const GameState& s = game.state;
  const ComputerTurnState& cs = game.computer;
  if (GoalScore(game, G::TakeContinent) <= 0 && GoalScore(game, G::BreakContinent) <= 0 &&
      GoalScore(game, G::RouteAttack) <= 0) {
    return;
  }
  PlayerTally base{};
  for (int p = 1; p <= kMaxPlayers; ++p) base[static_cast<std::size_t>(p)] = s.players[p].armyCount;
  const int threshold = cs.aliveCount == 5 ? 40 : cs.aliveCount < 8 ? 50 : 35;
  VetoTakeContinent(game, base, threshold);
  if (!VetoBreakContinent(game, base, threshold)) return;
  VetoRouteAttack(game, base, threshold);
  RestrainBeforeGiantArmy(game);
}

}  // namespace korvane
