// Every label can be read and clicked: on every map and layout, each
// territory's label, at the widest count a game reaches, lies on the
// territory's own land and inside the click box that selects it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "maps/label_layout.h"
#include "maps/map_definition.h"
#include "render/label_ink.h"
#include "render/map_renderer.h"
#include "territory_fill.h"

namespace korvane {
namespace {

// Runs two checks over the labels of six map and layout pairs and gathers what is wrong into one
// text per test. EveryLabel walks the cases and their territories, gets the label's pixels from
// WidestLabelInk and hands them to the check the test passed in, which answers with a description
// or an empty string. That answer is weighed against the test's own list of known short labels, so
// an unlisted failure and a listed success are both reported. One test asks HitTest about the
// label's area, the other compares the text pixels with a picture filled in one colour per
// territory.
struct LabelCase {
  MapId map;
  ScreenLayout layout;
  // Serves only as the heading of the case in the report; nothing is looked up by it.
  const char* name;
};

// A map and layout pair is tested only if it has a row here, and the rows give the order of the
// report.
constexpr LabelCase kCases[] = {
    {MapId::World, ScreenLayout::Large, "World Large"},
    {MapId::World, ScreenLayout::Small, "World Small"},
    {MapId::Europe, ScreenLayout::Large, "Europe Large"},
    {MapId::Europe, ScreenLayout::Small, "Europe Small"},
    {MapId::World2, ScreenLayout::Large, "World 2 Large"},
    {MapId::World2, ScreenLayout::Small, "World 2 Small"},
};

// A label the artwork does not yet make room for.
struct KnownShort {
  // Map, layout and territory together form the key. A label that is short in both layouts needs
  // two entries.
  MapId map;
  ScreenLayout layout;
  // Counted from 1, like the loop in EveryLabel. A number outside 1 to the map's territory count
  // matches nothing, so such an entry would stay in the list without ever being reported.
  int territory;
};

// Runs check(ctx, territory, code, ink) over every territory of every case;
// check returns what is wrong or an empty string. Reports all at once. A
// known short label is let through while it fails and reported once it
// passes, so that the list can only shrink.
template <typename Check>
std::string EveryLabel(std::span<const KnownShort> known, Check check) {
  // The check is called with the context, the map's territory count, the territory number and the
  // ink, in that order. The code stays here, where it is needed to get the ink and to name the
  // label in the report.
  std::ostringstream report;
  for (const LabelCase& c : kCases) {
    const LabelContext ctx{c.map, c.layout, false};
    const MapDefinition& def = MapDefinitionFor(c.map);
    const int n = def.numbers.territoryCount;
    // The details of a case are held back here because the heading above them states their number,
    // which is known only after the last territory.
    std::ostringstream line;
    int failing = 0;
    for (int t = 1; t <= n; ++t) {
      // Territories are numbered from 1 but the table starts at 0, so territory 1 is read from
      // entry 0.
      const char* code = def.territories[static_cast<std::size_t>(t - 1)].code;
      const std::string wrong = check(ctx, n, t, WidestLabelInk(ctx, t, code));
      // One match is enough, so the list needs no particular order and a repeated entry changes
      // nothing.
      const bool listed = std::any_of(known.begin(), known.end(), [&](const KnownShort& k) {
        return k.map == c.map && k.layout == c.layout && k.territory == t;
      });
      // Skips the two expected outcomes: a label that passes and is not listed (true == true), and
      // one that fails and is listed (false == false). What is left is an unlisted failure, or a
      // listed label that passes; the latter has an empty description, which is why the report
      // line below brings its own text for it.
      if (wrong.empty() == !listed) continue;
      // Counts the reported lines, not the failed checks: with three listed labels still failing
      // and two unlisted ones failing, the heading says 2.
      ++failing;
      line << "\n    " << t << " " << code << ": "
           << (listed ? "fits now; take it off the list of known short labels" : wrong);
    }
    // A case without reported lines gets no heading either. This keeps the whole report empty when
    // all is as expected, and the tests take an empty report as success.
    if (failing) report << "\n  " << c.name << ", " << failing << " of " << n << ":" << line.str();
  }
  return report.str();
}

// Labels that still lack a click box of their own. World 2's artwork has
// not been made again with room for its labels yet: all of its short ones.
constexpr KnownShort kNoOwnBox[] = {
    {MapId::World2, ScreenLayout::Large, 7},   {MapId::World2, ScreenLayout::Large, 8},
    {MapId::World2, ScreenLayout::Large, 9},   {MapId::World2, ScreenLayout::Large, 10},
    {MapId::World2, ScreenLayout::Large, 12},  {MapId::World2, ScreenLayout::Large, 15},
    {MapId::World2, ScreenLayout::Large, 21},  {MapId::World2, ScreenLayout::Large, 23},
    {MapId::World2, ScreenLayout::Large, 26},  {MapId::World2, ScreenLayout::Large, 29},
    {MapId::World2, ScreenLayout::Large, 30},  {MapId::World2, ScreenLayout::Large, 31},
    {MapId::World2, ScreenLayout::Large, 38},  {MapId::World2, ScreenLayout::Large, 39},
    {MapId::World2, ScreenLayout::Large, 40},  {MapId::World2, ScreenLayout::Large, 42},
    {MapId::World2, ScreenLayout::Large, 44},  {MapId::World2, ScreenLayout::Large, 45},
    {MapId::World2, ScreenLayout::Large, 46},  {MapId::World2, ScreenLayout::Large, 47},
    {MapId::World2, ScreenLayout::Large, 49},  {MapId::World2, ScreenLayout::Large, 50},
    {MapId::World2, ScreenLayout::Large, 55},  {MapId::World2, ScreenLayout::Large, 56},
    {MapId::World2, ScreenLayout::Large, 57},  {MapId::World2, ScreenLayout::Large, 59},
    {MapId::World2, ScreenLayout::Large, 61},  {MapId::World2, ScreenLayout::Large, 65},
    {MapId::World2, ScreenLayout::Large, 67},  {MapId::World2, ScreenLayout::Large, 69},
    {MapId::World2, ScreenLayout::Large, 70},  {MapId::World2, ScreenLayout::Large, 75},
    {MapId::World2, ScreenLayout::Large, 77},  {MapId::World2, ScreenLayout::Large, 81},
    {MapId::World2, ScreenLayout::Large, 84},  {MapId::World2, ScreenLayout::Large, 86},
    {MapId::World2, ScreenLayout::Large, 88},  {MapId::World2, ScreenLayout::Large, 99},
    {MapId::World2, ScreenLayout::Large, 100}, {MapId::World2, ScreenLayout::Large, 101},
    {MapId::World2, ScreenLayout::Large, 102}, {MapId::World2, ScreenLayout::Large, 103},
    {MapId::World2, ScreenLayout::Large, 106}, {MapId::World2, ScreenLayout::Large, 107},
    {MapId::World2, ScreenLayout::Large, 108}, {MapId::World2, ScreenLayout::Large, 109},
    {MapId::World2, ScreenLayout::Large, 111}, {MapId::World2, ScreenLayout::Small, 9},
    {MapId::World2, ScreenLayout::Small, 12},  {MapId::World2, ScreenLayout::Small, 15},
    {MapId::World2, ScreenLayout::Small, 17},  {MapId::World2, ScreenLayout::Small, 18},
    {MapId::World2, ScreenLayout::Small, 19},  {MapId::World2, ScreenLayout::Small, 21},
    {MapId::World2, ScreenLayout::Small, 22},  {MapId::World2, ScreenLayout::Small, 23},
    {MapId::World2, ScreenLayout::Small, 26},  {MapId::World2, ScreenLayout::Small, 29},
    {MapId::World2, ScreenLayout::Small, 30},  {MapId::World2, ScreenLayout::Small, 31},
    {MapId::World2, ScreenLayout::Small, 32},  {MapId::World2, ScreenLayout::Small, 38},
    {MapId::World2, ScreenLayout::Small, 39},  {MapId::World2, ScreenLayout::Small, 40},
    {MapId::World2, ScreenLayout::Small, 42},  {MapId::World2, ScreenLayout::Small, 44},
    {MapId::World2, ScreenLayout::Small, 45},  {MapId::World2, ScreenLayout::Small, 46},
    {MapId::World2, ScreenLayout::Small, 47},  {MapId::World2, ScreenLayout::Small, 50},
    {MapId::World2, ScreenLayout::Small, 51},  {MapId::World2, ScreenLayout::Small, 52},
    {MapId::World2, ScreenLayout::Small, 53},  {MapId::World2, ScreenLayout::Small, 55},
    {MapId::World2, ScreenLayout::Small, 56},  {MapId::World2, ScreenLayout::Small, 57},
    {MapId::World2, ScreenLayout::Small, 59},  {MapId::World2, ScreenLayout::Small, 61},
    {MapId::World2, ScreenLayout::Small, 62},  {MapId::World2, ScreenLayout::Small, 66},
    {MapId::World2, ScreenLayout::Small, 70},  {MapId::World2, ScreenLayout::Small, 71},
    {MapId::World2, ScreenLayout::Small, 73},  {MapId::World2, ScreenLayout::Small, 74},
    {MapId::World2, ScreenLayout::Small, 75},  {MapId::World2, ScreenLayout::Small, 76},
    {MapId::World2, ScreenLayout::Small, 77},  {MapId::World2, ScreenLayout::Small, 78},
    {MapId::World2, ScreenLayout::Small, 79},  {MapId::World2, ScreenLayout::Small, 81},
    {MapId::World2, ScreenLayout::Small, 82},  {MapId::World2, ScreenLayout::Small, 83},
    {MapId::World2, ScreenLayout::Small, 84},  {MapId::World2, ScreenLayout::Small, 87},
    {MapId::World2, ScreenLayout::Small, 88},  {MapId::World2, ScreenLayout::Small, 90},
    {MapId::World2, ScreenLayout::Small, 91},  {MapId::World2, ScreenLayout::Small, 106},
    {MapId::World2, ScreenLayout::Small, 107}, {MapId::World2, ScreenLayout::Small, 108},
    {MapId::World2, ScreenLayout::Small, 111}, {MapId::World2, ScreenLayout::Small, 117},
};

// Labels that still do not fit their territory's land (World 2 as above).
constexpr KnownShort kOffLand[] = {
    {MapId::Europe, ScreenLayout::Small, 5},   {MapId::World2, ScreenLayout::Large, 6},
    {MapId::World2, ScreenLayout::Large, 8},   {MapId::World2, ScreenLayout::Large, 11},
    {MapId::World2, ScreenLayout::Large, 13},  {MapId::World2, ScreenLayout::Large, 17},
    {MapId::World2, ScreenLayout::Large, 20},  {MapId::World2, ScreenLayout::Large, 22},
    {MapId::World2, ScreenLayout::Large, 25},  {MapId::World2, ScreenLayout::Large, 29},
    {MapId::World2, ScreenLayout::Large, 31},  {MapId::World2, ScreenLayout::Large, 37},
    {MapId::World2, ScreenLayout::Large, 39},  {MapId::World2, ScreenLayout::Large, 44},
    {MapId::World2, ScreenLayout::Large, 55},  {MapId::World2, ScreenLayout::Large, 58},
    {MapId::World2, ScreenLayout::Large, 61},  {MapId::World2, ScreenLayout::Large, 62},
    {MapId::World2, ScreenLayout::Large, 63},  {MapId::World2, ScreenLayout::Large, 64},
    {MapId::World2, ScreenLayout::Large, 66},  {MapId::World2, ScreenLayout::Large, 70},
    {MapId::World2, ScreenLayout::Large, 76},  {MapId::World2, ScreenLayout::Large, 79},
    {MapId::World2, ScreenLayout::Large, 82},  {MapId::World2, ScreenLayout::Large, 85},
    {MapId::World2, ScreenLayout::Large, 89},  {MapId::World2, ScreenLayout::Large, 92},
    {MapId::World2, ScreenLayout::Large, 96},  {MapId::World2, ScreenLayout::Large, 97},
    {MapId::World2, ScreenLayout::Large, 102}, {MapId::World2, ScreenLayout::Large, 104},
    {MapId::World2, ScreenLayout::Large, 105}, {MapId::World2, ScreenLayout::Large, 106},
    {MapId::World2, ScreenLayout::Large, 108}, {MapId::World2, ScreenLayout::Large, 111},
    {MapId::World2, ScreenLayout::Large, 114}, {MapId::World2, ScreenLayout::Large, 116},
    {MapId::World2, ScreenLayout::Large, 117}, {MapId::World2, ScreenLayout::Small, 6},
    {MapId::World2, ScreenLayout::Small, 8},   {MapId::World2, ScreenLayout::Small, 9},
    {MapId::World2, ScreenLayout::Small, 10},  {MapId::World2, ScreenLayout::Small, 11},
    {MapId::World2, ScreenLayout::Small, 13},  {MapId::World2, ScreenLayout::Small, 14},
    {MapId::World2, ScreenLayout::Small, 16},  {MapId::World2, ScreenLayout::Small, 17},
    {MapId::World2, ScreenLayout::Small, 18},  {MapId::World2, ScreenLayout::Small, 19},
    {MapId::World2, ScreenLayout::Small, 20},  {MapId::World2, ScreenLayout::Small, 22},
    {MapId::World2, ScreenLayout::Small, 23},  {MapId::World2, ScreenLayout::Small, 25},
    {MapId::World2, ScreenLayout::Small, 28},  {MapId::World2, ScreenLayout::Small, 29},
    {MapId::World2, ScreenLayout::Small, 30},  {MapId::World2, ScreenLayout::Small, 31},
    {MapId::World2, ScreenLayout::Small, 33},  {MapId::World2, ScreenLayout::Small, 37},
    {MapId::World2, ScreenLayout::Small, 38},  {MapId::World2, ScreenLayout::Small, 39},
    {MapId::World2, ScreenLayout::Small, 40},  {MapId::World2, ScreenLayout::Small, 41},
    {MapId::World2, ScreenLayout::Small, 42},  {MapId::World2, ScreenLayout::Small, 43},
    {MapId::World2, ScreenLayout::Small, 44},  {MapId::World2, ScreenLayout::Small, 45},
    {MapId::World2, ScreenLayout::Small, 47},  {MapId::World2, ScreenLayout::Small, 49},
    {MapId::World2, ScreenLayout::Small, 50},  {MapId::World2, ScreenLayout::Small, 51},
    {MapId::World2, ScreenLayout::Small, 52},  {MapId::World2, ScreenLayout::Small, 55},
    {MapId::World2, ScreenLayout::Small, 57},  {MapId::World2, ScreenLayout::Small, 58},
    {MapId::World2, ScreenLayout::Small, 59},  {MapId::World2, ScreenLayout::Small, 61},
    {MapId::World2, ScreenLayout::Small, 62},  {MapId::World2, ScreenLayout::Small, 63},
    {MapId::World2, ScreenLayout::Small, 64},  {MapId::World2, ScreenLayout::Small, 66},
    {MapId::World2, ScreenLayout::Small, 67},  {MapId::World2, ScreenLayout::Small, 68},
    {MapId::World2, ScreenLayout::Small, 69},  {MapId::World2, ScreenLayout::Small, 70},
    {MapId::World2, ScreenLayout::Small, 71},  {MapId::World2, ScreenLayout::Small, 72},
    {MapId::World2, ScreenLayout::Small, 75},  {MapId::World2, ScreenLayout::Small, 76},
    {MapId::World2, ScreenLayout::Small, 77},  {MapId::World2, ScreenLayout::Small, 79},
    {MapId::World2, ScreenLayout::Small, 80},  {MapId::World2, ScreenLayout::Small, 82},
    {MapId::World2, ScreenLayout::Small, 83},  {MapId::World2, ScreenLayout::Small, 84},
    {MapId::World2, ScreenLayout::Small, 85},  {MapId::World2, ScreenLayout::Small, 87},
    {MapId::World2, ScreenLayout::Small, 88},  {MapId::World2, ScreenLayout::Small, 89},
    {MapId::World2, ScreenLayout::Small, 91},  {MapId::World2, ScreenLayout::Small, 92},
    {MapId::World2, ScreenLayout::Small, 96},  {MapId::World2, ScreenLayout::Small, 97},
    {MapId::World2, ScreenLayout::Small, 101}, {MapId::World2, ScreenLayout::Small, 102},
    {MapId::World2, ScreenLayout::Small, 104}, {MapId::World2, ScreenLayout::Small, 105},
    {MapId::World2, ScreenLayout::Small, 106}, {MapId::World2, ScreenLayout::Small, 107},
    {MapId::World2, ScreenLayout::Small, 108}, {MapId::World2, ScreenLayout::Small, 109},
    {MapId::World2, ScreenLayout::Small, 110}, {MapId::World2, ScreenLayout::Small, 111},
    {MapId::World2, ScreenLayout::Small, 112}, {MapId::World2, ScreenLayout::Small, 114},
    {MapId::World2, ScreenLayout::Small, 115}, {MapId::World2, ScreenLayout::Small, 116},
    {MapId::World2, ScreenLayout::Small, 117},
};

// Asks HitTest about each pixel of the rectangle that Area returns, not just about the text
// pixels, so a click on the blank parts of that rectangle has to select the territory too.
TEST(LabelFit, EveryPixelOfALabelSelectsItsTerritory) {
  const std::string report = EveryLabel(
      kNoOwnBox, [](const LabelContext& ctx, int n, int t, const LabelInk& ink) -> std::string {
        const QRect area = ink.Area();
        // Hits on the label's own territory and hits on anything else, the latter counted per
        // answer of HitTest. Together they add up to the pixels of the area, and the map lists the
        // others in ascending order.
        int own = 0;
        std::map<int, int> others;
        // The bottom and right of a QRect are the last row and column inside it, hence the <= in
        // both loops: a rectangle with top 10 and height 8 ends at row 17. An empty rectangle
        // gives no passes at all, so it counts as a label without fault.
        for (int y = area.top(); y <= area.bottom(); ++y) {
          for (int x = area.left(); x <= area.right(); ++x) {
            const int hit = HitTest(ctx, n, x, y);
            if (hit == t)
              ++own;
            else
              ++others[hit];
          }
        }
        // A single pixel that selects something else is enough to fail the label.
        if (others.empty()) return {};
        std::ostringstream s;
        // An area of 20 by 10 with 185 own hits, 12 answers of 0 and 3 of territory 7 reads "185
        // of 200 pixels select it; others: none x12 7 x3".
        s << own << " of " << area.width() * area.height() << " pixels select it; others:";
        for (const auto& [u, k] : others) s << " " << (u ? std::to_string(u) : "none") << " x" << k;
        return s.str();
      });
  // One assertion covers all cases, so a single run prints the full list instead of stopping at
  // the first bad label.
  EXPECT_TRUE(report.empty()) << "labels that select another territory:" << report;
}

// Looks up each text pixel in the filled picture, where the colour tells whose land it is. Unlike
// the click test it leaves out the blank pixels between and around the text, which may lie on
// other land.
TEST(LabelFit, EveryTextPixelLandsOnItsOwnTerritory) {
  // Keeps one filled picture per map and layout, as the labels of a case can share it and filling
  // goes through all territories. It lives outside the lambda, which captures it by reference, so
  // that it lasts from one label to the next.
  std::map<std::pair<MapId, ScreenLayout>, QImage> filled;
  // The two lists are independent: World 2 Large 8 stands in both, and each test judges only its
  // own entry.
  const std::string report = EveryLabel(
      kOffLand, [&](const LabelContext& ctx, int n, int t, const LabelInk& ink) -> std::string {
        QImage& img = filled[{ctx.map, ctx.layout}];
        // The lookup above puts a null image in for a new pair, which marks it as not filled yet.
        // The first territory of a case fills it and the others reuse it. The picture is filled at
        // scale 1, so the ink points must be in pixels of that size.
        if (img.isNull())
          img = FillEveryTerritory(ctx, n, LoadMapPicture(ctx.map, ctx.layout, false));
        // Index 0 is the code and index 1 the count, here and in the array of pointers below.
        int lost[2] = {0, 0};
        const std::vector<QPoint>* lines[2] = {&ink.code, &ink.count};
        for (int k = 0; k < 2; ++k) {
          for (const QPoint& p : *lines[k]) {
            // The bounds test must come first, because QImage gives no defined pixel outside the
            // picture; such a point counts as lost. The colour must match exactly: territory 5
            // expects red 40 + 185 % 200 = 225, green 10 + 5 = 15 and blue 200 - 265 % 150 = 85.
            if (!img.rect().contains(p) || img.pixel(p) != TerritoryColour(t)) ++lost[k];
          }
        }
        // Both parts must lie wholly on the land. A part without pixels cannot lose any, so it
        // passes.
        if (!lost[0] && !lost[1]) return {};
        std::ostringstream s;
        s << "off its land:";
        // A label drawn without a code names only its count. Otherwise the text reads like "off
        // its land: code 3 of 40, count 0 of 25 pixels".
        if (!ink.code.empty()) s << " code " << lost[0] << " of " << ink.code.size() << ",";
        s << " count " << lost[1] << " of " << ink.count.size() << " pixels";
        return s.str();
      });
  // This fails in both directions: once the label of Europe Small 5 fits its land, the test fails
  // until that row is taken out of kOffLand.
  EXPECT_TRUE(report.empty()) << "labels not on their own land:" << report;
}

}  // namespace
}  // namespace korvane
