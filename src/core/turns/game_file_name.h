// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/platform/clock.h"
#include "core/state/enums.h"
#include "core/state/game_file_state.h"

namespace korvane {

// The name a new game proposes: the map word and its start time, for
// example WorldDec1720261042.Korsv.
std::string GameFileNameFor(MapId map, const LocalTime& start);

// A new game passes its dialogs: it gets its proposed name.
void NameNewGameFile(GameFiles& files, MapId map, const LocalTime& start);

// The reset before a new game: no file is known any more.
void ForgetGameFile(GameFiles& files);

}  // namespace korvane
