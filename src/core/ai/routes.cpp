// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/routes.h"

#include <algorithm>
#include <cstdlib>

#include "core/ai/board_queries.h"
#include "core/game.h"

namespace korvane {

namespace {

// Looks for chains of territories along which armies can advance, from stretches of the map's
// stored routes or from the adjacency lists. FindAttackPath joins a given start and target: it
// reads the routes first, runs MapSearch when they yield nothing, and may add the result to the
// route table through LearnRoute, where later searches find it. The other searches walk outward
// along routes until an owned territory, a route end or a budget stops them, and return a
// RoutePlan holding the route, the target position, the start position and a value. All of them
// reach routes through the index by territory, so table and index must stay in step.
constexpr int kUnreachable = 1000;

// Each entry names one route with the first and last position of the territory on it. The loops
// that break at the first route above routeCount rely on the entries being in ascending route
// order.
const std::vector<RouteIndex::Occurrence>& RoutesHolding(const Game& game, int t) {
  return game.computer.routeIndex.byTerritory[static_cast<std::size_t>(t)];
}

// Keeps the first of the stored paths with the largest positive value.
struct PathEvaluator {
  AttackPath& out;
  void Consider(const std::int32_t* path, int length, int value) {
    if (value <= 0) return;
    // On equal values the earlier path stays, so the order in which paths are offered affects the
    // result.
    if (out.found && value <= out.value) return;
    out.found = true;
    out.value = value;
    out.length = length;
    // Only 1..length is written. Entries beyond it may remain from a longer path stored before, so
    // readers must stop at length.
    for (int i = 1; i <= length; ++i) out.territories[i] = path[i];
  }
};

// Depth-first search over the territories the planner does not own that are
// weaker than the start. Distances to the target within that set prune the
// branches that cannot reach it in the steps left; they never store a path,
// so what is stored is exactly what the full search would store.
struct MapSearch {
  const Game& game;
  int planner;
  int start;
  int target;
  int maxSteps;
  int startArmies;
  std::array<std::int32_t, kMaxTerritories + 1> distance{};
  std::array<bool, kMaxTerritories + 1> onPath{};
  // path[1] is the start and the territory reached after n steps sits at n + 1, so ten steps fill
  // eleven entries.
  std::array<std::int32_t, kPathSlots + 1> path{};
  AttackPath& out;
  PathEvaluator eval{out};

  // The strict comparison loses no useful path: a single defender as strong as the start already
  // makes the value negative.
  bool Allowed(int n) const { return Owner(game, n) != planner && ArmiesOn(game, n) < startArmies; }

  // Breadth first from the target outward. The counts serve as steps toward the target, which
  // relies on neighbours being listed in both directions.
  void Distances() {
    distance.fill(kUnreachable);
    // With a target that may not be attacked everything stays unreachable, and FindAttackPath then
    // skips the search.
    if (!Allowed(target)) return;
    std::array<std::int32_t, kMaxTerritories + 1> queue{};
    int head = 0;
    int tail = 0;
    distance[static_cast<std::size_t>(target)] = 0;
    queue[static_cast<std::size_t>(tail++)] = target;
    while (head < tail) {
      const int t = queue[static_cast<std::size_t>(head++)];
      const NeighbourList& n = game.map.adjacency[t];
      for (int i = 1; i <= kNeighbourSlots && n[i] != 0; ++i) {
        const int u = n[i];
        if (u == start || !Allowed(u)) continue;
        auto& d = distance[static_cast<std::size_t>(u)];
        if (d != kUnreachable) continue;
        d = distance[static_cast<std::size_t>(t)] + 1;
        queue[static_cast<std::size_t>(tail++)] = u;
      }
    }
  }

