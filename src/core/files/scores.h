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

// The scores dialog as the core sees it: the category shown, its header
// lines and its list. The window shows it and calls the two buttons.
struct ScoresDialog {
  const ScoreTable* table = nullptr;
  int shownScoreCategory = 1;  // 1..72, kept from one showing to the next
  std::string scoresTitle;     // players, attack mode and map
  std::string scoresOptions;   // hidden territories, capital cities
  std::string scoresLosses;    // the current player's losses; the dialog hides it
  std::vector<std::string> lines;

  // ">" and "<": browse the World and Europe categories without capital
  // cities, then show the category's headers and list.
  void NextCategory();
  void PreviousCategory();

  // The list of shownScoreCategory, filled again.
  void FillList();

 private:
  // The headers and list of shownScoreCategory.
  void ShowCategory();
};

// The header lines the buttons show for a category.
std::string ScoresTitleOfCategory(int category);
std::string ScoresOptionsOfCategory(int category);

// The header lines the Scores command shows for the current game settings.
std::string ScoresTitleOfGame(const GameState& state);
std::string ScoresOptionsOfGame(const GameState& state);

// The scores list and its file. The file is the authority: every win reads
// it afresh before changing it, holding a lock on its folder meanwhile so
// that wins of two running copies of the program are both kept. A damaged
// file (of another length, or with impossible entries) is set aside under a
// ".damaged" name and a new one started with what could be read of it.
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

  // The Scores command: opens on the category of the current settings (or
  // the one shown last when the settings fit none).
  void ShowScores(const GameState& state);

  void RecordWin(const GameState& state, int winner) override;
  void Reload() override { LoadScores(); }

  const ScoreTable& table() const { return table_; }
  ScoresDialog& dialog() { return dialog_; }

 private:
  enum class Taken { AsItIs, Missing, SetAside, Untouchable };
  // Reads the file into the table, with the folder locked by the caller.
  Taken ReadFile();

  std::filesystem::path file_;
  Ui& ui_;
  Clock& clock_;
  ScoreTable table_;
  ScoresDialog dialog_;
};

}  // namespace korvane
