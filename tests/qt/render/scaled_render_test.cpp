// SPDX-License-Identifier: GPL-3.0-or-later
// The map image at more device pixels than map pixels: drawn from the 2x
// pictures at 2, resampled from them at other scales, the texts drawn at
// the image's own resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/turns/new_game.h"
#include "dealt_board.h"
#include "qt/render/map_renderer.h"
#include "qt/render/player_list_layout.h"
#include "territory_fill.h"

namespace korvane {
namespace {

// The 2x picture filled territory by territory, each in a colour of its own.
QImage TerritoriesAtDouble(const LabelContext& ctx, int territoryCount) {
  QImage img = LoadMapPicture(ctx.map, ctx.layout, false, 2);
  FloodFiller f;
  for (int t = 1; t <= territoryCount; ++t) {
    const MapPoint p = LabelPlacement(ctx, t).fill;
    f.Fill(img, p.x * 2, p.y * 2, kBorderColour, TerritoryColour(t));
    for (const ExtraFillPoint& e : ExtraFillPointsFor(ctx, 2)) {
      if (e.territory == t) f.Fill(img, e.point.x, e.point.y, kBorderColour, TerritoryColour(t));
    }
  }
  return img;
}

QPoint Scaled(MapPoint p, double scale) {
  return {static_cast<int>(std::lround(p.x * scale)), static_cast<int>(std::lround(p.y * scale))};
}

struct Case {
  MapId map;
  ScreenLayout layout;
};

class ScaledRender : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    DealRoundFive(game, GetParam().map);
    r.options.solidBackground = true;
    r.options.layout = GetParam().layout;
  }
  LabelContext Ctx() const { return {GetParam().map, GetParam().layout, false}; }
  void Build(double ratio, double board = 1.0) {
    r.options.deviceRatio = ratio;
    r.options.boardFactor = board;
    r.Rebuild(game);
  }
  Game game;
  MapRenderer r;
};

// At 2 every fill point, the doubled one and the extra ones of the larger
// picture, shows its owner's colour, and redrawing every label twice (a
// face under the second fill) never reaches the sea.
TEST_P(ScaledRender, AtDoubleTheFillsAreExactAndTheSeaStays) {
  const int n = game.state.territoryCount;
  r.options.smilies = true;
  Build(2.0);
  const QImage mask = LoadMapPicture(GetParam().map, GetParam().layout, true, 2);
  ASSERT_EQ(r.image().size(), mask.size());
  const QImage before = r.image();
  for (int t = 1; t <= n; ++t) r.DrawLabel(game, t, 999, 3, true);
  for (int t = 1; t <= n; ++t) r.DrawLabel(game, t, 5, 4, false);
  for (int t = 1; t <= n; ++t) {
    const MapPoint p = LabelPlacement(Ctx(), t).fill;
    EXPECT_EQ(r.image().pixel(p.x * 2, p.y * 2), r.colours.Normal(4)) << t;
  }
  for (const ExtraFillPoint& e : ExtraFillPointsFor(Ctx(), 2)) {
    EXPECT_EQ(r.image().pixel(e.point.x, e.point.y), r.colours.Normal(4)) << e.territory;
  }
  int changed = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      changed += (mask.pixel(x, y) & 0xFFFFFF) && before.pixel(x, y) != r.image().pixel(x, y);
    }
  }
  EXPECT_EQ(changed, 0);
}

