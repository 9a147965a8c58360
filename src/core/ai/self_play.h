// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/game.h"

namespace korvane {

// Headless play of computers only, for tests, benchmarks and soak runs.

// Deals a seeded game of computers on `map` laid out as a computers-only game
// is: `players` seats of which seat 1, the absent human, owns nothing. Each
// computer places its initial armies; player 2 moves first.
void DealSelfPlayGame(Game& game, MapId map, int players, std::uint32_t seed,
                      bool capitalCities = false);

// Plays one computer turn of the current player and hands the turn on, as
// the turn control does. Returns false once the game is won. With
// `actionHash`, every entry the turn recorded is folded into it first.
bool PlaySelfPlayTurn(Game& game, std::uint64_t* actionHash = nullptr);

// FNV-1a (64 bits) over every entry both playback queues hold, in order: the
// kind, the six arguments and the text of each, folded into `hash`. Equal
// decisions record equal entries, so a run's hash fingerprints them.
constexpr std::uint64_t kActionHashStart = 14695981039346656037ull;
std::uint64_t HashRecordedActions(const Game& game, std::uint64_t hash);

// Whether the board's counters agree with the territories.
bool BoardIsConsistent(const Game& game);

}  // namespace korvane
