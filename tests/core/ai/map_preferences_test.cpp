// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core/maps/map_definition.h"

namespace korvane {
namespace {

// The preferences are typed in by hand next to each map: a continent number
// past the map's last continent would read outside its tables.
TEST(MapPreferences, NameOnlyContinentsOfTheirMap) {
  for (const MapId id : {MapId::World, MapId::Europe, MapId::World2}) {
    const MapDefinition& def = MapDefinitionFor(id);
    const ComputerPreferences& prefs = ComputerPreferencesFor(id);
    const int last = def.numbers.continentCount;
    const auto inRange = [&](int c) { return c >= 0 && c <= last; };
    const auto listInRange = [&](const auto& list) {
      bool ended = false;
      for (const int c : list) {
        if (ended && c != 0) return false;  // nothing after the terminating 0
        ended = ended || c == 0;
        if (!inRange(c)) return false;
      }
      return true;
    };
    SCOPED_TRACE(static_cast<int>(id));
    EXPECT_TRUE(listInRange(prefs.favouredTargets));
    EXPECT_TRUE(listInRange(prefs.easyTargets));
    EXPECT_TRUE(listInRange(prefs.easyAlternatives));
    EXPECT_TRUE(listInRange(prefs.routeAttackOrder));
    for (const int c : {prefs.expansionTarget, prefs.expansionFrom, prefs.shunnedFirstTarget,
                        prefs.openRouteStart, prefs.watchedPrediction}) {
      EXPECT_TRUE(inRange(c)) << c;
    }
    EXPECT_EQ(prefs.expansionTarget == 0, prefs.expansionFrom == 0);

    std::set<int> seen;
    for (const int c : prefs.routeAttackOrder) {
      if (c == 0) break;
      EXPECT_TRUE(seen.insert(c).second) << "continent " << c << " tried twice";
    }
  }
}

}  // namespace
}  // namespace korvane
