// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/state/enums.h"

namespace korvane {

struct Game;

// Settles one attack of `armiesSent` armies from `source` on `target`: the
// battle in the game's attack mode, losses and statistics, the conquest with
// the capital rule, continent ownership, the end of the game and the card of
// the turn (`cardFlag` is the attacker's card-earned flag). A human here sees
// the result at once; a computer's attack is recorded for playback.
void ResolveAttack(Game& game, int source, int armiesSent, int target, YesNo& cardFlag);

// Shows the true state of a territory at once (human here) or records it.
void UpdateTerritoryView(Game& game, int territory, bool humanHere);

// Draws one card for the player in proportion to what the pile holds; none
// when the pile is empty.
std::optional<CardKind> DrawCard(Game& game, int player);

}  // namespace korvane
