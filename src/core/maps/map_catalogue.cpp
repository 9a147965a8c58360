// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/maps/map_definition.h"

namespace korvane {

// Finds the built-in definition for a map id, falling back to World for a value outside the enum;
// the computer player's preferences come from that same definition.
const MapDefinition& MapDefinitionFor(MapId id) {
  switch (id) {
    case MapId::World:
      return WorldMapDefinition();
    case MapId::Europe:
      return EuropeMapDefinition();
    case MapId::World2:
      return World2MapDefinition();
  }
  return WorldMapDefinition();
}

const ComputerPreferences& ComputerPreferencesFor(MapId id) {
  return MapDefinitionFor(id).computerPreferences;
}

}  // namespace korvane
