// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;

// How strong each player stands, for the computer player currentPlayer; the
// results go to game.computer.

// Ranks every player's strength, recounting each player's armyCount, and
// names the leader when the first stands far enough ahead.
void RankStrength(Game& game, bool withContinents);

// Each player's continent bonus, card value and territory reinforcement,
// and the most any other player gets of the first two.
void ComputePlayerInfo(Game& game);

// The reinforcement from which the strongest player counts as strong, by
// the map and the number of players alive.
void UpdateMinStrongReinforcement(Game& game);
// Whether the strongest player is another and his reinforcement reaches it.
bool HasStrongOpponent(const Game& game);

}  // namespace korvane