  // Returns false once the store is full: nothing more would be stored.
  bool Extend(int steps, int sum) {
    // steps counts the moves made so far and sum the defenders met on them, both without the
    // start.
    const int last = path[static_cast<std::size_t>(steps + 1)];
    const NeighbourList& n = game.map.adjacency[last];
    for (int i = 1; i <= kNeighbourSlots && n[i] != 0; ++i) {
      const int u = n[i];
      if (u == start || onPath[static_cast<std::size_t>(u)] || !Allowed(u)) continue;
      const int nextSteps = steps + 1;
      const int nextSum = sum + ArmiesOn(game, u);
      if (u == target) {
        // Paths count toward the capacity whatever their value, so worthless ones can fill the
        // store too. The best path found until then remains in out.
        if (out.stored == kPathStoreCapacity) {
          out.storeFull = true;
          return false;
        }
        ++out.stored;
        path[static_cast<std::size_t>(nextSteps + 1)] = u;
        // With 12 armies at the start and defenders of 3 and 2 on the way, nextSum is 5 and
        // nextSteps 2, giving 12 - 5 - 2 = 5 for a path of length 3.
        eval.Consider(path.data(), nextSteps + 1, startArmies - nextSum - nextSteps);
        continue;  // beyond the target nothing can reach it again
      }
      // The distance ignores territories already on the path, so it is never too high and cuts no
      // valid path. With maxSteps 4, a territory reached at step 2 and 3 away from the target is
      // dropped, since 2 + 3 > 4.
      if (nextSteps + distance[static_cast<std::size_t>(u)] > maxSteps) continue;
      onPath[static_cast<std::size_t>(u)] = true;
      path[static_cast<std::size_t>(nextSteps + 1)] = u;
      const bool goOn = Extend(nextSteps, nextSum);
      // Cleared before the result is tested, so other branches may pass through this territory
      // again. The path entry needs no reset because the next branch overwrites it.
      onPath[static_cast<std::size_t>(u)] = false;
      if (!goOn) return false;
    }
    return true;
  }
};

// Slides the path along the route and compares in forward order only; a route holding the same
// territories reversed does not match.
bool RouteHoldsRun(const Route& route, const AttackPath& p) {
  for (int start = 1; start + p.length - 1 <= kRouteSlots; ++start) {
    bool match = true;
    for (int i = 1; i <= p.length; ++i) {
      if (route[start + i - 1] != p.territories[i]) {
        match = false;
        break;
      }
    }
    if (match) return true;
  }
  return false;
}

void LearnRoute(Game& game, const AttackPath& p) {
  RouteTable& table = game.map.routes;
  // With a full table the path is simply not learnt; FindAttackPath still returns it.
  if (table.routeCount >= RouteTable::routeCapacity) return;
  // A route containing the path must hold its first territory, so checking the routes of that one
  // territory is enough.
  for (const auto& occ : RoutesHolding(game, p.territories[1])) {
    if (occ.route > table.routeCount) break;
    if (RouteHoldsRun(table[occ.route], p)) return;
  }
  ++table.routeCount;
  Route& r = table[table.routeCount];
  // The zeros after the path mark the end of the route for every walk that stops at territory 0.
  r.Fill(0);
  for (int i = 1; i <= p.length; ++i) r[i] = p.territories[i];
  // Without this the new route would be in the table but not be found by territory.
  SyncRouteIndex(game);
}

}  // namespace

int RouteTerritoryAt(const Game& game, int route, int position) {
  // Positions off either end read as 0, like the unused slots, so a walk in either direction needs
  // only one end test.
  if (position < 1 || position > kRouteSlots) return 0;
  return game.map.routes[route][position];
}

AttackPath FindAttackPath(Game& game, int planner, int start, int target) {
  AttackPath out;
  PathEvaluator eval{out};
  const int startArmies = ArmiesOn(game, start);

  // Known routes first: the stretch between the last occurrences of start and target.
  const auto& routesOfStart = RoutesHolding(game, start);
  const auto& routesOfTarget = RoutesHolding(game, target);
  // Both lists ascend by route, so j only moves forward and the routes they share are found in one
  // pass.
  std::size_t j = 0;
  for (const auto& occ : routesOfStart) {
    if (occ.route > game.map.routes.routeCount) break;
    while (j < routesOfTarget.size() && routesOfTarget[j].route < occ.route) ++j;
    if (j == routesOfTarget.size()) break;
    if (routesOfTarget[j].route != occ.route) continue;
    const int startPosition = occ.last;
    const int targetPosition = routesOfTarget[j].last;
    // Ten steps is also the longest path the map search allows; path must have room for the eleven
    // territories.
    if (std::abs(startPosition - targetPosition) > 10) continue;
    // A route can be used in both directions, whichever way it was stored.
    const int dir = targetPosition > startPosition ? 1 : -1;
    std::array<std::int32_t, kPathSlots + 1> path{};
    int length = 0;
    int sum = 0;
    bool voidPath = false;
    for (int p = startPosition;; p += dir) {
      const int t = RouteTerritoryAt(game, occ.route, p);
      path[static_cast<std::size_t>(++length)] = t;
      if (p != startPosition) {
        sum += ArmiesOn(game, t);
        // An own territory after the start, the target included, rules the stretch out, though it
        // still counts as stored.
        if (Owner(game, t) == planner) voidPath = true;
      }
      if (p == targetPosition) break;
    }
    ++out.stored;
    // length includes the start, so the steps are length - 1. A start of 9 against defenders of 2
    // and 3 gives 9 - 5 - 2 = 2.
    if (!voidPath) eval.Consider(path.data(), length, startArmies - sum - (length - 1));
  }
  if (out.found) {
    out.fromRoutes = true;
    return out;
  }

  // Then the map.
  out.stored = 0;
  // A start with fewer than 10 armies looks at most 4 steps ahead. The initialisers follow the
  // field order of MapSearch: the three empty ones are distance, onPath and path, and eval is then
  // built from out.
  MapSearch search{game,        planner, start, target, startArmies < 10 ? 4 : 10,
                   startArmies, {},      {},    {},     out};
  search.Distances();
  search.onPath[static_cast<std::size_t>(start)] = true;
  search.path[1] = start;
  // The target's own distance is 0 whenever it may be attacked, so this does not show that the
  // start connects to it; without a connection Extend just finds nothing.
  if (search.distance[static_cast<std::size_t>(target)] != kUnreachable) search.Extend(0, 0);
  // A path of two territories is a plain attack on a neighbour and is not learnt.
  if (out.found && out.length >= 3) LearnRoute(game, out);
  return out;
}

RoutePlan CollectRoutePlans(Game& game, int continent) {
  const GameState& s = game.state;
  const ComputerTurnState& cs = game.computer;
  const int me = s.currentPlayer;
  const bool otherLeader = cs.leader != 0 && cs.leader != me;
  const int spare = cs.armiesToPlace + cs.cardPotential;

  // When another player leads, any own territory may start an attack. Otherwise an outpost may
  // not, nor may a territory in a continent the player owns, unless nobody leads and the map
  // preferences exempt that continent.
  auto isStart = [&](int f) {
    if (otherLeader) return true;
    const int c = ContinentOfCached(game, f);
    const bool exempt = cs.leader == 0 && Names(MapPreferences(game).openRouteStart, c);
    if (OwnsContinentFlag(game, me, c) && !exempt) return false;
    return !IsOutpost(game, f, me);
  };

  RoutePlan best;
  int candidates = 0;
  int plans = 0;
  // p is the position of the border territory to take and q that of the start. A start of 8 with 4
  // spare has a budget of 12; defenders of 3 and 2 over 2 steps leave a value of 5.
  auto consider = [&](int route, int p, int q) {
    // This limit counts every candidate, even those the budget rejects; the later one counts only
    // plans that pay off.
    if (candidates >= kRouteCandidateCapacity) return;
    ++candidates;
    const int budget = ArmiesOn(game, RouteTerritoryAt(game, route, q)) + spare;
    if (budget <= 1) return;
    const int dir = p > q ? 1 : -1;
    int sum = 0;
    const int steps = std::abs(p - q);
    for (int k = q + dir;; k += dir) {
      sum += ArmiesOn(game, RouteTerritoryAt(game, route, k));
      if (k == p) break;
    }
    if (sum + steps >= budget || plans >= kRoutePlanCapacity) return;
    ++plans;
    const int value = budget - sum - steps;
    if (value > best.value) best = {route, p, q, value};
  };

  const BorderList& borders = game.map.borderTerritories[continent];
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    const int b = borders[i];
    if (s.territories[b].owner == me) continue;
    for (const auto& occ : RoutesHolding(game, b)) {
      const int p = occ.first;
      for (int dir : {1, -1}) {
        for (int q = p + dir;; q += dir) {
          const int f = RouteTerritoryAt(game, occ.route, q);
          if (f == 0) break;
          // Enemy territories are passed until the nearest own one. If that cannot be a start,
          // this direction is given up rather than searched further back.
          if (s.territories[f].owner != me) continue;
          if (isStart(f)) consider(occ.route, p, q);
          break;
        }
      }
    }
  }
  return best;
}

