// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turns/game_file_name.h"

#include "core/platform/time_stamp.h"

namespace korvane {

// Builds the file name a new game proposes, stores it in GameFiles, and clears the loaded and
// saved flags when a game is reset.
std::string GameFileNameFor(MapId map, const LocalTime& start) {
  const char* word = map == MapId::World2 ? "World2" : map == MapId::World ? "World" : "Europe";
  return word + FormatTimeStamp(start) + ".Korsv";
}

void NameNewGameFile(GameFiles& files, MapId map, const LocalTime& start) {
  files.gameFileName = GameFileNameFor(map, start);
}

void ForgetGameFile(GameFiles& files) {
  // The proposed name stays until NameNewGameFile replaces it.
  files.gameFileLoaded = false;
  files.gameFileSaved = false;
}

}  // namespace korvane
