// SPDX-License-Identifier: GPL-3.0-or-later
// korvane-render OUTDIR: writes preview pictures of every map and layout
// (preview colours, a dealt board with marks, a capital and large counts,
// hidden territories, smilies, solid background, player lists of five and
// ten players), for looking at the artwork without starting the game.
// korvane-render --label-ink: prints, as JSON, the pixels of every label's
// code and widest count relative to its label point, per map and layout, in
// the label font; the map generator fits its label points to these.
// korvane-render --label-ink --scale 2: the same for the pictures at twice
// the size, in the font of twice the pixel size, relative to the label point
// doubled; the generator keeps these pixels on the territory's land at 2x.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/maps/map_definition.h"
#include "core/maps/map_selection.h"
#include "qt/render/label_ink.h"
#include "qt/render/map_renderer.h"

using namespace korvane;

namespace {

void Deal(Game& game, int players) {
  GameState& s = game.state;
  s.playerCount = players;
  s.currentPlayer = 2;
  for (int t = 1; t <= s.territoryCount; ++t) {
    s.territories[t].owner = (t * 7) % players + 1;
    s.territories[t].armies = t % 11 == 0 ? 1000 : (t * 13) % 40 + 1;
    s.displayTable[t] = s.territories[t];
  }
  s.territoryMark[3] = YesNo::Yes;
  s.territoryMark[5] = YesNo::Yes;
  s.capitalCities = true;
  s.players[1].capitalTerritory = 7;
  for (int p = 2; p <= players; ++p) s.playerNames[p] = ComputerPlayerName(p);
  s.playerNames[1] = "Ada Lovelace";
}

bool Save(const MapRenderer& r, const QString& dir, const QString& name) {
  const QString path = dir + "/" + name + ".png";
  if (!r.image().save(path)) {
    std::fprintf(stderr, "korvane-render: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// The ink as a flat list x0, y0, x1, y1, ... relative to the anchor.
std::string Pixels(const std::vector<QPoint>& ink, MapPoint anchor) {
  if (ink.empty()) return "null";
  std::string out = "[";
  for (const QPoint& p : ink) {
    if (out.size() > 1) out += ",";
    out += std::to_string(p.x() - anchor.x) + "," + std::to_string(p.y() - anchor.y);
  }
  return out + "]";
}

void PrintLabelInk(int scale) {
  const std::pair<MapId, const char*> maps[] = {
      {MapId::World, "world"}, {MapId::Europe, "europe"}, {MapId::World2, "world2"}};
  std::string out = "{";
  for (const auto& [map, mapName] : maps) {
    const MapDefinition& def = MapDefinitionFor(map);
    out += std::string(out.size() > 1 ? ",\n " : "\n ") + "\"" + mapName + "\": {";
    for (ScreenLayout layout : {ScreenLayout::Large, ScreenLayout::Small}) {
      const bool large = layout == ScreenLayout::Large;
      const LabelContext ctx{map, layout, false};
      const MapPointTables& tables = PointTablesFor(map);
      std::string count, codes;
      for (int t = 1; t <= def.numbers.territoryCount; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        MapPoint anchor =
            ScaleForLayout(large ? tables.labelLarge[i] : tables.labelSmall[i], layout);
        anchor = {anchor.x * scale, anchor.y * scale};
        const LabelInk ink = WidestLabelInk(ctx, t, def.territories[i].code, scale);
        if (t == 1) count = Pixels(ink.count, anchor);
        codes += (t > 1 ? ",\n    " : "") + Pixels(ink.code, anchor);
      }
      out += std::string(large ? "\n  " : ",\n  ") + "\"" + (large ? "large" : "small") +
             "\": {\"count\": " + count + ",\n   \"codes\": [" + codes + "]}";
    }
    out += "}";
  }
  std::printf("%s\n}\n", out.c_str());
}

}  // namespace

constexpr char kUsage[] = "usage: korvane-render OUTDIR | --label-ink [--scale 1|2]\n";

int main(int argc, char** argv) {
  // Answered before any display is needed; an option it does not know is not
  // a folder to write into.
  const std::string first = argc >= 2 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!first.empty() && first[0] == '-' && first != "--label-ink") {
    std::fputs(kUsage, stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == "--label-ink") {
    const bool scaled = argc == 4 && std::string(argv[2]) == "--scale";
    const int scale = scaled ? std::atoi(argv[3]) : 1;
    if ((argc != 2 && !scaled) || (scale != 1 && scale != 2)) {
      std::fprintf(stderr, "usage: korvane-render --label-ink [--scale 1|2]\n");
      return 2;
    }
    PrintLabelInk(scale);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "korvane-render: cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  const std::pair<MapId, const char*> maps[] = {
      {MapId::World, "world"}, {MapId::Europe, "europe"}, {MapId::World2, "world2"}};
  for (const auto& [map, mapName] : maps) {
    for (ScreenLayout layout : {ScreenLayout::Large, ScreenLayout::Small}) {
      const QString base =
          QString("%1_%2_").arg(mapName, layout == ScreenLayout::Large ? "large" : "small");
      const int players = map == MapId::World2 ? 10 : 5;
      auto fresh = [&] {
        auto g = std::make_unique<Game>();
        LoadMap(*g, map);
        return g;
      };
      MapRenderer r;
      r.options.layout = layout;

      auto game = fresh();
      r.Rebuild(*game);
      ok &= Save(r, dir, base + "preview");

      Deal(*game, players);
      r.Rebuild(*game);
      r.RedrawPlayerList(*game);
      ok &= Save(r, dir, base + "dealt");

      game->state.hiddenTerritories = true;
      game->state.hidingApplied = true;
      r.Rebuild(*game);
      ok &= Save(r, dir, base + "hidden");
      game->state.hiddenTerritories = false;

      r.options.smilies = true;
      r.Rebuild(*game);
      r.RedrawPlayerList(*game);
      ok &= Save(r, dir, base + "smilies");
      r.options.smilies = false;

      r.options.solidBackground = true;
      r.Rebuild(*game);
      ok &= Save(r, dir, base + "solid");
      r.options.solidBackground = false;

      auto ten = fresh();
      Deal(*ten, 10);
      r.Rebuild(*ten);
      r.RedrawPlayerList(*ten);
      ok &= Save(r, dir, base + "players10");
      auto five = fresh();
      Deal(*five, 5);
      five->state.currentPlayer = 4;
      r.Rebuild(*five);
      r.RedrawPlayerList(*five);
      ok &= Save(r, dir, base + "players5");
    }
  }
  return ok ? 0 : 1;
}
