// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvane {

struct Game;

// Drawing as the rules ask for it. Every drawing of a territory records how
// it was drawn in territoryMark, so a full redraw can repeat it.
void DrawTerritory(Game& game, int territory, bool highlighted);
// The same with hidden territories shown openly for this one drawing.
void DrawTerritoryOpenly(Game& game, int territory, bool highlighted);
// Brings the shown owner and armies of a territory up to date and draws it.
void ShowTerritoryNow(Game& game, int territory, bool highlighted);
// Every territory drawn again the way its mark says.
void RedrawAllTerritories(Game& game);
// Every territory of the map set to the mark and drawn so.
void MarkAllTerritories(Game& game, bool highlighted);
void SetStatusText(Game& game, const std::string& text);

}  // namespace korvane
