// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the point tables must fit each other and the map data,
// the pictures at twice the size as well as the 1x ones.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/maps/label_layout.h"
#include "core/maps/map_definition.h"
#include "qt/render/flood_fill.h"
#include "qt/render/map_renderer.h"
#include "territory_fill.h"

namespace korvane {
namespace {

// Checks the map pictures against their land masks, the fill points and the neighbour lists, for
// each map, layout and scale in the list at the end. SetUp loads a picture and its mask; the tests
// read that picture or a copy in which each territory is flooded with its own colour, so a pixel's
// colour names its territory. Every land border found there must be in the neighbour lists, and
// every listed pair must have a border or a sea crossing. A test outside the fixture covers the
// background and the faces.
struct ArtCase {
  MapId map;
  ScreenLayout layout;
  int scale = 1;  // 2: the pictures at twice the size, with their own extra fill points
};

// GoogleTest wants a distinct name for each parameter, of letters, digits and underscores; the
// suffix keeps WorldLargeAt2x apart from WorldLarge.
std::string Name(const ::testing::TestParamInfo<ArtCase>& info) {
  const char* m = info.param.map == MapId::World    ? "World"
                  : info.param.map == MapId::Europe ? "Europe"
                                                    : "World2";
  return std::string(m) + (info.param.layout == ScreenLayout::Large ? "Large" : "Small") +
         (info.param.scale == 2 ? "At2x" : "");
}

class Artwork : public ::testing::TestWithParam<ArtCase> {
 protected:
  // A skip or a failed assertion here keeps the test body from running, so the tests use both
  // images without checking them again, and one x, y pair serves for picture and mask.
  void SetUp() override {
    if (PointTablesFor(GetParam().map).click.empty()) GTEST_SKIP() << "no artwork for this map";
    ctx = {GetParam().map, GetParam().layout, false};
    scale = GetParam().scale;
    n = MapDefinitionFor(ctx.map).numbers.territoryCount;
    picture = LoadMapPictureAt(ctx.map, ctx.layout, false, scale);
    mask = LoadMapPictureAt(ctx.map, ctx.layout, true, scale);
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), mask.size());
  }
  // Land is black in the mask; the AND drops the alpha byte, which would otherwise keep the value
  // from being 0.
  bool Land(int x, int y) const { return (mask.pixel(x, y) & 0xFFFFFF) == 0; }
  std::vector<MapPoint> FillPoints(int t) const { return FillPointsOf(ctx, t, scale); }
  // Every territory filled in its own colour.
  QImage FilledAll() const { return FillEveryTerritory(ctx, n, picture, scale); }
  // Turns TerritoryColour round, which works only while no two territories share a colour.
  std::map<QRgb, int> ColourToTerritory() const {
    std::map<QRgb, int> m;
    for (int t = 1; t <= n; ++t) m[TerritoryColour(t)] = t;
    return m;
  }
  LabelContext ctx;
  int scale = 1;
  int n = 0;
  QImage picture, mask;
};

TEST_P(Artwork, PicturesHaveTheSizeOfTheLayout) {
  const bool large = ctx.layout == ScreenLayout::Large;
  const QSize want = ctx.map == MapId::Europe && large ? QSize(953, 631)
                     : large                           ? QSize(954, 632)
                                                       : QSize(668, 451);
  EXPECT_EQ(picture.size(), want * scale);
}

TEST_P(Artwork, FillPointsLieOnLandInsideTheirTerritory) {
  for (int t = 1; t <= n; ++t) {
    for (MapPoint p : FillPoints(t)) {
      ASSERT_TRUE(picture.rect().contains(p.x, p.y)) << t;
      EXPECT_TRUE(Land(p.x, p.y)) << "territory " << t;
      EXPECT_NE(picture.pixel(p.x, p.y), kBorderColour) << "territory " << t;
    }
  }
}

