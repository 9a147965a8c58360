// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/render/map_renderer.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "dealt_board.h"

namespace korvane {
namespace {

// Draws a dealt board with the map renderer and reads pixels of its image back, once for each of
// the three maps. SetUp deals the territories by a fixed rule, so the owner's colour at any fill
// point can be worked out, and builds the image over a solid background. The tests then change the
// game or the options, redraw a label, the player list or the whole image, and compare single
// pixels or whole images. The default player colours are checked apart from the fixture.
class Renderer : public ::testing::TestWithParam<MapId> {
 protected:
  void SetUp() override {
    if (PointTablesFor(GetParam()).click.empty()) GTEST_SKIP() << "no artwork for this map";
    DealRoundFive(game, GetParam());
    r.options.solidBackground = true;
    r.Rebuild(game);
  }
  // Reads the image at map coordinates, which fits only while the options leave it at one image
  // pixel for one map pixel.
  QRgb FillPixel(int t) const {
    const MapPoint p = LabelPlacement({GetParam(), r.options.layout, false}, t).fill;
    return r.image().pixel(p.x, p.y);
  }
  Game game;
  MapRenderer r;
};

TEST_P(Renderer, FillPointShowsOwnerColour) {
  for (int t = 1; t <= game.state.territoryCount; ++t) {
    EXPECT_EQ(FillPixel(t), r.colours.Normal(t % 5 + 1)) << "territory " << t;
  }
}

TEST_P(Renderer, MarkedAndHiddenColours) {
  r.DrawLabel(game, 3, 5, 4, true);
  EXPECT_EQ(FillPixel(3), r.colours.Marked(4));
  // With both flags set the colour hangs on the owner passed to DrawLabel: 4 and 2 come out
  // hidden, 1 does not.
  game.state.hiddenTerritories = true;
  game.state.hidingApplied = true;
  r.DrawLabel(game, 3, 5, 4, false);
  EXPECT_EQ(FillPixel(3), kHiddenColour);
  r.DrawLabel(game, 3, 5, 1, false);
  EXPECT_EQ(FillPixel(3), r.colours.Normal(1));
  r.DrawLabel(game, 3, 5, 2, false);
  EXPECT_EQ(FillPixel(3), kHiddenColour);
  // Only humanCount changes before the same call is made again, and player 2's colour is back.
  game.state.humanCount = 2;
  r.DrawLabel(game, 3, 5, 2, false);
  EXPECT_EQ(FillPixel(3), r.colours.Normal(2));
}

TEST_P(Renderer, OwnerChangeRefillsEveryArea) {
  for (int t = 1; t <= game.state.territoryCount; ++t) r.DrawLabel(game, t, 7, 5, false);
  // These points lie in areas the label's own fill point need not reach; a redraw that filled from
  // that point alone could leave them in the dealt owner's colour.
  for (const ExtraFillPoint& e : ExtraFillPointsFor({GetParam(), ScreenLayout::Large, false})) {
    EXPECT_EQ(r.image().pixel(e.point.x, e.point.y), r.colours.Normal(5)) << e.territory;
  }
}

// Redrawing labels twice (a face left by the first draw lies under the
// second fill) must not reach the sea, with faces or without, on both layouts.
TEST_P(Renderer, LabelRedrawLeavesTheSeaAlone) {
  for (const ScreenLayout layout : {ScreenLayout::Large, ScreenLayout::Small}) {
    for (const bool smilies : {false, true}) {
      r.options.layout = layout;
      r.options.smilies = smilies;
      r.Rebuild(game);
      const QImage before = r.image();
      const QImage mask = LoadMapPicture(GetParam(), layout, true);
      for (int t = 1; t <= game.state.territoryCount; ++t) r.DrawLabel(game, t, 999, 3, true);
      for (int t = 1; t <= game.state.territoryCount; ++t) r.DrawLabel(game, t, 5, 4, false);
      int changed = 0;
      for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
          if ((mask.pixel(x, y) & 0xFFFFFF) && before.pixel(x, y) != r.image().pixel(x, y)) {
            ++changed;
          }
        }
      }
      EXPECT_EQ(changed, 0) << (layout == ScreenLayout::Small ? "small" : "large")
                            << (smilies ? " with faces" : "");
    }
  }
}

TEST_P(Renderer, SolidBackgroundShowsAtSea) {
  const QImage mask = LoadMapPicture(GetParam(), ScreenLayout::Large, true);
  const QImage pic = LoadMapPicture(GetParam(), ScreenLayout::Large, false);
  const QRgb bg = ToQRgb(r.options.backgroundColour);
  EXPECT_EQ(r.image().pixel(2, mask.height() - 2), bg);
  // Sea-crossing lines show inverted.
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if ((mask.pixel(x, y) & 0xFFFFFF) && (pic.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
        // Inverted means each colour bit flipped: a background of 0x0000C0 would show the line as
        // 0xFFFF3F.
        EXPECT_EQ(r.image().pixel(x, y) & 0xFFFFFF, (bg ^ 0xFFFFFF) & 0xFFFFFF);
        return;
      }
    }
  }
}

TEST_P(Renderer, PlayerListSquaresInPlayerColours) {
  game.state.currentPlayer = 2;
  r.RedrawPlayerList(game);
  const bool europe = GetParam() == MapId::Europe;
  const int sx = europe ? 60 : 0, sy = europe ? -40 : 0;
  for (int k = 1; k <= 3; ++k) {
    const int y = sy + 515 + 20 * (k - 1);
    // The square's corner is its black frame, and one pixel further in is the player's colour, for
    // player 2 as well: the mark of the player on turn sits deeper, 5 pixels in from the corner at
    // row y 535.
    EXPECT_EQ(r.image().pixel(sx + 265, y), qRgb(0, 0, 0));
    EXPECT_EQ(r.image().pixel(sx + 266, y + 1), r.colours.Normal(k));
  }
  EXPECT_EQ(r.image().pixel(sx + 270, sy + 540), r.colours.Marked(2));
}

TEST_P(Renderer, PlayerListRedrawShowsOnlyTheNewNames) {
  game.state.playerNames[2] = "Wwwwwwwwww";
  r.RedrawPlayerList(game);
  game.state.playerNames[2] = "Bert";
  game.state.currentPlayer = 2;
  r.RedrawPlayerList(game);
  const QImage redrawn = r.image();
  // A rebuilt image never held the long name, so any pixel of it left behind by the second redraw
  // makes the two differ.
  r.Rebuild(game);
  r.RedrawPlayerList(game);
  EXPECT_TRUE(redrawn == r.image());
}

TEST(PlayerColours, DefaultsInSettingsOrder) {
  const PlayerColours c = PlayerColours::Defaults();
  EXPECT_EQ(c.Normal(1), qRgb(0, 128, 192));
  EXPECT_EQ(c.Marked(5), qRgb(224, 224, 224));
  EXPECT_EQ(c.Normal(6), qRgb(192, 128, 0));
  EXPECT_EQ(c.Marked(10), qRgb(192, 192, 128));
}

// No name function is given, so GoogleTest numbers the cases: 0 is World, 1 Europe, 2 World2.
INSTANTIATE_TEST_SUITE_P(Maps, Renderer,
                         ::testing::Values(MapId::World, MapId::Europe, MapId::World2));

}  // namespace
}  // namespace korvane
