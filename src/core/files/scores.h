// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/score_table.h"
#include "core/platform/score_book.h"
#include "core/state/enums.h"

namespace korvane {

class Clock;
class Ui;
struct GameState;

// The scores list and its file. The file is the authority: every win reads
// it afresh before changing it, holding a lock on its folder meanwhile so
// that wins of two running copies of the program are both kept. A damaged
// file (of another length, or with impossible entries) is set aside under a
// ".damaged" name and a new one started with the plausible entries of it.
class ScoresFile final : public ScoreBook {
 public:
  ScoresFile(std::filesystem::path file, Ui& ui, Clock& clock);
  ScoresFile(const ScoresFile&) = delete;
  ScoresFile& operator=(const ScoresFile&) = delete;

  // Reads the file; a missing one is created empty. One that cannot be read
  // is reported and never written over.
  void LoadScores();

  // Records a win in the category of the game's map and options with the
  // given player count and attack mode. Returns whether it was written.
  bool RecordScore(const GameState& state, const std::string& winnerName, int playerCount,
                   AttackMode attackMode, std::int32_t losses);

  void RecordWin(const GameState& state, int winner) override;
  void Reload() override { LoadScores(); }

  const ScoreTable& table() const { return table_; }

 private:
  enum class Taken { AsItIs, Missing, SetAside, Untouchable };
  // Reads the file into the table, with the folder locked by the caller.
  Taken ReadFile();

  std::filesystem::path file_;
  Ui& ui_;
  Clock& clock_;
  ScoreTable table_;
};

}  // namespace korvane
