// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/continent_targets.h"

#include <algorithm>
#include <array>

#include "core/ai/board_queries.h"
#include "core/game.h"

namespace korvane {

namespace {

using TargetList = std::array<ContinentTarget, kMaxContinents + 1>;

// What the preferences of the map add to a target: `own` for the player's
// own plans, else for a prediction of another's.
constexpr int kExpansionBonus = 5;
constexpr int kFavouredOwnBonus = 5;
constexpr int kFavouredPredictedBonus = 2;
// Pushes a shunned first target down the list.
constexpr int kShunPenalty = 100;
// Keeps the continent of the player's capital first however it scores.
constexpr int kCapitalFirstPenalty = 200;

TerritoryList OwnMembers(const Game& game, int continent, int player) {
  TerritoryList list;
  if (continent == 0) return list;
  const Continent& cont = game.map.continents[continent];
  int n = 0;
  for (int m = 1; m <= cont.memberCount && n < kEnemyListCapacity; ++m) {
    if (Owner(game, cont.members[m]) == player) list[++n] = cont.members[m];
  }
  return list;
}

void SortTargets(TargetList& targets, int count) {
  std::stable_sort(
      targets.begin() + 1, targets.begin() + 1 + count,
      [](const ContinentTarget& a, const ContinentTarget& b) { return a.score > b.score; });
}

// How many of the continents 1..lastContinent one of the players 1..5 owns.
int ContinentsOwnedByFirstFive(const Game& game, int lastContinent) {
  int n = 0;
  for (int c = 1; c <= lastContinent; ++c) {
    for (int q = 1; q <= 5; ++q) {
      if (game.state.players[q].continentOwned[c] == 1) {
        ++n;
        break;
      }
    }
  }
  return n;
}

// The neighbours of the continent's border territories outside it, each
// counted once: the player's own armies there help, big enemy armies hinder.
int ApproachScore(const Game& game, int player, int continent) {
  int score = 0;
  std::array<bool, kMaxTerritories + 1> counted{};
  const BorderList& borders = game.map.borderTerritories[continent];
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    const NeighbourList& n = game.map.adjacency[borders[i]];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      const int u = n[j];
      if (ContinentOfCached(game, u) == continent || counted[static_cast<std::size_t>(u)]) continue;
      counted[static_cast<std::size_t>(u)] = true;
      if (Owner(game, u) == player) {
        score += ArmiesOn(game, u);
      } else if (ArmiesOn(game, u) > 2) {
        score -= ArmiesOn(game, u) - 2;
      }
    }
  }
  return score;
}

int TargetScore(const Game& game, int player, int continent, bool own) {
  const ComputerPreferences& prefs = MapPreferences(game);
  const Continent& cont = game.map.continents[continent];
  int score = 0;
  for (int m = 1; m <= cont.memberCount; ++m) {
    const int t = cont.members[m];
    score += Owner(game, t) == player ? ArmiesOn(game, t) : -ArmiesOn(game, t) - 2;
  }
  if (Names(prefs.expansionTarget, continent) &&
      OwnsContinentFlag(game, player, prefs.expansionFrom)) {
    score += kExpansionBonus;
  }
  if (ListNames(prefs.favouredTargets, continent)) {
    score += own ? kFavouredOwnBonus : kFavouredPredictedBonus;
  }
  return score + ApproachScore(game, player, continent);
}

// Europe's shunned continent, unless seven continents are held by the first
// five players or the enemy holds it with two armies at most.
bool ShunnedOnEurope(const Game& game, int player, int continent, bool own) {
  const int owned = ContinentsOwnedByFirstFive(game, game.state.continentCount);
  int enemyArmies = 0;
  const Continent& cont = game.map.continents[continent];
  for (int m = 1; m <= cont.memberCount; ++m) {
    if (Owner(game, cont.members[m]) != player) enemyArmies += ArmiesOn(game, cont.members[m]);
  }
  return !own || (owned != 7 && enemyArmies > 2);
}

