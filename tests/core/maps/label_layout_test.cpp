// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/maps/label_layout.h"

#include <gtest/gtest.h>

#include "core/maps/map_definition.h"

namespace korvane {
namespace {

// Checks hit testing, click scaling, label positions and label text for the maps World, Europe and
// World2 in the Large and Small layouts. A parameterised fixture runs the table and hit tests over
// each pair of map and layout, and the plain tests below it pin exact offsets, box edges and caps
// on chosen maps. Expected positions are worked out from the point tables instead of being written
// as fixed coordinates. Territory numbers start at 1 while the point tables are indexed from 0,
// hence the t - 1 in the lookups.
struct MapCase {
  MapId map;
  ScreenLayout layout;
};

// The result becomes part of the test's name, for example "EuropeSmall". GoogleTest accepts only
// unique names without spaces, and whatever is neither World nor Europe comes out as "World2", so
// a further map needs its own branch here.
std::string Name(const ::testing::TestParamInfo<MapCase>& info) {
  const char* m = info.param.map == MapId::World    ? "World"
                  : info.param.map == MapId::Europe ? "Europe"
                                                    : "World2";
  return std::string(m) + (info.param.layout == ScreenLayout::Large ? "Large" : "Small");
}

class EveryMapAndLayout : public ::testing::TestWithParam<MapCase> {
 protected:
  // A skip in SetUp keeps the test body from running. Only the click table decides; a map with
  // click points but no label points still runs and fails the size checks.
  void SetUp() override {
    // World 2's artwork may not be generated yet.
    if (PointTablesFor(GetParam().map).click.empty()) GTEST_SKIP() << "no artwork for this map";
  }
};

TEST_P(EveryMapAndLayout, TablesCoverEveryTerritory) {
  const int n = MapDefinitionFor(GetParam().map).numbers.territoryCount;
  const MapPointTables& t = PointTablesFor(GetParam().map);
  EXPECT_EQ(static_cast<int>(t.labelLarge.size()), n);
  EXPECT_EQ(static_cast<int>(t.labelSmall.size()), n);
  EXPECT_EQ(static_cast<int>(t.click.size()), n);
  // Extra fill points need not cover the map, so only the range of their numbers is checked and an
  // empty list passes.
  for (const ExtraFillPoint& e : t.extraLarge) EXPECT_TRUE(e.territory >= 1 && e.territory <= n);
  for (const ExtraFillPoint& e : t.extraSmall) EXPECT_TRUE(e.territory >= 1 && e.territory <= n);
}

TEST_P(EveryMapAndLayout, ClickPointHitsItsOwnTerritory) {
  const LabelContext ctx{GetParam().map, GetParam().layout, false};
  const int n = MapDefinitionFor(ctx.map).numbers.territoryCount;
  const auto& click = PointTablesFor(ctx.map).click;
  for (int t = 1; t <= n; ++t) {
    // The click table is shared by both layouts, so the point is scaled first. As the lower number
    // wins an overlap, this also proves that no lower territory's box covers this click point.
    const MapPoint c = ScaleForLayout(click[static_cast<std::size_t>(t - 1)], ctx.layout);
    EXPECT_EQ(HitTest(ctx, n, c.x, c.y), t) << "territory " << t;
  }
}

TEST_P(EveryMapAndLayout, FarSeaCornerHitsNothing) {
  const LabelContext ctx{GetParam().map, GetParam().layout, false};
  const int n = MapDefinitionFor(ctx.map).numbers.territoryCount;
  // The bottom-left corner of every picture is open sea.
  const int h = ctx.layout == ScreenLayout::Large ? 630 : 449;
  EXPECT_EQ(HitTest(ctx, n, 1, h), 0);
  // Points outside the picture must give 0, the answer for no territory, just as open sea does.
  EXPECT_EQ(HitTest(ctx, n, -500, -500), 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMapAndLayout,
                         ::testing::Values(MapCase{MapId::World, ScreenLayout::Large},
                                           MapCase{MapId::World, ScreenLayout::Small},
                                           MapCase{MapId::Europe, ScreenLayout::Large},
                                           MapCase{MapId::Europe, ScreenLayout::Small},
                                           MapCase{MapId::World2, ScreenLayout::Large},
                                           MapCase{MapId::World2, ScreenLayout::Small}),
                         Name);

// The box reaches from 10 left and 20 above the click point to 22 right and 22 below it, 33 by 43
// pixels in all. Passing 1 as the territory count keeps other boxes from answering.
TEST(HitTest, BoxIncludesLeftAndTopEdgesOnly) {
  const LabelContext ctx{MapId::World, ScreenLayout::Large, false};
  const MapPoint c = WorldPointTables().click[0];
  EXPECT_EQ(HitTest(ctx, 1, c.x - 10, c.y - 20), 1);
  EXPECT_EQ(HitTest(ctx, 1, c.x + 22, c.y + 22), 1);
  EXPECT_EQ(HitTest(ctx, 1, c.x + 23, c.y), 0);
  EXPECT_EQ(HitTest(ctx, 1, c.x, c.y + 23), 0);
  EXPECT_EQ(HitTest(ctx, 1, c.x - 11, c.y), 0);
  EXPECT_EQ(HitTest(ctx, 1, c.x, c.y - 21), 0);
}

TEST(HitTest, SmallLayoutScalesTheClickPointButNotTheBox) {
  const LabelContext ctx{MapId::World, ScreenLayout::Small, false};
  const MapPoint c = WorldPointTables().click[0];
  // Multiplying comes before dividing: in integers 70 / 100 alone would be 0.
  const int x = c.x * 70 / 100, y = c.y * 70 / 100;
  EXPECT_EQ(HitTest(ctx, 1, x - 10, y - 20), 1);
  EXPECT_EQ(HitTest(ctx, 1, x + 22, y + 22), 1);
  EXPECT_EQ(HitTest(ctx, 1, x + 23, y), 0);
  EXPECT_EQ(HitTest(ctx, 1, x, y + 23), 0);
}

TEST(HitTest, LowerNumberWinsWhereBoxesOverlap) {
  const LabelContext ctx{MapId::World, ScreenLayout::Large, false};
  const auto& click = WorldPointTables().click;
  // Territories 1 and 2 of World: find a point inside both boxes, if any.
  for (int t = 2; t <= 42; ++t) {
    const MapPoint a = click[0], b = click[static_cast<std::size_t>(t - 1)];
    // This is the top left corner of the area the two boxes share. With a.x = 100 and b.x = 120, x
    // is 110, which lies left of the nearer right edge at 123, so the boxes overlap sideways; y
    // works the same way.
    const int x = std::max(a.x, b.x) - 10, y = std::max(a.y, b.y) - 20;
    if (x < std::min(a.x, b.x) + 23 && y < std::min(a.y, b.y) + 23) {
      EXPECT_EQ(HitTest(ctx, 42, x, y), 1);
      return;
    }
  }
}

// 42 * 70 is 2940 and gives 29; 39 * 70 is 2730 and gives 27. Large returns its input unchanged.
TEST(ScaleForLayout, TruncatesTowardZero) {
  EXPECT_EQ(ScaleForLayout(42, ScreenLayout::Small), 29);
  EXPECT_EQ(ScaleForLayout(39, ScreenLayout::Small), 27);
  EXPECT_EQ(ScaleForLayout(39, ScreenLayout::Large), 39);
}

TEST(LabelPlacement, ClassicMapsPutTheCodeAboveTheCount) {
  const LabelContext ctx{MapId::Europe, ScreenLayout::Small, false};
  // Territory 11 sits at index 10, and the small label table is scaled just as click points are.
  const MapPoint a = ScaleForLayout(EuropePointTables().labelSmall[10], ScreenLayout::Small);
  const LabelPositions p = LabelPlacement(ctx, 11);
  EXPECT_EQ(p.fill, (MapPoint{a.x, a.y - 12}));
  EXPECT_EQ(p.code, (MapPoint{a.x, a.y - 12}));
  EXPECT_EQ(p.face, (MapPoint{a.x, a.y - 12}));
  EXPECT_EQ(p.count, (MapPoint{a.x, a.y + 3}));
  EXPECT_TRUE(p.drawCode);
  // Setting the third context field moves the count up by one pixel, from 3 below the anchor to 2.
  const LabelPositions q = LabelPlacement({MapId::Europe, ScreenLayout::Small, true}, 11);
  EXPECT_EQ(q.count, (MapPoint{a.x, a.y + 2}));
}

TEST(LabelPlacement, World2LabelsAreCountsOnly) {
  const LabelContext ctx{MapId::World2, ScreenLayout::Large, false};
  // This plain test does not go through the fixture's SetUp, so it needs its own skip before
  // reading index 0.
  if (World2PointTables().labelLarge.empty()) GTEST_SKIP();
  const MapPoint a = World2PointTables().labelLarge[0];
  const LabelPositions p = LabelPlacement(ctx, 1);
  EXPECT_EQ(p.fill, (MapPoint{a.x, a.y + 1}));
  EXPECT_EQ(p.count, a);
  EXPECT_FALSE(p.drawCode);
  EXPECT_FALSE(p.drawFace);
}

// The cap of 99 needs Europe, Small and the third context field together. The last two lines each
// change one of these, and 100 is then shown in full.
TEST(LabelCountText, CapsAt999And99OnTightEurope) {
  EXPECT_EQ(LabelCountText({MapId::World, ScreenLayout::Large, false}, 1000), "999");
  EXPECT_EQ(LabelCountText({MapId::World, ScreenLayout::Large, false}, 7), "7");
  EXPECT_EQ(LabelCountText({MapId::Europe, ScreenLayout::Small, true}, 100), "99");
  EXPECT_EQ(LabelCountText({MapId::Europe, ScreenLayout::Small, false}, 100), "100");
  EXPECT_EQ(LabelCountText({MapId::World, ScreenLayout::Small, true}, 100), "100");
}

// The cut to two letters needs both Small and the third context field; each of the other lines
// changes one of them and keeps "ala".
TEST(LabelCodeText, TwoLettersOnlyWithSmallAndLargeMetrics) {
  EXPECT_EQ(LabelCodeText({MapId::World, ScreenLayout::Small, true}, "ala"), "al");
  EXPECT_EQ(LabelCodeText({MapId::World, ScreenLayout::Small, false}, "ala"), "ala");
  EXPECT_EQ(LabelCodeText({MapId::World, ScreenLayout::Large, true}, "ala"), "ala");
}

}  // namespace
}  // namespace korvane
