// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/playback/display.h"

#include "core/game.h"
#include "core/platform/lan_playback.h"

namespace korvane {

// Draws territories and sets the status text while keeping the game state in step with the screen.
// Territory drawing goes through DrawTerritory, which stores the mark before calling the window,
// since the window reads the marks from the game, and then tells the LAN side if there is one.
void DrawTerritory(Game& game, int territory, bool highlighted) {
  game.state.territoryMark[territory] = ToYesNo(highlighted);
  game.UI().DrawTerritory(territory, highlighted);
  if (game.lan) game.lan->TerritoryDrawn(game, territory, highlighted);
}

void DrawTerritoryOpenly(Game& game, int territory, bool highlighted) {
  GameState& s = game.state;
  const bool hiding = s.hidingApplied;
  s.hidingApplied = false;
  DrawTerritory(game, territory, highlighted);
  s.hidingApplied = hiding;
}

void ShowTerritoryNow(Game& game, int territory, bool highlighted) {
  // The window draws from the display table, so the copy must come before the drawing.
  game.state.displayTable[territory] = game.state.territories[territory];
  DrawTerritory(game, territory, highlighted);
}

void RedrawAllTerritories(Game& game) {
  for (int t = 1; t <= game.state.territoryCount; ++t) {
    DrawTerritory(game, t, game.state.territoryMark[t] == YesNo::Yes);
  }
}

void MarkAllTerritories(Game& game, bool highlighted) {
  for (int t = 1; t <= game.state.territoryCount; ++t) DrawTerritory(game, t, highlighted);
}

void SetStatusText(Game& game, const std::string& text) {
  game.state.statusText = text;
  game.UI().SetStatusText(text);
}

}  // namespace korvane
