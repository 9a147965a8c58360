// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// The computer's cards at the start of its turn: the continent bonus to
// place, a trade at once with five cards or more, else the trade it could
// still make if an attack needs the armies.
void StartTurnCards(Game& game);

// Hands in the cards of the turn's trade and adds their value to the armies
// to place; returns the value.
int TradeCards(Game& game);

// Shows the trade in the card window during playback.
void ReportCardTrade(Game& game);

}  // namespace korvane
