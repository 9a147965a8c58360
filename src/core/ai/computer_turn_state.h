// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/state/enums.h"
#include "core/state/game_state.h"
#include "core/state/table.h"

namespace korvane {

// The goals a pass of the goal loop can choose, in the order their scores are
// compared: on a tie the earlier goal wins. The last three are never chosen by
// comparison; the capital rule and the raid search set them.
enum class ComputerGoal : std::int32_t {
  None = 0,
  Defend = 1,
  TakeContinent = 2,
  BreakContinent = 3,
  BlockNext1 = 4,
  BlockNext2 = 5,
  FinishContinent = 6,
  RouteAttack = 7,
  BlockNext3 = 8,
  BlockNext4 = 9,
  Eliminate = 10,
  AttackWeakest = 11,
  BlockNext5 = 12,
  BlockNext6 = 13,
  BlockNext7 = 14,
  BlockNext8 = 15,
  BlockNext9 = 16,
  Raid = 17,
  CapitalAttack = 18,
  CapitalDefend = 19,
};

constexpr int kScoredGoals = 16;
constexpr int kPredictions = 9;

// The block goal that answers the prediction of the k-th player after this
// one (k = 1..kPredictions).
constexpr ComputerGoal BlockGoal(int prediction) {
  constexpr std::array<ComputerGoal, kPredictions + 1> goals{
      ComputerGoal::None,       ComputerGoal::BlockNext1, ComputerGoal::BlockNext2,
      ComputerGoal::BlockNext3, ComputerGoal::BlockNext4, ComputerGoal::BlockNext5,
      ComputerGoal::BlockNext6, ComputerGoal::BlockNext7, ComputerGoal::BlockNext8,
      ComputerGoal::BlockNext9};
  return goals[static_cast<std::size_t>(prediction)];
}

// 1..kPredictions for a block goal, else 0.
constexpr int BlockIndex(ComputerGoal goal) {
  for (int k = 1; k <= kPredictions; ++k) {
    if (BlockGoal(k) == goal) return k;
  }
  return 0;
}
static_assert(BlockGoal(3) == ComputerGoal::BlockNext3 &&
              BlockIndex(ComputerGoal::BlockNext9) == 9);

struct StrengthEntry {
  std::int32_t player = 0;
  std::int32_t score = 0;
};

struct PlayerInfo {
  std::int32_t continentBonus = 0;
  std::int32_t cardValue = 0;
  std::int32_t reinforcement = 0;
  std::int32_t othersMaxBonus = 0;
  std::int32_t othersMaxCardValue = 0;
};

struct ThreatEntry {
  std::int32_t territory = 0;
  std::int32_t need = 0;
};

struct ContinentTarget {
  std::int32_t continent = 0;
  std::int32_t score = 0;
};

struct PredictedTarget {
  std::int32_t player = 0;
  ContinentTarget target;
};

// One planned attack of a sweep or an opportunistic candidate, with the army
// numbers as they stood when it was planned.
struct AttackPlanEntry {
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::int32_t fromArmies = 0;
  std::int32_t toArmies = 0;
};

struct BreakEntry {
  std::int32_t territory = 0;
  std::int32_t margin = 0;
};

// An attack along a route: from the start position toward the target
// position; the steps are the positions after the start up to the target.
struct RoutePlan {
  std::int32_t route = 0;
  std::int32_t targetPosition = 0;
  std::int32_t startPosition = 0;
  std::int32_t value = 0;
};

constexpr int kThreatCapacity = 55;
constexpr int kBreakCapacity = 55;
constexpr int kPlanCapacity = 50;
constexpr int kEnemyListCapacity = 13;
constexpr int kRouteCandidateCapacity = 4000;
constexpr int kRoutePlanCapacity = 1000;
constexpr int kPathStoreCapacity = 10000;
constexpr int kPathSlots = 11;

// A list of territories, 0-terminated like the map's own lists.
using TerritoryList = Table<std::int32_t, kEnemyListCapacity + 1>;

// Where each territory stands in the routes: per territory the routes that
// hold it, in route order, with its first and last position. Rebuilt when
// the route table is replaced, extended as routes are learned.
struct RouteIndex {
  struct Occurrence {
    std::int32_t route = 0;
    std::int32_t first = 0;
    std::int32_t last = 0;
  };
  MapId map = MapId::World;
  std::int32_t indexedCount = -1;  // routes 1..indexedCount are indexed
  std::array<std::vector<Occurrence>, kMaxTerritories + 1> byTerritory;
};

// Facts of the current map the computer looks up again and again.
struct MapFacts {
  MapId map = MapId::World;
  bool built = false;
  Table<std::int32_t, kMaxTerritories> continentOf;
  Table<std::int32_t, kMaxTerritories> borderContinentOf;
  // The single neighbour outside the territory's continent when the territory
  // is on its continent's border list and has exactly one such neighbour.
  Table<std::int32_t, kMaxTerritories> gateOutside;
};

// The working record of the computer's turns. One lives in each Game; every
// field but minStrongReinforcement is set in a turn before it is read.
struct ComputerTurnState {
  std::int32_t armiesToPlace = 0;  // continent bonus and traded cards not yet placed
  std::int32_t cardPotential = 0;  // value of a trade still possible this turn
  std::array<std::int32_t, kCardKinds> tradeSnapshot{};
  std::int32_t lastTradeValue = 0;
  bool turnDone = false;
  ComputerGoal goal = ComputerGoal::None;
  std::int32_t goalScore = 0;
  std::int32_t defendCount = 0;
  std::int32_t blockCount = 0;
  bool sweepFailed = false;
  YesNo ganging = YesNo::No;
  YesNo restrained = YesNo::No;
  YesNo continentVetoed = YesNo::No;
  // Kept for the whole run: UpdateMinStrongReinforcement leaves it alone for
  // some player counts on World. A new game must not reset it.
  std::int32_t minStrongReinforcement = 0;

