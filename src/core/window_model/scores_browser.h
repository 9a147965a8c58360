// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/files/score_table.h"

namespace korvane {

struct Game;
struct GameState;

// The scores dialog as the core sees it: the category shown, its header
// lines and its list. The window shows it and calls the two buttons.
struct ScoresBrowser {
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

  // The opening of the Scores command: the category of the game's settings
  // (or the one shown last when they fit none) under the game's header
  // lines and the current player's losses.
  void OpenOn(const GameState& state);

 private:
  // The headers and list of shownScoreCategory.
  void ShowCategory();
};

// The Scores command: the browser opened on `table` and the game, shown.
void ShowScores(Game& game, ScoresBrowser& browser, const ScoreTable& table);

// The header lines the buttons show for a category.
std::string ScoresTitleOfCategory(int category);
std::string ScoresOptionsOfCategory(int category);

// The header lines the Scores command shows for the current game settings.
std::string ScoresTitleOfGame(const GameState& state);
std::string ScoresOptionsOfGame(const GameState& state);

}  // namespace korvane