RoutePlan FindFinishRoute(Game& game) {
  const GameState& s = game.state;
  const ComputerTurnState& cs = game.computer;
  const int me = s.currentPlayer;
  for (int k = 1; k <= cs.targetCount; ++k) {
    const int c = cs.targets[static_cast<std::size_t>(k)].continent;
    if (c == game.map.footholdContinent || c == 0) continue;
    const Continent& cont = game.map.continents[c];
    int missing = 0;
    int lastMissing = 0;
    for (int m = 1; m <= cont.memberCount; ++m) {
      if (s.territories[cont.members[m]].owner != me) {
        ++missing;
        lastMissing = cont.members[m];
      }
    }
    // CollectRoutePlans aims only at border territories, so the one missing member has to be a
    // border of this continent.
    if (missing != 1 || BorderContinentOfCached(game, lastMissing) != c) continue;
    const RoutePlan plan = CollectRoutePlans(game, c);
    // The first target with a workable plan wins, even if a later one would score higher.
    if (plan.value > 0) return plan;
  }
  return {};
}

RoutePlan FindAttackRoute(Game& game) {
  const GameState& s = game.state;
  const ComputerTurnState& cs = game.computer;
  // Needs a current ranking: the opponent is the highest ranked player other than the current one.
  int opponent = cs.ranking[1].player;
  if (opponent == s.currentPlayer) opponent = cs.ranking[2].player;
  for (const int c : MapPreferences(game).routeAttackOrder) {
    if (c == 0) break;
    if (!OwnsContinentFlag(game, opponent, c)) continue;
    const RoutePlan plan = CollectRoutePlans(game, c);
    if (plan.value > 0) return plan;
  }
  return {};
}

