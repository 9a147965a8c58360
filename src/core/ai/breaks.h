// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// The border territories of continents another player owns that the
// computer player currentPlayer could break into, by margin, into
// game.computer.breaks.
void AssessBreaks(Game& game);

// The score of breaking in at the best entry of the break list; 0 when it is
// not worth it or when another player leads and does not own the entry.
int BreakScore(const Game& game);

}  // namespace korvane
