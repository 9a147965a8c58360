// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace korvane {

struct Game;
struct GameState;

// Plays the human at a machine the way a simple person would: places where
// he is weakest, attacks when he has a clear majority, reinforces
// otherwise, trades cards when he can, and ends his turns. Late in a game
// with computers left he stops pressing, so they can bring it to an end. For tests and
// the LAN runner.
class ScriptedHuman {
 public:
  // One click or command when it is this machine's move and the playback is
  // done; false when there is nothing to do.
  bool Act(Game& game);
  // The army-count dialog, answered as he means to: the number he chose, or
  // else the most the list offers, then less when that was too many.
  std::string AnswerArmies(const std::vector<std::string>& entries);

 private:
  bool Place(Game& game);
  bool ChooseAttack(Game& game);
  // Late in a game with computers left he stops pressing; humans left alone
  // fight on.
  bool Late(const GameState& state) const;
  static bool ComputersLeft(const GameState& state);
  int from_ = 0, to_ = 0;
  int attacksThisTurn_ = 0;
  int turnsSeen_ = 0;
  int lastTurn_ = -1;
  std::deque<std::string> answers_;
  std::vector<std::string> last_;
  std::size_t next_ = 0;
};

}  // namespace korvane
