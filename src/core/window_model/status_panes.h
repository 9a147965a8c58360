// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvane {

struct Game;
struct GameState;

// The cards pane: the hand of the snapshot's player and every player's card
// total, as the snapshot taken at the turn's start shows them.
std::string CardsPaneText(const GameState& state);

// The losses pane.
std::string LossesPaneText(const GameState& state);

// The tooltip over a territory: "Western Europe (weu), Europe — pc II, 3
// armies", its owner and armies as the board shows them now. A hidden
// territory, and any territory before a game, shows no owner or armies.
std::string TerritoryTooltip(const Game& game, int territory);

// The widest texts each pane must hold: the panes are sized to them.
inline constexpr const char* kCardsPaneSample = "Cards : KRRIJ - 0 3 1 2 0 0 0 0 0 0  ";
inline constexpr const char* kLossesPaneSample = "Losses : 123456";

}  // namespace korvane
