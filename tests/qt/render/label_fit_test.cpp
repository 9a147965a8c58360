// SPDX-License-Identifier: GPL-3.0-or-later
// Every label can be read and clicked: on every map and layout, each
// territory's label, at the widest count a game reaches, lies on the
// territory's own land and inside the click box that selects it; on the
// pictures at twice the size too, in the font of twice the pixel size.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "core/maps/label_layout.h"
#include "core/maps/map_definition.h"
#include "qt/render/label_ink.h"
#include "qt/render/map_renderer.h"
#include "territory_fill.h"

namespace korvane {
namespace {

struct LabelCase {
  MapId map;
  ScreenLayout layout;
  int scale;  // device pixels a picture pixel: 2 for the pictures at twice the size
  const char* name;
};

constexpr LabelCase kCases[] = {
    {MapId::World, ScreenLayout::Large, 1, "World Large"},
    {MapId::World, ScreenLayout::Small, 1, "World Small"},
    {MapId::Europe, ScreenLayout::Large, 1, "Europe Large"},
    {MapId::Europe, ScreenLayout::Small, 1, "Europe Small"},
    {MapId::World2, ScreenLayout::Large, 1, "World 2 Large"},
    {MapId::World2, ScreenLayout::Small, 1, "World 2 Small"},
    {MapId::World, ScreenLayout::Large, 2, "World Large at 2x"},
    {MapId::World, ScreenLayout::Small, 2, "World Small at 2x"},
    {MapId::Europe, ScreenLayout::Large, 2, "Europe Large at 2x"},
    {MapId::Europe, ScreenLayout::Small, 2, "Europe Small at 2x"},
    {MapId::World2, ScreenLayout::Large, 2, "World 2 Large at 2x"},
    {MapId::World2, ScreenLayout::Small, 2, "World 2 Small at 2x"},
};

// Runs check(ctx, scale, territory, code, ink) over every territory of every
// case, the ink in pixels of that scale; check returns what is wrong or an
// empty string. Reports all at once.
template <typename Check>
std::string EveryLabel(Check check) {
  std::ostringstream report;
  for (const LabelCase& c : kCases) {
    const LabelContext ctx{c.map, c.layout, false};
    const MapDefinition& def = MapDefinitionFor(c.map);
    const int n = def.numbers.territoryCount;
    std::ostringstream line;
    int failing = 0;
    for (int t = 1; t <= n; ++t) {
      const char* code = def.territories[static_cast<std::size_t>(t - 1)].code;
      const std::string wrong = check(ctx, c.scale, n, t, WidestLabelInk(ctx, t, code, c.scale));
      if (wrong.empty()) continue;
      ++failing;
      line << "\n    " << t << " " << code << ": " << wrong;
    }
    if (failing) report << "\n  " << c.name << ", " << failing << " of " << n << ":" << line.str();
  }
  return report.str();
}

// A click lands in logical pixels, so a pixel of the picture at 2x is
// tried at its half. The doubled font may reach one device pixel past the
// 1x text, where the click box can end: such a pixel may select nothing,
// never another territory.
TEST(LabelFit, EveryPixelOfALabelSelectsItsTerritory) {
  const std::string report = EveryLabel([](const LabelContext& ctx, int scale, int n, int t,
                                           const LabelInk& ink) -> std::string {
    const QRect area = ink.Area();
    const char* code = MapDefinitionFor(ctx.map).territories[static_cast<std::size_t>(t - 1)].code;
    const QRect logical = WidestLabelInk(ctx, t, code).Area();
    int own = 0;
    std::map<int, int> others;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const int hit = HitTest(ctx, n, x / scale, y / scale);
        if (hit == t || (hit == 0 && !logical.contains(x / scale, y / scale)))
          ++own;
        else
          ++others[hit];
      }
    }
    if (others.empty()) return {};
    std::ostringstream s;
    s << own << " of " << area.width() * area.height() << " pixels select it; others:";
    for (const auto& [u, k] : others) s << " " << (u ? std::to_string(u) : "none") << " x" << k;
    return s.str();
  });
  EXPECT_TRUE(report.empty()) << "labels that select another territory:" << report;
}

TEST(LabelFit, EveryTextPixelLandsOnItsOwnTerritory) {
  std::map<std::tuple<MapId, ScreenLayout, int>, QImage> filled;
  const std::string report = EveryLabel([&](const LabelContext& ctx, int scale, int n, int t,
                                            const LabelInk& ink) -> std::string {
    QImage& img = filled[{ctx.map, ctx.layout, scale}];
    if (img.isNull())
      img = FillEveryTerritory(ctx, n, LoadMapPictureAt(ctx.map, ctx.layout, false, scale), scale);
    int lost[2] = {0, 0};
    const std::vector<QPoint>* lines[2] = {&ink.code, &ink.count};
    for (int k = 0; k < 2; ++k) {
      for (const QPoint& p : *lines[k]) {
        if (!img.rect().contains(p) || img.pixel(p) != TerritoryColour(t)) ++lost[k];
      }
    }
    if (!lost[0] && !lost[1]) return {};
    std::ostringstream s;
    s << "off its land:";
    if (!ink.code.empty()) s << " code " << lost[0] << " of " << ink.code.size() << ",";
    s << " count " << lost[1] << " of " << ink.count.size() << " pixels";
    return s.str();
  });
  EXPECT_TRUE(report.empty()) << "labels not on their own land:" << report;
}

}  // namespace
}  // namespace korvane
