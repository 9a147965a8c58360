// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// One tick of the playback timer: one ActionQueue entry, or, once that queue
// has played out, one MessageLog entry (starting the human's turn first when
// it is due).
void OnTimerTick(Game& game);

// The timer interval of the game's speed: 1024, 768 or 384 ms.
int PlaybackInterval(const Game& game);

// Whether Next player may be offered: its flag, and both queues played out.
bool NextPlayerEnabled(const Game& game);

}  // namespace korvane
