// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/scores.h"

#include <utility>

#include "core/files/file_io.h"
#include "core/platform/clock.h"
#include "core/platform/time_stamp.h"
#include "core/platform/ui.h"
#include "core/state/game_state.h"

namespace korvane {

ScoresFile::ScoresFile(std::filesystem::path file, Ui& ui, Clock& clock)
    : file_(std::move(file)), ui_(ui), clock_(clock) {}

ScoresFile::Taken ScoresFile::ReadFile() {
  const FileRead read = ReadWholeFile(file_, score_layout::kSize);
  switch (read.outcome) {
    case FileRead::Outcome::Read: {
      table_ = ReadScoreTable(read.bytes);
      if (IsSoundScoreFile(read.bytes)) return Taken::AsItIs;
      // What damage leaves in range is junk as often as not: the new file
      // takes over only the entries this program could have written.
      table_ = PlausibleEntries(std::move(table_));
      // Rewriting it in place would lose what could not be read.
      const SetAside aside = SetDamagedFileAside(file_);
      ui_.ShowError(aside.message);
      return aside.moved ? Taken::SetAside : Taken::Untouchable;
    }
    case FileRead::Outcome::Missing:
      table_ = ScoreTable{};
      return Taken::Missing;
    case FileRead::Outcome::Failed:
      // Shown empty, but never written over: the list may still be there.
      table_ = ScoreTable{};
      ui_.ShowError(read.error);
      return Taken::Untouchable;
  }
  return Taken::Untouchable;
}

void ScoresFile::LoadScores() {
  const FolderLock lock(file_.parent_path());
  const Taken taken = ReadFile();
  if (taken != Taken::Missing && taken != Taken::SetAside) return;
  const std::string error = WriteFileAtomically(file_, ScoreTableImage(table_));
  if (!error.empty()) ui_.ShowError(error);
}

bool ScoresFile::RecordScore(const GameState& state, const std::string& winnerName, int playerCount,
                             AttackMode attackMode, std::int32_t losses) {
  const std::string date = FormatTimeStamp(clock_.Now());
  const FolderLock lock(file_.parent_path());
  const Taken taken = ReadFile();
  if (taken == Taken::Untouchable) return false;
  const std::optional<int> category = ScoreCategory(
      state.currentMap, state.capitalCities, state.hiddenTerritories, playerCount, attackMode);
  // A damaged file was set aside with the promise of a new one.
  if (!category && taken != Taken::SetAside) return false;
  if (category) korvane::RecordScore(table_, *category, winnerName, date, losses);
  const std::string error = WriteFileAtomically(file_, ScoreTableImage(table_));
  if (!error.empty()) ui_.ShowError(error);
  return category && error.empty();
}

void ScoresFile::RecordWin(const GameState& state, int winner) {
  if (state.gameKind == GameKind::ComputersOnly) return;
  if (winner < 1 || winner > kMaxPlayers) return;
  RecordScore(state, state.playerNames[winner], state.playerCount, state.attackMode,
              state.players[winner].losses);
}

}  // namespace korvane