TEST_P(Artwork, FillsStayInsideTheirTerritoryAndCoverAllLand) {
  const QImage img = FilledAll();
  for (int t = 1; t <= n; ++t) {
    // Through a gap in a border one fill would run into the next territory, and the points of one
    // of the two would show the other's colour.
    for (MapPoint p : FillPoints(t))
      EXPECT_EQ(img.pixel(p.x, p.y), TerritoryColour(t)) << "leak into " << t;
  }
  int whiteLand = 0, touchedSea = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      // Land still white was reached by no fill, such as an island without a fill point; a sea
      // pixel that differs from the picture means a fill ran off the land.
      if (Land(x, y) && (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++whiteLand;
      if (!Land(x, y) && img.pixel(x, y) != picture.pixel(x, y)) ++touchedSea;
    }
  }
  EXPECT_EQ(whiteLand, 0);
  EXPECT_EQ(touchedSea, 0);
}

// Two territories touch where a border pixel has both among its four
// neighbours; the generator reads its pictures the same way.
TEST_P(Artwork, BordersMatchTheNeighbourLists) {
  const QImage img = FilledAll();
  const auto owner = ColourToTerritory();
  const MapDefinition& def = MapDefinitionFor(ctx.map);
  auto neighbours = [&](int a, int b) {
    for (int v : def.territories[static_cast<std::size_t>(a - 1)].neighbours) {
      if (v == b) return true;
    }
    return false;
  };
  // The territory at a pixel, or 0 for a colour no territory has and for anything outside the
  // image, so callers may probe past the edges.
  auto at = [&](int x, int y) {
    if (!img.rect().contains(x, y)) return 0;
    auto it = owner.find(img.pixel(x, y));
    return it == owner.end() ? 0 : it->second;
  };
  std::set<std::pair<int, int>> joined;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) != kBorderColour) continue;
      const int around[4] = {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)};
      // Pairs are taken with the lower number first, and 0 and equal numbers drop out: around {3,
      // 7, 0, 3} gives {3, 7} twice, and the set keeps one.
      for (int a : around) {
        for (int b : around) {
          if (a && b && a < b) {
            EXPECT_TRUE(neighbours(a, b)) << "border between " << a << " and " << b;
            joined.insert({a, b});
          }
        }
      }
    }
  }
  // Sea crossings: white lines at sea, each joins the territories it ends at;
  // lines that leave the sheet at its left and right edges join each other.
  std::vector<char> seenBits(static_cast<std::size_t>(img.width() * img.height()), 0);
  auto seen = [&](int x, int y) -> char& {
    return seenBits[static_cast<std::size_t>(y * img.width() + x)];
  };
  std::set<int> leftEdge, rightEdge;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      // Starts at a white sea pixel no earlier walk has marked, so each connected line is walked
      // once, with its ends collected in one set.
      if (Land(x, y) || (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF || seen(x, y)) continue;
      std::set<int> ends;
      bool left = false, right = false;
      std::vector<QPoint> stack{{x, y}};
      seen(x, y) = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        left |= p.x() == 0;
        right |= p.x() == img.width() - 1;
        // Border pixels belong to no territory, so owners are sought up to 4 pixels away in each
        // direction. A territory the line only passes that closely counts as an end too.
        for (int dy = -4; dy <= 4; ++dy) {
          for (int dx = -4; dx <= 4; ++dx) {
            if (const int t = at(p.x() + dx, p.y() + dy)) ends.insert(t);
          }
        }
        // Diagonal steps count, so a thin slanting line stays in one piece.
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int qx = p.x() + dx, qy = p.y() + dy;
            if (!img.rect().contains(qx, qy) || seen(qx, qy) || Land(qx, qy)) continue;
            if ((picture.pixel(qx, qy) & 0xFFFFFF) != 0xFFFFFF) continue;
            seen(qx, qy) = 1;
            stack.push_back({qx, qy});
          }
        }
      }
      if (left) leftEdge.insert(ends.begin(), ends.end());
      if (right) rightEdge.insert(ends.begin(), ends.end());
      for (int a : ends) {
        for (int b : ends) {
          if (a < b) joined.insert({a, b});
        }
      }
    }
  }
  for (int a : leftEdge) {
    // min and max keep the lower number first, as the lookups below expect: 30 on the left and 1
    // on the right go in as {1, 30}.
    for (int b : rightEdge) joined.insert({std::min(a, b), std::max(a, b)});
  }
  // Now from the lists to the picture. Crossings serve only this check; unlike borders they are
  // not themselves looked up in the lists.
  for (int a = 1; a <= n; ++a) {
    for (int b : def.territories[static_cast<std::size_t>(a - 1)].neighbours) {
      if (b > a) {
        EXPECT_TRUE(joined.count({a, b})) << "no border or crossing between " << a << " and " << b;
      }
    }
  }
}

