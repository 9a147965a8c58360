// SPDX-License-Identifier: GPL-3.0-or-later
// Every label can be read and clicked: on every map and layout, each
// territory's label, at the widest count a game reaches, lies on the
// territory's own land and inside the click box that selects it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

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
  const char* name;
};

constexpr LabelCase kCases[] = {
    {MapId::World, ScreenLayout::Large, "World Large"},
    {MapId::World, ScreenLayout::Small, "World Small"},
    {MapId::Europe, ScreenLayout::Large, "Europe Large"},
    {MapId::Europe, ScreenLayout::Small, "Europe Small"},
    {MapId::World2, ScreenLayout::Large, "World 2 Large"},
    {MapId::World2, ScreenLayout::Small, "World 2 Small"},
};

// Runs check(ctx, territory, code, ink) over every territory of every case;
// check returns what is wrong or an empty string. Reports all at once.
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
      const std::string wrong = check(ctx, n, t, WidestLabelInk(ctx, t, code));
      if (wrong.empty()) continue;
      ++failing;
      line << "\n    " << t << " " << code << ": " << wrong;
    }
    if (failing) report << "\n  " << c.name << ", " << failing << " of " << n << ":" << line.str();
  }
  return report.str();
}

TEST(LabelFit, EveryPixelOfALabelSelectsItsTerritory) {
  const std::string report =
      EveryLabel([](const LabelContext& ctx, int n, int t, const LabelInk& ink) -> std::string {
        const QRect area = ink.Area();
        int own = 0;
        std::map<int, int> others;
        for (int y = area.top(); y <= area.bottom(); ++y) {
          for (int x = area.left(); x <= area.right(); ++x) {
            const int hit = HitTest(ctx, n, x, y);
            if (hit == t)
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
  std::map<std::pair<MapId, ScreenLayout>, QImage> filled;
  const std::string report =
      EveryLabel([&](const LabelContext& ctx, int n, int t, const LabelInk& ink) -> std::string {
        QImage& img = filled[{ctx.map, ctx.layout}];
        if (img.isNull())
          img = FillEveryTerritory(ctx, n, LoadMapPicture(ctx.map, ctx.layout, false));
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
