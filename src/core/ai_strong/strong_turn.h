// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace korvane {

struct Game;

// The turn of the computer seated at currentPlayer: the Strong player's when
// the seat plays Strong, else the designed one.
void PlayComputerTurn(Game& game);

// Plays the whole turn of currentPlayer as the Strong player, recording every
// visible step for playback as any computer turn does. It tries each of a
// few candidate turns in short playouts of the real rules on copies of the
// game, with a random stream of its own seeded from the board, and then
// plays the best for real. The game's own random stream is used only by the
// turn played for real.
void RunStrongComputerTurn(Game& game);

// The choice of RunStrongComputerTurn alone, made on copies: the index of the
// candidate turn it plays. It draws nothing from the game's random stream.
int ChooseStrongTurn(const Game& game);

// What a Strong turn's choice depends on, as one number: the board, the
// cards in every hand, the turns taken and the player to move.
std::uint64_t StrongStateKey(const Game& game);

// Seats every computer of the game in progress as the machine's setting says.
// Returns whether they play Strong.
bool ApplyComputerStrength(Game& game);

// The text the message pane shows once when a game starts with Strong
// computers.
inline constexpr const char* kStrongComputersText = "Computer players: Strong";

// Queues that text, standing for two ticks of the playback, so it is read
// before the game's own texts follow it.
void AnnounceStrongComputers(Game& game);

}  // namespace korvane
