// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// Plays the whole turn of the computer player currentPlayer at once,
// recording every visible step in the ActionQueue for playback.
void RunComputerTurn(Game& game);

// The opening every computer turn makes before its goals: the current
// player shown, the turn's cards, the per-turn records cleared.
void OpenComputerTurn(Game& game);

// The reinforcing end of a turn without attack: one opportunistic attack,
// or else every spare army and the territory reinforcement on one territory.
void EndPlacement(Game& game);

// The placements of the goals that strengthen a territory; a block answers
// the prediction of the k-th player after this one.
void DefendPlacement(Game& game);
void BlockPlacement(Game& game, int prediction);
void CapitalDefend(Game& game);

}  // namespace korvane
