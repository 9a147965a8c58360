// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;
struct GameState;

// The start of a turn of the human at this machine (currentPlayer).
void StartHumanTurn(Game& game);

// Next player: the turn ends and, in a local game, the computers' turns are
// queued to run once the playback reaches them.
void EndTurn(Game& game);

// The initial placement: who places first and the computers' placements
// before the first human; once no human places, the first turn starts.
void StartInitialPlacement(Game& game);
// Moves the placement on once the current human has placed his last army.
void AdvanceInitialPlacement(Game& game);
// The first turn after the initial placement: the human's at this machine
// or, for a computer, the computers' turns.
void StartFirstTurn(Game& game);

// Plays computer turns until a human is due, recording them for playback.
void RunComputersUntilHuman(Game& game);

// Whether no human player has a territory left: player 1 owns nothing and,
// with two humans at this machine, player 2 neither.
bool HumansOut(const GameState& state);

// Whether a game is played over the network.
bool IsLanGame(const GameState& state);

}  // namespace korvane
