// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvane {

struct GameState;

// "Player One", "pc II" or "Player Two", "pc III" .. "pc X": how the setup
// and turn announcements name a player.
std::string PlayerLabel(const GameState& state, int player);

// How texts about an attacker name him: the typed names for the humans,
// "pc II " .. "pc V " (with a trailing blank) and "pc VI" .. "pc X".
std::string NameLabel(const GameState& state, int player);

}  // namespace korvane
