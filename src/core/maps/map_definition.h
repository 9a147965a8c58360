// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/state/enums.h"

namespace korvane {

// The fixed data of one built-in map, compiled into the program. Every list
// order here is part of the data: the computer player scans them in order.
struct TerritoryDef {
  const char* code;  // label text; not unique, nothing looks it up
  std::int32_t continent;
  std::array<std::int32_t, 11> neighbours;  // 0-terminated unless all 11 are used
};

struct ContinentDef {
  std::array<std::int32_t, 13> members;  // 0-terminated unless all 13 are used
  std::int32_t memberCount;
  std::int32_t bonus;
  std::int32_t weight;
  std::array<std::int32_t, 9> borderTerritories;  // entry points, 0-terminated
};

using SeedRoute = std::array<std::int32_t, 16>;  // a chain of neighbours, 0-terminated

// The seven numbers each map brings along.
struct MapNumbers {
  std::int32_t territoryCount;
  std::int32_t continentCount;
  std::int32_t borderScanLimit;       // slots of a border list that are scanned
  std::int32_t memberScanLimit;       // bound of the computer player's member loops
  std::int32_t footholdContinent;     // treated specially by the computer's planning
  std::int32_t borderTerritoryTotal;  // sum of all border list lengths
  std::int32_t routeCount;            // seed routes
};

// The continents the computer player prefers or shuns on a map. Lists are
// 0-terminated; 0 names no continent.
struct ComputerPreferences {
  // Target continents rated higher: more in the player's own plans than when
  // he predicts another player's.
  std::array<std::int32_t, 6> favouredTargets;
  // A target rated higher by a player who already owns `expansionFrom`.
  std::int32_t expansionTarget;
  std::int32_t expansionFrom;
  // Continents worth going for at a lower score when they are the first
  // target, and when one is tried in the first target's place.
  std::array<std::int32_t, 4> easyTargets;
  std::array<std::int32_t, 4> easyAlternatives;
  // A continent pushed down the player's targets unless it is within easy
  // reach.
  std::int32_t shunnedFirstTarget;
  // A continent whose owner may still start route attacks from it while no
  // player leads.
  std::int32_t openRouteStart;
  // A continent the next players are kept from sooner while few are alive.
  std::int32_t watchedPrediction;
  // The continents an attack route against the leading opponent goes for,
  // in the order tried.
  std::array<std::int32_t, 12> routeAttackOrder;
};

struct MapDefinition {
  MapId id;
  MapNumbers numbers;
  std::span<const TerritoryDef> territories;    // [0] is territory 1
  std::span<const ContinentDef> continents;     // [0] is continent 1
  std::span<const SeedRoute> seedRoutes;        // [0] is route 1
  std::span<const std::int32_t> previewColour;  // per continent, [0] is continent 1
  ComputerPreferences computerPreferences;
};

const MapDefinition& WorldMapDefinition();
const MapDefinition& EuropeMapDefinition();
const MapDefinition& World2MapDefinition();
const MapDefinition& MapDefinitionFor(MapId id);
const ComputerPreferences& ComputerPreferencesFor(MapId id);

}  // namespace korvane
