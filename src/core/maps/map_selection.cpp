// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/maps/map_selection.h"

#include <cassert>

#include "core/game.h"
#include "core/maps/map_definition.h"

namespace korvane {

namespace {

// Copies a built-in map's constant data into the game's live tables and answers which continent a
// territory belongs to. SelectMap skips a map already current; LoadMap stores the map's id and
// counts and only then runs InitialiseMap, whose loops depend on them. CopyList moves zero-based
// source lists into one-based tables, clearing the target first and stopping at the first 0 or at
// the end of a full list.
template <typename Dest, typename Source>
void CopyList(Dest& dest, const Source& source) {
  dest.Fill(0);
  int slot = 1;
  for (std::int32_t v : source) {
    if (v == 0) break;
    dest[slot++] = v;
  }
}

}  // namespace

bool SelectMap(Game& game, MapId m) {
  if (game.state.currentMap == m) return false;
  LoadMap(game, m);
  return true;
}

void LoadMap(Game& game, MapId m) {
  const MapNumbers& n = MapDefinitionFor(m).numbers;
  GameState& s = game.state;
  // Set before InitialiseMap runs, because ColourByContinent looks up the definition through
  // currentMap.
  s.currentMap = m;
  s.territoryCount = n.territoryCount;
  s.continentCount = n.continentCount;
  game.map.borderScanLimit = n.borderScanLimit;
  game.map.memberScanLimit = n.memberScanLimit;
  game.map.footholdContinent = n.footholdContinent;
  game.map.borderTerritoryTotal = n.borderTerritoryTotal;
  game.map.routes.routeCount = n.routeCount;
  InitialiseMap(game, m);
}

void ColourByContinent(Game& game) {
  GameState& s = game.state;
  const MapDefinition& def = MapDefinitionFor(s.currentMap);
  // Before a game starts each territory shows its continent's colour and a
  // count of 1, so the continents can be told apart.
  for (int t = 1; t <= s.territoryCount; ++t) s.territories[t] = {0, 1};
  for (int c = 1; c <= s.continentCount; ++c) {
    const Continent& cont = game.map.continents[c];
    for (int i = 1; i <= cont.memberCount; ++i) {
      // The owner field carries a colour number here, not a player who holds the territory:
      // Europe's continent 5 gives territories 21 to 28 the value 4.
      s.territories[cont.members[i]].owner = def.previewColour[static_cast<std::size_t>(c - 1)];
    }
  }
  for (int t = 1; t <= s.territoryCount; ++t) s.displayTable[t] = s.territories[t];
}

void InitialiseMap(Game& game, MapId m) {
  const MapDefinition& def = MapDefinitionFor(m);
  GameState& s = game.state;
  LiveMap& live = game.map;
  // Guards against a call without LoadMap's counts for m; builds with NDEBUG drop the check.
  assert(s.territoryCount == def.numbers.territoryCount);

  // Runs to the table's full size, not the map's count, so a change to a smaller map leaves no old
  // territories behind.
  for (int t = 1; t <= kMaxTerritories; ++t) s.territories[t] = {};

  live.continents.Fill({});
  for (int c = 1; c <= s.continentCount; ++c) {
    const ContinentDef& cd = def.continents[static_cast<std::size_t>(c - 1)];
    Continent& liveContinent = live.continents[c];
    CopyList(liveContinent.members, cd.members);
    liveContinent.memberCount = cd.memberCount;
    liveContinent.weight = cd.weight;
    liveContinent.bonus = cd.bonus;
  }

  live.borderTerritories.Fill({});
  for (int c = 1; c <= s.continentCount; ++c) {
    CopyList(live.borderTerritories[c],
             def.continents[static_cast<std::size_t>(c - 1)].borderTerritories);
  }

  live.adjacency.Fill({});
  live.territoryCode.Fill({});
  for (int t = 1; t <= s.territoryCount; ++t) {
    const TerritoryDef& td = def.territories[static_cast<std::size_t>(t - 1)];
    CopyList(live.adjacency[t], td.neighbours);
    // A view of the definition's own string, not a copy.
    live.territoryCode[t] = td.code;
  }

  // Only a route that holds something is written: the table's untouched
  // zeros stay untouched.
  for (Route& r : live.routes.routes) {
    if (r != Route{}) r.Fill(0);
  }
  for (std::size_t i = 0; i < def.seedRoutes.size(); ++i) {
    CopyList(live.routes[static_cast<int>(i) + 1], def.seedRoutes[i]);
  }
  // Set here as well as in LoadMap, so a direct call also drops the count of learned routes.
  live.routes.routeCount = def.numbers.routeCount;

  ColourByContinent(game);

  // The full pile is 3 x 14 + 2 = 44 cards.
  s.Deck(CardKind::Artillery) = 14;
  s.Deck(CardKind::Infantry) = 14;
  s.Deck(CardKind::Cavalry) = 14;
  s.Deck(CardKind::Wild) = 2;

  // World and Europe are played by at most five players.
  const int memoryPlayers = m == MapId::World2 ? 10 : 5;
  for (int p = 1; p <= memoryPlayers; ++p) s.gangUpMemory[p] = {};

  s.territoryPicked.Fill(YesNo::No);
}

int ContinentOf(const Game& game, int t) {
  for (int c = 1; c <= game.state.continentCount; ++c) {
    const Continent& cont = game.map.continents[c];
    for (int i = 1; i <= cont.memberCount; ++i) {
      if (cont.members[i] == t) return c;
    }
  }
  return 0;
}

int BorderContinentOf(const Game& game, int t) {
  for (int c = 1; c <= game.state.continentCount; ++c) {
    const BorderList& borders = game.map.borderTerritories[c];
    // The limit is tested before the slot is read. On Europe, continent 3 fills all 4 scanned
    // slots, while continent 1 stops at the 0 in slot 3. Territory 46 gives 3; territory 12, a
    // member but not a border, gives 0.
    for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
      if (borders[i] == t) return c;
    }
  }
  return 0;
}

}  // namespace korvane
