// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/maps/map_names.h"
#include "core/window_model/status_panes.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// The tooltip names the territory in full with its continent; in a game it
// adds the owner and armies the board shows, but never those of a hidden
// territory.
TEST(TerritoryTooltip, NamesTheTerritoryAndWhatTheBoardShows) {
  TestGame g;
  EXPECT_EQ(TerritoryTooltip(g.game, 25), "Western Europe (weu), Europe");  // before a game

  g.Board(3, 2, {{25, {2, 3}}, {1, {1, 1}}});
  g.state.playerNames[1] = "Ann";
  g.state.playerNames[2] = "pc II";
  g.state.currentPlayer = 1;
  for (int t = 1; t <= 42; ++t) g.state.displayTable[t] = g.state.territories[t];
  EXPECT_EQ(TerritoryTooltip(g.game, 25), "Western Europe (weu), Europe \u2014 pc II, 3 armies");
  EXPECT_EQ(TerritoryTooltip(g.game, 1), "Alaska (ala), North America \u2014 Ann, 1 army");
  // What the board shows, not what the rules already know.
  g.state.territories[25] = {1, 9};
  EXPECT_EQ(TerritoryTooltip(g.game, 25), "Western Europe (weu), Europe \u2014 pc II, 3 armies");

  g.state.hiddenTerritories = g.state.hidingApplied = true;
  EXPECT_EQ(TerritoryTooltip(g.game, 25), "Western Europe (weu), Europe");
  EXPECT_EQ(TerritoryTooltip(g.game, 1), "Alaska (ala), North America \u2014 Ann, 1 army");
  EXPECT_EQ(TerritoryTooltip(g.game, 0), "");
  EXPECT_EQ(TerritoryTooltip(g.game, 43), "");
}

// Every territory and continent of every map has a name, and no two
// territories of a map share one.
TEST(TerritoryTooltip, EveryMapNamesAllItsTerritories) {
  for (const MapId map : {MapId::World, MapId::Europe, MapId::World2}) {
    SCOPED_TRACE(static_cast<int>(map));
    TestGame g(map);
    const MapNames& names = MapNamesFor(map);
    ASSERT_EQ(static_cast<int>(names.territories.size()), g.state.territoryCount);
    ASSERT_EQ(static_cast<int>(names.continents.size()), g.state.continentCount);
    std::set<std::string> seen;
    for (int t = 1; t <= g.state.territoryCount; ++t) {
      const std::string text = TerritoryTooltip(g.game, t);
      EXPECT_TRUE(seen.insert(names.territories[static_cast<std::size_t>(t - 1)]).second) << t;
      EXPECT_NE(text.find(", "), std::string::npos) << t << " has no continent: " << text;
    }
  }
}

}  // namespace
}  // namespace korvane
