// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// Shared by the handlers of the human turn, for them alone.

// Unpicks a territory and draws it plain: a refused or finished pick.
void Unpick(Game& game, int territory);

// Cancel while placing territory armies.
void CancelTerritoryArmies(Game& game);

}  // namespace korvane
