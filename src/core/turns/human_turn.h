#pragma once

#include "core/maps/label_layout.h"

namespace korvane {

struct Game;

// A left click on the map at (x, y) in picture pixels of the layout.
void OnMapClick(Game& game, const LabelContext& layout, int x, int y);

// The same after the hit test: t is the territory under the click (0: none).
void OnTerritoryClick(Game& game, int t);

// The territory filter of every click handler: an own territory when
// `ownWanted`, an enemy one otherwise. Accepted: selected, drawn highlighted
// and picked. Refused: a beep, and false.
bool AcceptTerritory(Game& game, int t, bool ownWanted);

// The turn commands.
void OnAttackCommand(Game& game);
void OnCancelCommand(Game& game);

}  // namespace korvane
