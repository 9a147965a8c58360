// SPDX-License-Identifier: GPL-3.0-or-later
// The larger board: its window, its clicks and its file.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <cmath>
#include <fstream>

#include "core/maps/label_layout.h"
#include "core/maps/map_selection.h"
#include "qt/host/own_settings.h"
#include "window_fixture.h"

namespace korvane {
namespace {

using testing::AttackFromEverywhere;
using testing::WindowFixture;

constexpr ScreenFacts kLargeScreen{2560, 1440, false};

// At the ratio the application runs at (QT_SCALE_FACTOR; CTest runs these
// at 1, 1.5 and 2).
ScreenFacts AtOwnRatio(ScreenFacts screen) {
  screen.deviceRatio = qApp->devicePixelRatio();
  return screen;
}

struct BoardSize : WindowFixture {
  void SetUp() override { Open(AtOwnRatio(kLargeScreen)); }
  std::filesystem::path ConfFile() const {
    return OwnSettingsPath((folder.path() + "/data").toStdString());
  }
};

// Every territory's click point, as the board shows it at 150 and 200 %,
// selects that territory on both layouts: the view divides the click back
// to map pixels.
TEST_F(BoardSize, AClickAtEveryClickPointSelectsItsTerritory) {
  const struct {
    CommandId id;
    double factor;
  } boards[] = {{CommandId::BoardSize150, 1.5}, {CommandId::BoardSize200, 2.0}};
  for (const ScreenLayout layout : {ScreenLayout::Large, ScreenLayout::Small}) {
    view()
        .ActionOf(layout == ScreenLayout::Large ? CommandId::ScreenLarge : CommandId::ScreenSmall)
        ->trigger();
    while (!game().actions.Empty()) host().TimerTick();
    for (const auto& board : boards) {
      SCOPED_TRACE(::testing::Message()
                   << board.factor << (layout == ScreenLayout::Large ? " L" : " S"));
      view().ActionOf(board.id)->trigger();
      const QSize map = MapView::MapSize(layout);
      EXPECT_EQ(view().size(), QSize(static_cast<int>(std::lround(map.width() * board.factor)),
                                     static_cast<int>(std::lround(map.height() * board.factor))));
      const auto& points = PointTablesFor(MapId::World).click;
      for (int t = 1; t <= game().state.territoryCount; ++t) {
        // Only t is player 1's, so the click can select nothing else.
        AttackFromEverywhere(game());
        for (int u = 1; u <= game().state.territoryCount; ++u) {
          game().state.territories[u].owner = u == t ? 1 : 2;
        }
        const MapPoint at = ScaleForLayout(points[static_cast<std::size_t>(t - 1)], layout);
        // The middle of the board pixels that show the map pixel.
        const QPoint shown(static_cast<int>((at.x + 0.5) * board.factor),
                           static_cast<int>((at.y + 0.5) * board.factor));
        QTest::mouseClick(&view(), Qt::LeftButton, {}, shown);
        EXPECT_EQ(game().state.sourceTerritory, t) << "territory " << t;
      }
    }
  }
}

// The choice is written when made and read at the next start; a start on a
// screen too small for it shows the largest size that fits, and keeps the
// choice for a larger screen.
TEST_F(BoardSize, TheChoiceIsKeptForTheNextStart) {
  EXPECT_TRUE(view().ActionOf(CommandId::BoardSize100)->isChecked());
  view().ActionOf(CommandId::BoardSize200)->trigger();
  EXPECT_EQ(ReadBoardPercent(ConfFile()), 200);
  EXPECT_EQ(view().size(), QSize(1908, 1264));
  host().EnsureImage();
  EXPECT_EQ(host().renderer().image().size(), QSize(1908, 1264) * qApp->devicePixelRatio());

  frame.reset();
  Open(AtOwnRatio(kLargeScreen));
  EXPECT_TRUE(view().ActionOf(CommandId::BoardSize200)->isChecked());
  EXPECT_EQ(view().size(), QSize(1908, 1264));

  frame.reset();
  Open(AtOwnRatio({1920, 1080, false}));
  EXPECT_FALSE(view().ActionOf(CommandId::BoardSize200)->isEnabled());
  EXPECT_TRUE(view().ActionOf(CommandId::BoardSize150)->isChecked());
  EXPECT_EQ(view().size(), QSize(1431, 948));
  EXPECT_EQ(ReadBoardPercent(ConfFile()), 200);
}

// On a screen of another ratio the image is drawn again at that ratio; the
// window keeps its logical size. The board size multiplies with the ratio.
TEST_F(BoardSize, AnotherDeviceRatioRebuildsTheImageForIt) {
  const struct {
    double ratio;
    CommandId board;
    QSize view, image;
  } rows[] = {
      {1.0, CommandId::BoardSize100, {954, 632}, {954, 632}},
      {2.0, CommandId::BoardSize100, {954, 632}, {1908, 1264}},
      {1.5, CommandId::BoardSize100, {954, 632}, {1431, 948}},
      {2.0, CommandId::BoardSize150, {1431, 948}, {2862, 1896}},
      {1.0, CommandId::BoardSize200, {1908, 1264}, {1908, 1264}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ratio);
    view().ActionOf(row.board)->trigger();
    host().SetDeviceRatio(row.ratio);
    host().EnsureImage();
    EXPECT_EQ(view().size(), row.view);
    EXPECT_EQ(host().renderer().image().size(), row.image);
    EXPECT_EQ(host().renderer().image().devicePixelRatio(), row.ratio);
  }
}

}  // namespace
}  // namespace korvane
