#include "ai/computer_turn.h"

#include "game/game.h"

namespace korvane {

// Interim: the computer passes. The computer player proper replaces this.
void RunComputerTurn(Game&) {}

}  // namespace korvane
