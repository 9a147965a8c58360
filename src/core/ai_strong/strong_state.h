// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/state/game_state.h"

namespace korvane {

// Which kind of computer player a new game seats.
enum class ComputerStrength : std::int32_t { Normal = 0, Strong = 1 };

// A candidate chosen for a Strong turn, with the state it was chosen in.
struct StrongChoice {
  std::uint64_t state = 0;  // StrongStateKey of the game at the turn's start
  int candidate = 0;
  friend bool operator==(const StrongChoice&, const StrongChoice&) = default;
};

// The machine's choice of computer player and the seats of the game in
// progress that play Strong. Neither goes into a saved game or onto the
// network: the machine that runs the computers decides.
struct StrongComputers {
  ComputerStrength chosen = ComputerStrength::Normal;  // the setting, for the next game
  std::array<bool, kMaxPlayers + 1> seats{};           // [p]: seat p plays Strong
  // Choices worked out ahead on a copy of the game, off the window's thread;
  // a Strong turn takes the one made in its own state and skips its playouts.
  std::vector<StrongChoice> ready;
  // On such a copy: every choice made is kept here for the real game.
  bool keepChoices = false;
  std::vector<StrongChoice> made;
};

}  // namespace korvane