// The count and code are drawn with the font at the scale, at the scaled
// positions, in the text colour itself (never resampled): nearly all of
// the stencil's ink shows, and no text pixel lies beside it.
TEST_P(ScaledRender, LabelTextsAtTheScaledPositionsAndFont) {
  for (const double scale : {2.0, 1.5, 1.25, 3.0}) {
    SCOPED_TRACE(scale);
    Build(scale);
    for (int t = 1; t <= game.state.territoryCount; ++t) {
      const LabelPositions pos = LabelPlacement(Ctx(), t);
      const QString count = QString::fromStdString(LabelCountText(Ctx(), t));
      const QImage ink = LabelStencil(count, LabelFont(GetParam().layout, false, scale));
      const QPoint at = Scaled(pos.count, scale);
      int inked = 0, shown = 0, stray = 0;
      for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
          const QPoint p = at + QPoint(x, y);
          if (!r.image().rect().contains(p)) continue;
          const bool isInk = (ink.pixel(x, y) & 0xFFFFFF) == 0;
          const bool isText = r.image().pixel(p) == kLabelTextColour;
          inked += isInk;
          shown += isInk && isText;
          // The code's box may overlap the count's: only below its top.
          stray += !isInk && isText &&
                   !(pos.drawCode && QRect(Scaled(pos.code, scale), ink.size()).contains(p));
        }
      }
      EXPECT_GE(shown * 10, inked * 8) << "territory " << t;
      EXPECT_EQ(stray, 0) << "territory " << t;
    }
  }
}

// A territory's redraw changes only image pixels over its own land (at a
// resampled scale, those with some of its land under them), and drawing it
// back as it was gives the image it had, its neighbours' texts included.
TEST_P(ScaledRender, ARedrawTouchesOnlyItsTerritory) {
  const int n = game.state.territoryCount;
  const QImage land = TerritoriesAtDouble(Ctx(), n);
  for (const double scale : {2.0, 1.5, 3.0}) {
    SCOPED_TRACE(scale);
    Build(scale);
    const double step = 2.0 / scale;  // 2x pixels an image pixel
    for (int t = 1; t <= n; ++t) {
      const QImage before = r.image();
      r.DrawLabel(game, t, 777, t % 5 + 2, true);
      int outside = 0;
      for (int y = 0; y < before.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(r.image().constScanLine(y));
        if (std::equal(was, was + before.width(), now)) continue;
        for (int x = 0; x < before.width(); ++x) {
          if (was[x] == now[x]) continue;
          bool own = false;
          const int x0 = static_cast<int>(x * step),
                    x1 = static_cast<int>(std::ceil((x + 1) * step));
          const int y0 = static_cast<int>(y * step),
                    y1 = static_cast<int>(std::ceil((y + 1) * step));
          for (int v = y0; v < std::min(y1, land.height()) && !own; ++v) {
            for (int u = x0; u < std::min(x1, land.width()) && !own; ++u) {
              own = land.pixel(u, v) == TerritoryColour(t);
            }
          }
          outside += !own;
        }
      }
      EXPECT_EQ(outside, 0) << "territory " << t;
      const TerritoryState& was = game.state.displayTable[t];
      r.DrawLabel(game, t, was.armies, was.owner, false);
      EXPECT_TRUE(r.image() == before) << "territory " << t;
    }
  }
}

// Other scales come from the 2x pictures: the image has their size times
// the scale over 2, its device pixel ratio the screen's, and the player
// list's squares land at the scaled places.
TEST_P(ScaledRender, ImageSizeRatioAndPlayerList) {
  const QSize twice = LoadMapPicture(GetParam().map, GetParam().layout, false, 2).size();
  const struct {
    double ratio, board;
  } scales[] = {{1, 1.5}, {2, 1}, {1.5, 1}, {1.25, 1}, {2, 1.5}, {1, 2}, {2, 2}};
  game.state.currentPlayer = 2;
  for (const auto& s : scales) {
    SCOPED_TRACE(::testing::Message() << s.ratio << " x " << s.board);
    Build(s.ratio, s.board);
    const double scale = s.ratio * s.board;
    EXPECT_EQ(r.image().width(), static_cast<int>(std::ceil(twice.width() * scale / 2 - 1e-6)));
    EXPECT_EQ(r.image().height(), static_cast<int>(std::ceil(twice.height() * scale / 2 - 1e-6)));
    EXPECT_EQ(r.image().devicePixelRatio(), s.ratio);
    r.RedrawPlayerList(game);
    const PlayerListLayout list = PlayerListLayoutOf(GetParam().map, GetParam().layout);
    const PlayerListColumn& column = list.columns[0];
    for (const int k : {1, 3}) {  // 2 is on turn: its square holds the mark
      const QRect square = column.square.translated(0, (k - 1) * column.rowStep);
      const QPoint inside = Scaled({square.center().x(), square.center().y()}, scale);
      EXPECT_EQ(r.image().pixel(inside), r.colours.Normal(k)) << k;
    }
  }
}

