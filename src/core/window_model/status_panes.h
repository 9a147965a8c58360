#pragma once

#include <string>

namespace korvane {

struct GameState;

// The cards pane: the hand of the snapshot's player and every player's card
// total, as the snapshot taken at the turn's start shows them.
std::string CardsPaneText(const GameState& state);

// The losses pane.
std::string LossesPaneText(const GameState& state);

// The widest texts each pane must hold: the panes are sized to them.
inline constexpr const char* kCardsPaneSample = "Cards : KRRIJ - 0 3 1 2 0 0 0 0 0 0  ";
inline constexpr const char* kLossesPaneSample = "Losses : 123456";

}  // namespace korvane
