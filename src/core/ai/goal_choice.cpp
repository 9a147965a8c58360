// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/goal_choice.h"

#include <algorithm>

#include "core/ai/board_queries.h"
#include "core/ai/breaks.h"
#include "core/ai/card_value.h"
#include "core/ai/continent_targets.h"
#include "core/ai/goal_scores.h"
#include "core/ai/routes.h"
#include "core/ai/strength.h"
#include "core/ai/sweep_plan.h"
#include "core/ai/threats.h"
#include "core/ai/victims.h"
#include "core/game.h"

namespace korvane {

namespace {

// The capital is judged as if it held this many armies fewer.
constexpr int kCapitalSafetyMargin = 5;
// The player does not gang up on the same leader again within this many of
// his turns.
constexpr int kGangUpPause = 4;

void ApplyCapitalRule(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const int capital = s.players[me].capitalTerritory;
  // The search reads the live board, so the margin is taken off the real count for the loop: a
  // capital with 8 armies is judged as 3. Leaving the loop by break, not return, makes sure it is
  // put back below.
  if (capital > 0) s.territories[capital].armies -= kCapitalSafetyMargin;
  for (int q = 1; q <= s.playerCount && capital > 0; ++q) {
    if (q == me || s.players[q].armyCount <= 0) continue;
    const auto& hand = s.players[q].cards;
    int spare = std::max(0, s.players[q].continentBonus);
    int potential = 0;
    // Five or more cards count at once as armies to spend; a smaller hand only enters the search
    // as potential.
    if (hand[0] + hand[1] + hand[2] + hand[3] >= 5) {
      spare += CardValue(hand, true);
    } else {
      potential = CardPotentialOf(hand);
    }
    const RoutePlan plan = FindCapitalRoute(game, q, spare, potential);
    if (plan.value > 0 && RouteTerritoryAt(game, plan.route, plan.targetPosition) == capital) {
      cs.goal = ComputerGoal::CapitalDefend;
      break;
    }
  }
  if (capital > 0) s.territories[capital].armies += kCapitalSafetyMargin;
  // Runs after the capital has its armies back, so the player's own route is measured on true
  // counts. A route found here replaces CapitalDefend: attack goes before defence.
  const RoutePlan own = FindCapitalRoute(game, me, cs.armiesToPlace, cs.cardPotential);
  if (own.value > 0) {
    cs.goal = ComputerGoal::CapitalAttack;
    cs.capitalRoute = own;
  }
}

}  // namespace

// The rules run in order and each sees the goal the one before it left, so moving one changes the
// outcome. Within a rule the last matching line wins.
void ApplyPreferences(Game& game) {
  using G = ComputerGoal;
  const ComputerTurnState& cs = game.computer;
  G& goal = game.computer.goal;
  const int foothold = game.map.footholdContinent;
  const int me = Me(game);
  // Territory 0 gives continent 0 and continent 0 gives bonus 0, so empty lists need no checks of
  // their own below.
  const auto cont = [&](int t) { return t > 0 ? ContinentOfCached(game, t) : 0; };
  const auto bonus = [&](int c) { return c > 0 ? game.map.continents[c].bonus : 0; };
  const int breakTerritory = cs.breakCount > 0 ? cs.breaks[1].territory : 0;
  const int threatTerritory = cs.threatCount > 0 ? cs.threats[1].territory : 0;
  const int routeTerritory = cs.routeTarget;
  const int first = cs.targetCount > 0 ? cs.targets[1].continent : 0;
  const int take = GoalScore(game, G::TakeContinent);
  const int brk = GoalScore(game, G::BreakContinent);
  const int route = GoalScore(game, G::RouteAttack);
  const int defend = GoalScore(game, G::Defend);

  // Taking the foothold continent yields to a break or route attack that scores above 2 and aims
  // elsewhere; the route wins if both qualify.
  if (goal == G::TakeContinent) {
    const int target = cs.alternativeContinent != 0 ? cs.alternativeContinent : first;
    if (target == foothold) {
      if (brk > 2 && cont(breakTerritory) != foothold) goal = G::BreakContinent;
      if (route > 2 && cont(routeTerritory) != foothold) goal = G::RouteAttack;
    }
  }
  // The reverse case: a break or route into a continent worth no more than the first target gives
  // way to taking. With bonuses of 2 and 5 the goal turns to TakeContinent.
  if ((goal == G::BreakContinent || goal == G::RouteAttack) && take > 0) {
    if (brk > 2 && bonus(cont(breakTerritory)) <= bonus(first)) goal = G::TakeContinent;
    if (route > 2 && bonus(cont(routeTerritory)) <= bonus(first)) goal = G::TakeContinent;
  }
  if ((goal == G::TakeContinent || goal == G::FinishContinent || goal == G::BreakContinent ||
       goal == G::RouteAttack) &&
      defend > 0) {
    if (HasEnemyNeighbour(game, threatTerritory, me) && ArmiesOn(game, threatTerritory) < kGarrison)
      goal = G::Defend;
  }
  // Also reached by a Defend set just above. Defence holds only while the threatened continent is
  // worth more than the one to be broken or attacked; equal bonuses favour the attack.
  if (goal == G::Defend) {
    const int d = bonus(cont(threatTerritory));
    if (brk > 2 && d <= bonus(cont(breakTerritory))) goal = G::BreakContinent;
    if (route > 2 && d <= bonus(cont(routeTerritory))) goal = G::RouteAttack;
  }
  // A block is the last resort. The lines stand in rising priority, break, route, take, finish,
  // defend, and the test on goal is made once, so a later match overrides an earlier one.
  if (BlockIndex(goal) != 0) {
    if (brk > 2 && cont(breakTerritory) != foothold) goal = G::BreakContinent;
    if (route > 2 && cont(routeTerritory) != foothold) goal = G::RouteAttack;
    if (take > 0) goal = G::TakeContinent;
    if (GoalScore(game, G::FinishContinent) > 0) goal = G::FinishContinent;
    if (defend > 0 && cont(threatTerritory) != foothold &&
        HasEnemyNeighbour(game, threatTerritory, me)) {
      goal = G::Defend;
    }
  }
}

ComputerGoal PickBestGoal(const std::array<std::int32_t, kScoredGoals + 1>& scores) {
  ComputerGoal goal = ComputerGoal::None;
  int best = 0;
  for (int g = 1; g <= kScoredGoals; ++g) {
    if (scores[static_cast<std::size_t>(g)] > best) {
      best = scores[static_cast<std::size_t>(g)];
      // Goal values double as score indexes, so the enum order also settles ties.
      goal = static_cast<ComputerGoal>(g);
    }
  }
  return goal;
}

// The order carries data: AssessContinents fills the enemyList that PlanSweep works on, and
// ScoreGoals reads the plan, routes, breaks and victims found before it.
void ChooseGoal(Game& game) {
  ComputerTurnState& cs = game.computer;
  PrepareComputer(game);
  RankStrength(game, true);
  AssessThreats(game);
  AssessContinents(game, true);
  PlanSweep(game, cs.enemyList, false);
  cs.finishRoute = FindFinishRoute(game);
  AssessBreaks(game);
  cs.attackRoute = FindAttackRoute(game);
  FindEliminateVictim(game);
  FindWeakVictim(game);
  ScoreGoals(game);

  cs.goal = PickBestGoal(cs.scores);
  if (game.state.capitalCities) ApplyCapitalRule(game);
  ApplyPreferences(game);
  const int g = static_cast<int>(cs.goal);
  // Looked up only now, so it belongs to the corrected goal and not to the first pick; a goal
  // without a score slot gets 0.
  cs.goalScore = g >= 1 && g <= kScoredGoals ? cs.scores[static_cast<std::size_t>(g)] : 0;
}

// Not a mere query: a refusal for a better goal or for the pause clears the ganging flag, and a
// yes is written to the memory, which starts the pause.
bool GangUpCheck(Game& game) {
  using G = ComputerGoal;
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  if (cs.ganging != YesNo::Yes || cs.goal == G::CapitalAttack) return false;
  if (GoalScore(game, G::TakeContinent) >= 1 || GoalScore(game, G::FinishContinent) >= 1 ||
      GoalScore(game, G::BreakContinent) >= 1 || GoalScore(game, G::RouteAttack) >= 1) {
    cs.ganging = YesNo::No;
    return false;
  }
  const int me = Me(game);
  GangUpMemory& memory = s.gangUpMemory[me];
  // After ganging up on turn 10, the same leader is spared until turn 14, and a second call on
  // turn 10 is refused too. Another leader passes at once and replaces the remembered one.
  if (memory.leader == cs.leader && s.turnsTaken[me] - memory.turn < kGangUpPause) {
    cs.ganging = YesNo::No;
    return false;
  }
  memory = {cs.leader, s.turnsTaken[me]};
  return true;
}

}  // namespace korvane