RoutePlan FindRaidRoute(Game& game) {
  const GameState& s = game.state;
  const ComputerTurnState& cs = game.computer;
  // The territory and continent numbers below belong to this map alone.
  if (s.currentMap != MapId::World) return {};
  const int me = s.currentPlayer;
  // If the current player ranks first himself, each walk stops at his own territories before
  // counting any, and no raid results.
  const int strongest = cs.ranking[1].player;
  const auto owns = [&](int c) { return OwnsContinentFlag(game, me, c); };
  const auto mine = [&](int t) { return s.territories[t].owner == me; };

  RoutePlan best;
  int bestCount = 0;
  int bestCost = 0;
  for (int i = 1; i <= s.territoryCount; ++i) {
    if (!mine(i) || i == s.players[me].capitalTerritory || owns(ContinentOfCached(game, i))) {
      continue;
    }
    // Capped at 15, so a start of 30 plans like one whose total less 2 is 15.
    int budget = std::min(15, ArmiesOn(game, i) + cs.armiesToPlace + cs.cardPotential - 2);
    // A territory that guards an owned continent stays where it is.
    if ((i == 38 && owns(6)) || ((i == 39 || i == 1) && owns(5)) ||
        ((i == 36 || i == 10 || i == 20) && owns(1)) || ((i == 9 || i == 14) && owns(2)) ||
        (i == 7 && owns(2) && mine(9)) || (i == 3 && owns(4))) {
      budget = 0;
    }
    if (budget <= 0) continue;
    for (const auto& occ : RoutesHolding(game, i)) {
      const int p = occ.first;
      for (int dir : {1, -1}) {
        int passed = 0;
        int count = 0;
        int last = 0;
        int costArmies = 0;
        for (int q = p + dir;; q += dir) {
          const int u = RouteTerritoryAt(game, occ.route, q);
          if (u == 0 || mine(u)) break;
          passed += ArmiesOn(game, u);
          if (passed > budget) break;
          if (u >= 27 && u <= 42 && s.territories[u].owner == strongest) {
            ++count;
            // Remembers the last counted territory, so anything walked beyond it adds nothing to
            // the cost or the plan.
            last = q;
            costArmies = passed;
          }
        }
        if (count <= 1) continue;
        const int cost = costArmies + count;
        if (cost >= budget) continue;
        if (count > bestCount || (count == bestCount && cost < bestCost)) {
          bestCount = count;
          bestCost = cost;
          // With a budget of 15 and three counted defenders of 2, 3 and 4, the cost is 9 + 3 = 12
          // and the value 15 - 12 + 1 = 4.
          best = {occ.route, last, p, budget - cost + 1};
        }
      }
    }
  }
  // A pair may lead during the scan, but a raid needs at least three. Nothing is lost, as a higher
  // count always replaces a lower one.
  if (bestCount < 3) return {};
  return best;
}

