// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/player_labels.h"

#include "core/state/game_state.h"

namespace korvane {

// Both labels treat player 2 as human only when humanCount is 2, and otherwise fall back on
// ComputerPlayerName.
std::string PlayerLabel(const GameState& state, int player) {
  if (player == 1) return "Player One";
  if (player == 2 && state.humanCount == 2) return "Player Two";
  return ComputerPlayerName(player);
}

std::string NameLabel(const GameState& state, int player) {
  if (player == 1) return state.humanNameOne;
  if (player == 2 && state.humanCount == 2) return state.humanNameTwo;
  std::string label = ComputerPlayerName(player);
  // Seats 2 to 5 get the blank, seats 6 to 10 none.
  if (player <= 5) label += ' ';
  return label;
}

}  // namespace korvane
