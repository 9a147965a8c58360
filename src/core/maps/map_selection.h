// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/enums.h"

namespace korvane {

struct Game;

// Makes m the current map. Selecting the map already current does nothing,
// so routes learned during play survive into the next game on that map.
// Returns whether the map changed; the caller then rebuilds the map image.
bool SelectMap(Game& game, MapId map);

// Makes m current whether or not it already is: sets currentMap, copies the
// per-map numbers and runs InitialiseMap. Program start uses it.
void LoadMap(Game& game, MapId map);

// The nine start steps of map m: cleared board, continents, border lists,
// neighbours, seed routes, preview colouring, full card pile, cleared gang-up
// memory, nothing picked. Reads the counts already copied by LoadMap.
void InitialiseMap(Game& game, MapId map);

// The board as shown before any game: every territory in its continent's
// preview colour with a count of 1. The live tables stay as they are.
void ColourByContinent(Game& game);

// The continent whose members hold the territory, or 0.
int ContinentOf(const Game& game, int territory);

// The continent whose border list holds the territory, or 0.
int BorderContinentOf(const Game& game, int territory);

}  // namespace korvane