  // Strength ranking.
  std::array<StrengthEntry, kMaxPlayers + 1> ranking{};  // entries 1..10
  std::int32_t leader = 0;
  std::int32_t aliveCount = 0;
  Table<PlayerInfo, kMaxPlayers> playerInfo;

  // Threats to the own continents, most threatened first.
  std::array<ThreatEntry, kThreatCapacity + 1> threats{};
  std::int32_t threatCount = 0;

  // Continent targets, best first, and the lists of the first one.
  std::array<ContinentTarget, kMaxContinents + 1> targets{};
  std::int32_t targetCount = 0;
  TerritoryList enemyList;
  TerritoryList ownList;
  std::array<PredictedTarget, kPredictions + 1> predicted{};
  std::int32_t predictedCount = 0;

  // The sweep plan; the opportunistic candidates share it.
  std::array<AttackPlanEntry, kPlanCapacity + 1> plan{};
  std::int32_t planCount = 0;
  std::int32_t bestCandidate = 0;
  double bestRatio = 0.0;

  std::array<BreakEntry, kBreakCapacity + 1> breaks{};
  std::int32_t breakCount = 0;

  std::int32_t eliminateVictim = 0;
  std::int32_t eliminateCost = 0;
  std::int32_t weakVictim = 0;
  std::int32_t weakCost = 0;

  // Goal scores, indexed by ComputerGoal 1..16, and what goes with them.
  std::array<std::int32_t, kScoredGoals + 1> scores{};
  std::int32_t defenceDeficit = 0;
  std::array<std::int32_t, kPredictions + 1> blockTarget{};
  std::array<std::int32_t, kPredictions + 1> blockValue{};
  std::int32_t alternativeContinent = 0;
  RoutePlan finishRoute;
  RoutePlan attackRoute;
  RoutePlan raidRoute;
  RoutePlan capitalRoute;
  std::int32_t routeTarget = 0;  // territory at the attack route's target position

  // Fortification allowance left this turn.
  std::int32_t movesLeft = 0;

  // Passes of the goal loop in the current turn.
  std::int32_t goalPasses = 0;

  RouteIndex routeIndex;
  MapFacts facts;
};

}  // namespace korvane
