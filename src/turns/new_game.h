#pragma once

namespace korvane {

struct Game;
struct GameState;

// The start state of the program and of every new game after a finished one.
void ResetGame(Game& game);

// The New Game command: the dialog sequence, the deal and the start of the
// initial placement. Returns whether a game was set up; Cancel at the first
// dialog leaves everything as it was.
bool NewGame(Game& game);

// Whether closing now would end a LAN game for the other machines.
bool LanGameRunning(const GameState& state);

// Closing the window: asks whether to quit; true means quit.
bool ConfirmQuit(Game& game);

}  // namespace korvane
