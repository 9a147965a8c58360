// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct GameState;

// The scores list as the rules see it: a won game is recorded, and the end of
// a game reloads the list from its file.
class ScoreBook {
 public:
  virtual ~ScoreBook() = default;
  virtual void RecordWin(const GameState& state, int winner) = 0;
  virtual void Reload() = 0;
};

}  // namespace korvane
