// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;
struct GameState;

// The rows of the game-kind choice of New Game, in the order the dialog
// lists them: the row is what Ui::AskGameKind answers and what
// NewGameDialogs::kind remembers.
namespace game_kind_row {
constexpr int kSinglePlayer = 0;
constexpr int kHotseat = 1;  // two humans and two computers
constexpr int kComputersOnly = 2;
constexpr int kLanHost = 3;
constexpr int kLanJoin = 4;
}  // namespace game_kind_row

// Shown in the name dialog when a name was refused.
inline constexpr const char* kNameRefusal = "A name must start with a letter.";

// The start state of the program and of every new game after a finished one.
void ResetGame(Game& game);

// The window as at the start of the program: the preview of the current map,
// no player list, no current player.
void ShowNoGame(Game& game);

// Whether a game is being played or shown at its end; false at the start,
// after the reset and while New Game asks.
bool GameInProgress(const GameState& state);

// A local game in progress in which no human player has a territory left
// (computers only, or every human knocked out). Nobody plays it to its end,
// so New Game and Open stay enabled and may end it.
bool RunsWithoutHumans(const GameState& state);

// Ends such a game without a winner (no score is recorded) and resets, as
// after a finished game.
void EndGameWithoutWinner(Game& game);

// The New Game command: the dialog sequence, the deal and the start of the
// initial placement. Returns whether a game was set up. Cancel at the first
// dialog keeps a running game running; with no game in progress it enables
// New and Open. A game without humans ends once the first dialog is
// confirmed.
bool NewGame(Game& game);

// Whether closing now would end a LAN game for the other machines.
bool LanGameRunning(const GameState& state);

// Closing the window: asks whether to quit; true means quit.
bool ConfirmQuit(Game& game);

}  // namespace korvane
