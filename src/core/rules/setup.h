// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvane {

struct Game;
struct GameState;

// A capital holds 15 armies once chosen (the one of the deal and 14 more);
// during the initial placement that count marks a territory as a capital.
constexpr int kCapitalArmies = 15;

// The initial placement puts at most 3 armies at a time on a territory, and
// never more than 4 on one (a capital aside).
constexpr int kInitialArmiesAtATime = 3;
constexpr int kMostInitialArmiesOnATerritory = 4;

// Initial armies each player places: 20 on World 2, 18 with five players on
// World and Europe, 21 otherwise.
int InitialArmies(const GameState& state);

// Deals every territory of the current map for playerCount and gameKind,
// re-dealing until no player starts too strong on any continent, and presets
// every player's counters. Seeds the generator from the clock once.
void DealTerritories(Game& game);

// One deal attempt for `playersDealt` players, before the balance check.
void DealOnce(Game& game, int playersDealt);

// Who places first, and the queued placements of the computers before the
// first human (local games). True when no human places: the first turn is
// due at once.
bool BeginInitialPlacement(Game& game);

// Records one computer player's initial placement for playback.
void QueueComputerSetup(Game& game, int player);

// A human's own placement begins once his capital is chosen, or at once
// without capitals.
void BeginHumanPlacement(Game& game);

// "Select a territory for initial army placement, available: 21".
std::string InitialPlacementPrompt(int armiesLeft);

// Moves the placement on once the current human has placed his last army;
// true once the placement is over and the first turn is due.
bool MoveInitialPlacementOn(Game& game);

}  // namespace korvane
