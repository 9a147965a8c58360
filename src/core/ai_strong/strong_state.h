// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "core/state/game_state.h"

namespace korvane {

// Which kind of computer player a new game seats.
enum class ComputerStrength : std::int32_t { Normal = 0, Strong = 1 };

// The machine's choice of computer player and the seats of the game in
// progress that play Strong. Neither goes into a saved game or onto the
// network: the machine that runs the computers decides.
struct StrongComputers {
  ComputerStrength chosen = ComputerStrength::Normal;  // the setting, for the next game
  std::array<bool, kMaxPlayers + 1> seats{};           // [p]: seat p plays Strong
};

}  // namespace korvane