RoutePlan FindCapitalRoute(Game& game, int planner, int spare, int potential) {
  const GameState& s = game.state;
  auto isCapital = [&](int t) {
    for (int q = 1; q <= 5; ++q) {
      if (s.players[q].capitalTerritory == t) return true;
    }
    return false;
  };
  RoutePlan best;
  // The cheapest capital wins here, not the plan with the largest value.
  int lowest = 9999;
  for (int i = 1; i <= s.territoryCount; ++i) {
    if (s.territories[i].owner != planner) continue;
    const int budget = ArmiesOn(game, i) + spare + potential - 2;
    if (budget <= 0) continue;
    for (const auto& occ : RoutesHolding(game, i)) {
      const int p = occ.first;
      for (int dir : {1, -1}) {
        int passed = 0;
        for (int q = p + dir;; q += dir) {
          const int u = RouteTerritoryAt(game, occ.route, q);
          if (u == 0 || s.territories[u].owner == planner) break;
          passed += ArmiesOn(game, u);
          if (isCapital(u)) {
            // One army is added whatever the number of steps. With a budget of 11 and 6 defenders
            // passed, the cost is 7 and the value 5.
            const int cost = passed + 1;
            if (cost < budget && cost < lowest) {
              lowest = cost;
              best = {occ.route, q, p, budget - cost + 1};
            }
            break;
          }
          if (passed > budget) break;
        }
      }
    }
  }
  return best;
}

int RouteStep(const Game& game, int territory) {
  const int me = game.state.currentPlayer;
  int bestDistance = kUnreachable;
  int result = 0;
  for (const auto& occ : RoutesHolding(game, territory)) {
    if (occ.route > game.map.routes.routeCount) break;
    const int p = occ.last;
    for (int k = 1; k <= kRouteSlots; ++k) {
      const int u = RouteTerritoryAt(game, occ.route, k);
      if (u == 0) break;
      if (k == p || game.state.territories[u].owner == me) continue;
      const int d = std::abs(k - p);
      if (d < bestDistance) {
        bestDistance = d;
        // Steps one position from the territory toward the enemy found. When that enemy is only
        // one position away, the result is the enemy territory itself.
        result = RouteTerritoryAt(game, occ.route, k < p ? p - 1 : p + 1);
      }
    }
  }
  return result;
}

}  // namespace korvane
