#pragma once

#include <cstdint>

#include "game/game.h"

namespace korvane {

// Headless play of computers only, for tests, benchmarks and soak runs.

// Deals a seeded game of computers on `map` laid out as a computers-only game
// is: `players` seats of which seat 1, the absent human, owns nothing. Each
// computer places its initial armies; player 2 moves first.
void DealSelfPlayGame(Game& game, MapId map, int players, std::uint32_t seed,
                      bool capitalCities = false);

// Plays one computer turn of the current player and hands the turn on, as
// the turn control does. Returns false once the game is won.
bool PlaySelfPlayTurn(Game& game);

// Whether the board's counters agree with the territories.
bool BoardIsConsistent(const Game& game);

}  // namespace korvane
