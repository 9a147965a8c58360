// SPDX-License-Identifier: GPL-3.0-or-later
// korvane-mapinfo: prints the map catalogue as the game loads it.

#include <cstdio>
#include <cstring>

#include "core/game.h"
#include "core/maps/map_selection.h"

using namespace korvane;

namespace {

// Prints each requested map as a header of counts followed by one line per continent with its
// bonus and territory codes. main picks the maps by its argument, all of them by default, and
// reuses one Game, so SelectMap has to run before anything is read from it.
void PrintMap(Game& game, MapId id, const char* title) {
  SelectMap(game, id);
  const GameState& s = game.state;
  std::printf("%s: %d territories, %d continents, %d seed routes\n", title, s.territoryCount,
              s.continentCount, game.map.routes.routeCount);
  for (int c = 1; c <= s.continentCount; ++c) {
    const Continent& cont = game.map.continents[c];
    std::printf("  continent %d, bonus %d:", c, cont.bonus);
    for (int i = 1; i <= cont.memberCount; ++i) {
      // The precision argument must be an int, hence the cast; it also ends the output at the
      // code's length without relying on a terminating null.
      std::printf(" %.*s", static_cast<int>(game.map.territoryCode[cont.members[i]].size()),
                  game.map.territoryCode[cont.members[i]].data());
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  Game game;
  const char* which = argc > 1 ? argv[1] : "all";
  bool any = false;
  if (!std::strcmp(which, "world") || !std::strcmp(which, "all")) {
    PrintMap(game, MapId::World, "World");
    any = true;
  }
  if (!std::strcmp(which, "europe") || !std::strcmp(which, "all")) {
    PrintMap(game, MapId::Europe, "Europe");
    any = true;
  }
  if (!std::strcmp(which, "world2") || !std::strcmp(which, "all")) {
    PrintMap(game, MapId::World2, "World 2");
    any = true;
  }
  if (!any) {
    std::fprintf(stderr, "usage: korvane-mapinfo [world|europe|world2|all]\n");
    return 2;
  }
  return 0;
}
