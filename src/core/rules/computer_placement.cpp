// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/computer_placement.h"

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/rules/setup.h"

namespace korvane {

namespace {

// Places a computer player's starting armies from fixed tables for each map.
// PlaceComputerInitialArmies first settles the capital, then reinforces continents where an
// opponent is strong, and spends the rest in passes with falling thresholds. The order matters:
// each step raises territories above one army, and PlaceOnSingles skips those. Continents and
// territories are numbered from 1, while the threshold lists start at 0 and are read with c - 1.
// Each change is copied to displayTable so that the shown board matches the real one.
struct CapitalPreference {
  int continent;
  int minMembers;
  std::vector<int> anyOf;  // he must own one of these
};

struct PlacementTables {
  std::vector<int> capitalOrder;
  std::vector<int> placementOrder;
  std::vector<std::vector<int>> passes;  // thresholds per continent 1..n
  std::vector<CapitalPreference> preferences;
  std::vector<int> opponentThresholds;  // per continent 1..n
};

// A threshold of zero admits a continent as soon as one member is owned, because the passes
// compare with a strict greater-than.
std::vector<std::vector<int>> WithZeroPasses(std::vector<std::vector<int>> passes, int zeros,
                                             int continents) {
  for (int i = 0; i < zeros; ++i) passes.emplace_back(static_cast<std::size_t>(continents), 0);
  return passes;
}

// The tables are built on first use and live until the program ends, so the returned reference
// stays valid. Each threshold list needs one entry per continent of its map.
const PlacementTables& TablesFor(MapId map) {
  static const PlacementTables kWorld{
      {6, 2, 3, 1, 5, 4},
      {2, 3, 1, 4, 6, 5},
      WithZeroPasses({{3, 1, 2, 2, 7, 2}, {2, 0, 1, 1, 5, 2}, {1, 0, 0, 1, 4, 1}}, 3, 6),
      {{1, 1, {2, 3, 5, 6, 7, 8, 9}},
       {5, 1, {31, 33, 34, 37}},
       {3, 1, {16, 17, 18, 19}},
       {2, 1, {11, 13}},
       {6, 1, {40, 41, 42}}},
      {4, 2, 3, 3, 5, 3}};
  static const PlacementTables kEurope{
      {4, 7, 6, 8, 1, 5, 3, 2},
      {4, 6, 7, 2, 1, 3, 5, 8},
      WithZeroPasses({{2, 0, 3, 1, 3, 1, 1, 4}, {1, 0, 2, 0, 2, 0, 0, 3}, {0, 0, 1, 0, 1, 0, 0, 2}},
                     1, 8),
      {{4, 2, {19}}, {7, 2, {36}}, {6, 2, {30}}},
      {3, 1, 4, 2, 4, 2, 2, 5}};
  static const PlacementTables kWorld2{{1, 11, 7, 5, 2, 9, 6, 3, 4, 8, 10},
                                       {1, 11, 7, 5, 9, 2, 6, 3, 4, 8, 10},
                                       WithZeroPasses({{1, 2, 4, 4, 2, 3, 1, 4, 2, 4, 1},
                                                       {0, 1, 3, 3, 1, 2, 0, 3, 1, 3, 0},
                                                       {0, 0, 2, 2, 0, 1, 0, 2, 0, 2, 0},
                                                       {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0}},
                                                      3, 11),
                                       {},
                                       {2, 5, 5, 5, 3, 5, 2, 5, 3, 5, 2}};
  switch (map) {
    case MapId::World:
      return kWorld;
    case MapId::Europe:
      return kEurope;
    case MapId::World2:
      return kWorld2;
  }
  return kWorld;
}

int OwnedIn(const Game& game, int player, int continent) {
  const Continent& c = game.map.continents[continent];
  int n = 0;
  for (int i = 1; i <= c.memberCount; ++i) {
    n += game.state.territories[c.members[i]].owner == player ? 1 : 0;
  }
  return n;
}

// A capital is recognised by its army count alone, whoever owns it, so during placement no other
// territory may hold exactly kCapitalArmies.
bool HoldsCapital(const Game& game, int continent) {
  const Continent& c = game.map.continents[continent];
  for (int i = 1; i <= c.memberCount; ++i) {
    if (game.state.territories[c.members[i]].armies == kCapitalArmies) return true;
  }
  return false;
}

bool IsBorderOf(const Game& game, int continent, int t) {
  const BorderList& b = game.map.borderTerritories[continent];
  // The list ends at the first zero or when its slots run out; the slot limit is tested first to
  // keep the read in bounds.
  for (int i = 1; i <= kBorderSlots && b[i] != 0; ++i) {
    if (b[i] == t) return true;
  }
  return false;
}

bool Qualifies(const Game& game, const CapitalPreference& pref, int player,
               const std::vector<int>& owned) {
  if (owned[static_cast<std::size_t>(pref.continent)] < pref.minMembers) return false;
  // An empty anyOf list never qualifies, as any_of is false on an empty range.
  return std::any_of(pref.anyOf.begin(), pref.anyOf.end(),
                     [&](int t) { return game.state.territories[t].owner == player; });
}

// Looks for a preferred continent first, in table order, then for the one where he owns most.
// Continents already holding a capital are passed over in both rounds. Returns 0 when he owns
// nothing in the remaining ones.
int CapitalContinent(const Game& game, const PlacementTables& tables, int player,
                     const std::vector<int>& owned) {
  for (int c : tables.capitalOrder) {
    if (HoldsCapital(game, c)) continue;
    for (const CapitalPreference& pref : tables.preferences) {
      if (pref.continent == c && Qualifies(game, pref, player, owned)) return c;
    }
  }
  int best = 0;
  for (int c : tables.capitalOrder) {
    if (HoldsCapital(game, c)) continue;
    // The strict comparison gives ties to the earlier entry. With the World order 6, 2, 3 and 2,
    // 3, 3 members owned, 6 is taken first, 2 replaces it, and 3 does not.
    if (owned[static_cast<std::size_t>(c)] > (best ? owned[static_cast<std::size_t>(best)] : 0)) {
      best = c;
    }
  }
  return best;
}

// Inside the chosen continent an owned territory off the border wins over one on it; among equals
// the last in member order is taken. Without a usable continent the highest-numbered own territory
// not next to a capital is chosen, or simply the highest if all are. Returns 0 if he owns none.
int ChooseComputerCapital(const Game& game, const PlacementTables& tables, int player,
                          const std::vector<int>& owned) {
  const GameState& s = game.state;
  const int continent = CapitalContinent(game, tables, player, owned);
  if (continent != 0) {
    const Continent& c = game.map.continents[continent];
    int inner = 0, any = 0;
    for (int i = 1; i <= c.memberCount; ++i) {
      const int t = c.members[i];
      if (s.territories[t].owner != player) continue;
      any = t;
      if (!IsBorderOf(game, continent, t)) inner = t;
    }
    if (inner != 0) return inner;
    if (any != 0) return any;
  }
  int highest = 0;
  for (int t = s.territoryCount; t >= 1; --t) {
    if (s.territories[t].owner != player) continue;
    if (highest == 0) highest = t;
    const NeighbourList& nb = game.map.adjacency[t];
    bool nextToCapital = false;
    for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
      nextToCapital = nextToCapital || s.territories[nb[i]].armies == kCapitalArmies;
    }
    if (!nextToCapital) return t;
  }
  return highest;
}

}  // namespace

