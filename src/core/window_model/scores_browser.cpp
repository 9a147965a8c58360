// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/scores_browser.h"

#include <cstdio>
#include <optional>

#include "core/game.h"
#include "core/state/game_state.h"

namespace korvane {

namespace {

// Turns a score category number, or the current game's settings, into the header lines and list of
// the scores dialog. ShowScores stores the table and opens the browser on the game; after that the
// two stepping methods move shownScoreCategory, and ShowCategory rebuilds headers and list from
// that number.
std::string Losses5(std::int32_t losses) {
  char text[16];
  // Pads to five places, so 42 gets three leading spaces; a 32-bit value needs at most 11
  // characters, which fits the buffer.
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
  // Here c is 1 to 24, the place within its map's block. Category 29 gives c = 5 and step 2, so 5
  // players, and odd means dice-like; category 52 gives c = 4 and step 1, so 9 players, 1-for-1.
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
  // Each run of twelve has its hidden-territory categories in the second half: 7 to 12, 19 to 24
  // and so on.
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

void ScoresBrowser::FillList() {
  lines = table ? ScoreListLines(*table, shownScoreCategory) : std::vector<std::string>{};
}

void ScoresBrowser::NextCategory() {
  ++shownScoreCategory;
  // Stops at 36, which also brings a World 2 category such as 50 back into the browsed range.
  if (shownScoreCategory > 36) shownScoreCategory = 36;
  // Jumps over the capital-city block: from 12 the step gives 13, which becomes 25.
  if (shownScoreCategory >= 13 && shownScoreCategory <= 24) shownScoreCategory = 25;
  ShowCategory();
}

void ScoresBrowser::PreviousCategory() {
  --shownScoreCategory;
  if (shownScoreCategory < 1) shownScoreCategory = 1;
  // The same jump backwards: from 25 the step gives 24, which becomes 12.
  if (shownScoreCategory >= 13 && shownScoreCategory <= 24) shownScoreCategory = 12;
  // The buttons browse only the categories without capital cities on World
  // and Europe: from a capital-city or World 2 category, "<" leaves at once
  // instead of stepping through categories it could never reach again.
  if (shownScoreCategory > 36) shownScoreCategory = 36;
  ShowCategory();
}

void ScoresBrowser::ShowCategory() {
  scoresTitle = ScoresTitleOfCategory(shownScoreCategory);
  scoresOptions = ScoresOptionsOfCategory(shownScoreCategory);
  FillList();
}

void ScoresBrowser::OpenOn(const GameState& state) {
  if (const std::optional<int> c =
          ScoreCategory(state.currentMap, state.capitalCities, state.hiddenTerritories,
                        state.playerCount, state.attackMode)) {
    shownScoreCategory = *c;
  }
  // Built from the state rather than the category number, because ScoreCategory may have found
  // none and left the previous number in place.
  scoresTitle = ScoresTitleOfGame(state);
  scoresOptions = ScoresOptionsOfGame(state);
  // A currentPlayer outside the range falls back to entry 0, keeping the index below within
  // bounds.
  const int p =
      state.currentPlayer >= 0 && state.currentPlayer <= kMaxPlayers ? state.currentPlayer : 0;
  scoresLosses = Losses5(state.players[p].losses);
  FillList();
}

void ShowScores(Game& game, ScoresBrowser& browser, const ScoreTable& table) {
  // Must come before OpenOn, whose FillList reads it. The browser keeps this pointer after the
  // dialog, so the table has to outlive any later use of the browser.
  browser.table = &table;
  browser.OpenOn(game.state);
  game.UI().ShowScores(browser);
}

}  // namespace korvane