// World's shunned continent, unless the player holds all of it but one
// territory, or all five other continents are held, or his armies there
// outnumber the enemy's twice over.
bool ShunnedOnWorld(const Game& game, int player, int continent, bool own) {
  int ownMembers = 0;
  int ownArmies = 0;
  int enemyArmies = 0;
  const Continent& cont = game.map.continents[continent];
  for (int m = 1; m <= cont.memberCount; ++m) {
    const int t = cont.members[m];
    if (Owner(game, t) == player) {
      ++ownMembers;
      ownArmies += ArmiesOn(game, t);
    } else {
      enemyArmies += ArmiesOn(game, t);
    }
  }
  const int owned = ContinentsOwnedByFirstFive(game, 5);
  const bool applies = own || game.computer.aliveCount != 5;
  return applies && ownMembers != 3 && owned != 5 && ownArmies <= 2 * enemyArmies;
}

// The continent targets of the player, best first; `own` for his own plans,
// else for a prediction. Returns their number.
int EvaluateContinents(const Game& game, int player, bool own, TargetList& out) {
  const GameState& s = game.state;
  int count = 0;
  for (int c = 1; c <= s.continentCount; ++c) {
    if (OwnsContinentFlag(game, player, c)) continue;
    out[static_cast<std::size_t>(++count)] = {c, TargetScore(game, player, c, own)};
  }
  SortTargets(out, count);
  if (count == 0) return 0;

  ContinentTarget& first = out[1];
  if (Names(MapPreferences(game).shunnedFirstTarget, first.continent)) {
    bool shunned = false;
    if (s.currentMap == MapId::Europe) {
      shunned = ShunnedOnEurope(game, player, first.continent, own);
    } else if (s.currentMap == MapId::World) {
      shunned = ShunnedOnWorld(game, player, first.continent, own);
    }
    if (shunned) {
      first.score -= kShunPenalty;
      SortTargets(out, count);
    }
  }
  const int capital = s.players[player].capitalTerritory;
  if (s.capitalCities && capital > 0) {
    // A capital of 0 (none chosen, or fallen) names no continent.
    const int c = ContinentOfCached(game, capital);
    if (!OwnsContinentFlag(game, player, c) && out[1].continent != c) {
      out[1].continent = c;
      out[1].score -= kCapitalFirstPenalty;
    }
  }
  return count;
}

}  // namespace

TerritoryList EnemyMembers(const Game& game, int continent, int player) {
  TerritoryList list;
  if (continent == 0) return list;
  const Continent& cont = game.map.continents[continent];
  int n = 0;
  for (int m = 1; m <= cont.memberCount && n < kEnemyListCapacity; ++m) {
    if (Owner(game, cont.members[m]) != player) list[++n] = cont.members[m];
  }
  return list;
}

void AssessContinents(Game& game, bool withPredictions) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  if (withPredictions) {
    cs.predictedCount = 0;
    cs.predicted.fill({});
    const int pc = s.playerCount;
    const int lastPrediction = pc > 8 ? 9 : pc > 5 ? 7 : pc > 4 ? 4 : pc > 3 ? 3 : 2;
    for (int k = 1; k <= lastPrediction; ++k) {
      const int p = (me - 1 + k) % pc + 1;
      TargetList list{};
      const int n = EvaluateContinents(game, p, false, list);
      cs.predicted[static_cast<std::size_t>(k)] = {p, n > 0 ? list[1] : ContinentTarget{}};
      cs.predictedCount = k;
    }
  }
  cs.targets.fill({});
  cs.targetCount = EvaluateContinents(game, me, true, cs.targets);
  const int first = cs.targetCount > 0 ? cs.targets[1].continent : 0;
  cs.enemyList = EnemyMembers(game, first, me);
  cs.ownList = OwnMembers(game, first, me);
}

}  // namespace korvane