TEST_P(Artwork, EveryTerritoryHoldsItsLabel) {
  QImage img = picture.copy();
  FloodFiller f;
  for (int t = 1; t <= n; ++t) {
    // Summed over all fill points, so the parts of a split territory count together.
    int area = 0;
    for (MapPoint p : FillPoints(t))
      area += f.Fill(img, p.x, p.y, kBorderColour, TerritoryColour(t));
    // A code or count of three small digits with its line.
    const int label = (ctx.layout == ScreenLayout::Large ? 18 * 10 : 15 * 9) * scale * scale;
    // At 1x Large asks for 18 * 10 = 180 pixels and Small for 135; at 2x both sides double, so 720
    // and 540.
    EXPECT_GE(area, label) << "territory " << t;
  }
}

// The faces and the sea at twice the size: each twice its 1x picture, and
// the faces keep the scheme the drawing relies on, (map AND mask) XOR face:
// outside the mask's circle a face is black, so the map shows through.
TEST(SmallArtworkAt2x, TwiceTheSizeAndTheFacesFitTheirMask) {
  const char* names[] = {"background",  "faces/face1", "faces/face2", "faces/face3",
                         "faces/face4", "faces/face5", "faces/mask",  "faces/ring"};
  for (const char* name : names) {
    const QImage one(QStringLiteral(":/%1.png").arg(QLatin1String(name)));
    const QImage two(QStringLiteral(":/%1@2x.png").arg(QLatin1String(name)));
    ASSERT_FALSE(two.isNull()) << name;
    EXPECT_EQ(two.size(), one.size() * 2) << name;
  }
  const QImage mask =
      QImage(QStringLiteral(":/faces/mask@2x.png")).convertToFormat(QImage::Format_RGB32);
  int inside = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      const QRgb m = mask.pixel(x, y) & 0xFFFFFFu;
      ASSERT_TRUE(m == 0 || m == 0xFFFFFFu) << "mask at " << x << "," << y;
      inside += m == 0;
    }
  }
  // A circle of radius about 14.6 of the 30 pixels.
  EXPECT_GT(inside, 600);
  // Pi times 14.6 squared is about 670, so the limits leave 70 pixels below and 50 above for the
  // stepped edge.
  EXPECT_LT(inside, 720);
  for (const char* name : {"face1", "face2", "face3", "face4", "face5", "ring"}) {
    const QImage face = QImage(QStringLiteral(":/faces/%1@2x.png").arg(QLatin1String(name)))
                            .convertToFormat(QImage::Format_RGB32);
    int outsideNotBlack = 0;
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        // Outside, the AND with white keeps a map pixel such as 0x336699; a face pixel of 0x0000FF
        // there would turn it into 0x336666 in the XOR.
        if ((mask.pixel(x, y) & 0xFFFFFFu) && (face.pixel(x, y) & 0xFFFFFFu)) ++outsideNotBlack;
      }
    }
    EXPECT_EQ(outsideNotBlack, 0) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, Artwork,
                         ::testing::Values(ArtCase{MapId::World, ScreenLayout::Large},
                                           ArtCase{MapId::World, ScreenLayout::Small},
                                           ArtCase{MapId::Europe, ScreenLayout::Large},
                                           ArtCase{MapId::Europe, ScreenLayout::Small},
                                           ArtCase{MapId::World2, ScreenLayout::Large},
                                           ArtCase{MapId::World2, ScreenLayout::Small},
                                           ArtCase{MapId::World, ScreenLayout::Large, 2},
                                           ArtCase{MapId::World, ScreenLayout::Small, 2},
                                           ArtCase{MapId::Europe, ScreenLayout::Large, 2},
                                           ArtCase{MapId::Europe, ScreenLayout::Small, 2},
                                           ArtCase{MapId::World2, ScreenLayout::Large, 2},
                                           ArtCase{MapId::World2, ScreenLayout::Small, 2}),
                         Name);

}  // namespace
}  // namespace korvane
