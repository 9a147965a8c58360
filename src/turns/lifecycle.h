#pragma once

namespace korvane {

struct Game;
struct GameState;

// The start of a turn of the human at this machine (currentPlayer).
void StartHumanTurn(Game& game);

// Next player: the turn ends and, in a local game, the computers' turns are
// queued to run once the playback reaches them.
void EndTurn(Game& game);

// Plays computer turns until a human is due, recording them for playback.
void RunComputersUntilHuman(Game& game);

// Whether a game is played over the network.
bool IsLanGame(const GameState& state);

}  // namespace korvane