// A rebuild at another scale (the window went to another screen, or the
// board grew) puts back the player list the game drew.
TEST_P(ScaledRender, AnotherScaleKeepsThePlayerList) {
  game.state.currentPlayer = 2;
  Build(1.0);
  r.RedrawPlayerList(game);
  Build(2.0);
  const QImage rescaled = r.image();
  r.RedrawPlayerList(game);
  EXPECT_TRUE(rescaled == r.image());
}

// The list is drawn over the sea, every row with a name as long as a name
// may be and a face or a square; once no game is in progress it goes, and
// the sea under it is the composed one again, to the pixel, on the sea's
// own picture as on a solid colour. (Where a square or a name reaches the
// land, the next fill of that territory takes it away.)
TEST_P(ScaledRender, ThePlayerListLeavesTheSeaAsComposed) {
  GameState& s = game.state;
  s.playerCount = 10;
  for (int p = 1; p <= 10; ++p) s.playerNames[p] = "WWWWWWWWWWWWWWWWWWWW";
  for (const bool solid : {true, false}) {
    for (const bool smilies : {false, true}) {
      for (const int ratio : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "ratio " << ratio << (solid ? " solid" : "")
                                          << (smilies ? " smilies" : ""));
        r.options.solidBackground = solid;
        r.options.smilies = smilies;
        s.currentPlayer = 0;
        Build(ratio);
        const QImage composed = r.image();
        s.currentPlayer = 10;
        r.RedrawPlayerList(game);
        s.currentPlayer = 0;
        r.RedrawPlayerList(game);
        const QImage mask = LoadMapPicture(GetParam().map, GetParam().layout, true, ratio);
        int listed = 0, left = 0;
        for (int y = 0; y < mask.height(); ++y) {
          for (int x = 0; x < mask.width(); ++x) {
            if (!(mask.pixel(x, y) & 0xFFFFFF)) continue;
            left += composed.pixel(x, y) != r.image().pixel(x, y);
          }
        }
        s.currentPlayer = 10;
        r.RedrawPlayerList(game);
        for (int y = 0; y < mask.height(); ++y) {
          for (int x = 0; x < mask.width(); ++x) {
            listed +=
                (mask.pixel(x, y) & 0xFFFFFF) && composed.pixel(x, y) != r.image().pixel(x, y);
          }
        }
        EXPECT_GT(listed, 500);
        EXPECT_EQ(left, 0);
      }
    }
  }
}

// A rebuild for the same picture, scale and background keeps the sea it
// composed and lays the land again: after a game drew over both, it is the
// image a renderer that never drew anything makes.
TEST_P(ScaledRender, ARebuildOverAnOldImageIsAFreshOne) {
  game.state.currentPlayer = 3;
  for (const bool solid : {false, true}) {
    for (const double ratio : {1.0, 2.0, 1.5}) {
      SCOPED_TRACE(::testing::Message() << "ratio " << ratio << (solid ? " solid" : ""));
      r.options.solidBackground = solid;
      r.options.smilies = true;
      Build(ratio);
      r.RedrawPlayerList(game);
      for (int t = 1; t <= game.state.territoryCount; t += 3) r.DrawLabel(game, t, 88, 2, true);
      game.state.territories[5].owner = 4;
      game.state.displayTable[5] = game.state.territories[5];
      r.Rebuild(game);
      MapRenderer fresh;
      fresh.options = r.options;
      fresh.Rebuild(game);
      EXPECT_TRUE(fresh.image() == r.image());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, ScaledRender,
                         ::testing::Values(Case{MapId::World, ScreenLayout::Large},
                                           Case{MapId::World, ScreenLayout::Small},
                                           Case{MapId::Europe, ScreenLayout::Large},
                                           Case{MapId::World2, ScreenLayout::Small}));

}  // namespace
}  // namespace korvane
