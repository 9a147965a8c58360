// korvane-render OUTDIR: writes preview pictures of every map and layout
// (preview colours, a dealt board with marks, a capital and large counts,
// hidden territories, smilies, solid background, player lists of five and
// ten players), for looking at the artwork without starting the game.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "aggregate/game.h"
#include "maps/map_selection.h"
#include "render/map_renderer.h"

using namespace korvane;

namespace {

// Draws each map in both layouts and saves the pictures as PNG files. For each pair, one game is
// drawn as loaded, then dealt a board by Deal and drawn again with one setting at a time switched
// on and back off, so the order of the steps decides what a picture shows. The player-list
// pictures use newly loaded games with the same renderer.
void Deal(Game& game, int players) {
  GameState& s = game.state;
  s.playerCount = players;
  s.currentPlayer = 2;
  for (int t = 1; t <= s.territoryCount; ++t) {
    // Gives a fixed spread over 1..players: with 5 players, territory 1 goes to 7 % 5 + 1 = 3. As
    // 7 shares no factor with 5 or 10, the owners cycle through all players.
    s.territories[t].owner = (t * 7) % players + 1;
    // Every eleventh territory gets a four-digit count, the others 1 to 40: territory 3 gets 39 +
    // 1 = 40, territory 4 gets 52 % 40 + 1 = 13.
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

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Checked after the application object is built, because Qt removes its own options, such as
  // -platform, from argc and argv.
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvane-render OUTDIR\n");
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
      // &= still calls Save when ok is already false, so one failed file does not stop the rest
      // but does make the exit code 1.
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
      // Has to follow Deal, which makes player 2 the current one.
      five->state.currentPlayer = 4;
      r.Rebuild(*five);
      r.RedrawPlayerList(*five);
      ok &= Save(r, dir, base + "players5");
    }
  }
  return ok ? 0 : 1;
}
