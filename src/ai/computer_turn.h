#pragma once

namespace korvane {

struct Game;

// Plays the whole turn of the computer player currentPlayer at once,
// recording every visible step in the ActionQueue for playback.
void RunComputerTurn(Game& game);

}  // namespace korvane
