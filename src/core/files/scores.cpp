#include "core/files/scores.h"

#include <cstdio>

#include "core/files/file_io.h"
#include "core/platform/clock.h"
#include "core/platform/time_stamp.h"
#include "core/platform/ui.h"
#include "core/state/game_state.h"

namespace korvane {

namespace {

std::string Losses5(std::int32_t losses) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", static_cast<int>(losses));
  return text;
}

bool InCapitalBlock(int c) {
  return (c >= 13 && c <= 24) || (c >= 37 && c <= 48) || (c >= 61 && c <= 72);
}

}  // namespace

std::string ScoresTitleOfCategory(int category) {
  const bool world2 = category >= 49;
  int c = category;
  if (c > 48) c -= 48;
  if (c > 24) c -= 24;
  const int step = (c - 1) % 6 / 2;  // 0, 1, 2: fewest players and up
  static constexpr const char* kPlayers[] = {"3 players, ", "4 players, ", "5 players, "};
  static constexpr const char* kPlayers2[] = {"8 players, ", "9 players, ", "10 players, "};
  std::string title = world2 ? kPlayers2[step] : kPlayers[step];
  title += c % 2 == 0 ? "1-for-1, " : "Dice-like, ";
  title += world2 ? " World 2" : category < 25 ? " World" : " Europe";
  return title;
}

std::string ScoresOptionsOfCategory(int category) {
  std::string options;
  if ((category - 1) % 12 >= 6) options += "hidden territories  ";
  if (InCapitalBlock(category)) options += "capital cities";
  return options;
}

std::string ScoresTitleOfGame(const GameState& s) {
  std::string title;
  switch (s.playerCount) {
    case 3:
      title = "3 players, ";
      break;
    case 4:
      title = "4 players, ";
      break;
    case 5:
      title = "5 players, ";
      break;
    case 8:
      title = "8 players, ";
      break;
    case 9:
      title = "9 players, ";
      break;
    case 10:
      title = "10 players, ";
      break;
    default:
      break;
  }
  title += s.attackMode == AttackMode::OneForOne ? "1-for-1" : "Dice-like ";
  title += s.currentMap == MapId::World2  ? ",  World 2"
           : s.currentMap == MapId::World ? ",  World"
                                          : ",  Europe";
  return title;
}

std::string ScoresOptionsOfGame(const GameState& s) {
  std::string options;
  if (s.hiddenTerritories) options += "hidden territories  ";
  if (s.capitalCities) options += "capital cities";
  return options;
}

void ScoresDialog::FillList() {
  lines = table ? ScoreListLines(*table, shownScoreCategory) : std::vector<std::string>{};
}

void ScoresDialog::NextCategory() {
  ++shownScoreCategory;
  if (shownScoreCategory > 36) shownScoreCategory = 36;
  if (shownScoreCategory >= 13 && shownScoreCategory <= 24) shownScoreCategory = 25;
  ShowCategory();
}

void ScoresDialog::PreviousCategory() {
  --shownScoreCategory;
  if (shownScoreCategory < 1) shownScoreCategory = 1;
  if (shownScoreCategory >= 13 && shownScoreCategory <= 24) shownScoreCategory = 12;
  // The buttons browse only the categories without capital cities on World
  // and Europe: from a capital-city or World 2 category, "<" leaves at once
  // instead of stepping through categories it could never reach again.
  if (shownScoreCategory > 36) shownScoreCategory = 36;
  ShowCategory();
}

void ScoresDialog::ShowCategory() {
  scoresTitle = ScoresTitleOfCategory(shownScoreCategory);
  scoresOptions = ScoresOptionsOfCategory(shownScoreCategory);
  FillList();
}

ScoresFile::ScoresFile(std::filesystem::path file, Ui& ui, Clock& clock)
    : file_(std::move(file)), ui_(ui), clock_(clock) {
  dialog_.table = &table_;
}

ScoresFile::Taken ScoresFile::ReadFile() {
  const FileRead read = ReadWholeFile(file_, score_layout::kSize);
  switch (read.outcome) {
    case FileRead::Outcome::Read: {
      table_ = ReadScoreTable(read.bytes);
      if (IsSoundScoreFile(read.bytes)) return Taken::AsItIs;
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

void ScoresFile::ShowScores(const GameState& state) {
  if (const std::optional<int> c =
          ScoreCategory(state.currentMap, state.capitalCities, state.hiddenTerritories,
                        state.playerCount, state.attackMode)) {
    dialog_.shownScoreCategory = *c;
  }
  dialog_.scoresTitle = ScoresTitleOfGame(state);
  dialog_.scoresOptions = ScoresOptionsOfGame(state);
  const int p =
      state.currentPlayer >= 0 && state.currentPlayer <= kMaxPlayers ? state.currentPlayer : 0;
  dialog_.scoresLosses = Losses5(state.players[p].losses);
  dialog_.FillList();
  ui_.ShowScores(dialog_);
}

}  // namespace korvane