void PlaceOnSingles(Game& game, std::int32_t& left, int continent) {
  GameState& s = game.state;
  const Continent& c = game.map.continents[continent];
  for (int i = 1; i <= c.memberCount && left > 0; ++i) {
    const int t = c.members[i];
    if (s.territories[t].owner != s.currentPlayer || s.territories[t].armies != 1) continue;
    // With 5 left, the first single army grows to 4 and the second to 3, which ends the loop. A
    // territory served here is no longer a single, so later passes skip it.
    const int n = std::min(3, left);
    s.territories[t].armies += n;
    left -= n;
    s.displayTable[t] = s.territories[t];
  }
}

void PlaceComputerInitialArmies(Game& game) {
  GameState& s = game.state;
  const int me = s.currentPlayer;
  const PlacementTables& tables = TablesFor(s.currentMap);
  std::int32_t left = InitialArmies(s);

  // Counted once for all steps, which works because placement changes armies but never owners.
  // Slot 0 is unused.
  std::vector<int> owned(static_cast<std::size_t>(s.continentCount) + 1, 0);
  for (int c = 1; c <= s.continentCount; ++c)
    owned[static_cast<std::size_t>(c)] = OwnedIn(game, me, c);

  if (s.capitalCities) {
    const int capital = ChooseComputerCapital(game, tables, me, owned);
    if (capital != 0) {
      // Raises a territory of one army to exactly kCapitalArmies, the value HoldsCapital looks for
      // when later players choose. These armies are not taken from left.
      s.territories[capital].armies += kCapitalArmies - 1;
      s.players[me].capitalTerritory = capital;
      s.displayTable[capital] = s.territories[capital];
    }
  }

  std::vector<bool> marked(static_cast<std::size_t>(s.continentCount) + 1, false);
  for (int q = 1; q <= s.playerCount; ++q) {
    if (q == me) continue;
    for (int c = 1; c <= s.continentCount; ++c) {
      // Reaching the threshold is enough here, unlike in the passes below, which need more than
      // it. On World, an opponent with 4 members of continent 1 marks it.
      if (OwnedIn(game, q, c) >= tables.opponentThresholds[static_cast<std::size_t>(c - 1)]) {
        marked[static_cast<std::size_t>(c)] = true;
      }
    }
  }

  for (int c = 1; c <= s.continentCount && left > 0; ++c) {
    if (!marked[static_cast<std::size_t>(c)]) continue;
    const Continent& cont = game.map.continents[c];
    int last = 0;
    for (int i = 1; i <= cont.memberCount; ++i) {
      if (s.territories[cont.members[i]].owner == me) last = cont.members[i];
    }
    // Skips continents where he has no foothold, and a last member that is already a capital.
    if (last == 0 || s.territories[last].armies == kCapitalArmies) continue;
    const int n = left >= 3 ? 3 : (left == 1 ? 1 : 0);
    s.territories[last].armies += n;
    left -= n;
    s.displayTable[last] = s.territories[last];
  }

  // Passes go from strict to loose. On World, continent 5 needs more than 7 owned members in the
  // first pass, more than 5 in the second and more than 4 in the third, so strongly held
  // continents are served before armies run short.
  for (const std::vector<int>& pass : tables.passes) {
    if (left <= 0) break;
    for (int c : tables.placementOrder) {
      if (owned[static_cast<std::size_t>(c)] > pass[static_cast<std::size_t>(c - 1)]) {
        PlaceOnSingles(game, left, c);
      }
    }
  }
}

}  // namespace korvane
