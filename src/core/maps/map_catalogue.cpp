#include "core/maps/map_definition.h"

namespace korvane {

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

}  // namespace korvane
