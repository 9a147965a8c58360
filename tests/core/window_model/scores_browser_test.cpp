// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/scores_browser.h"

#include <gtest/gtest.h>

#include "core/files/file_fixtures.h"
#include "core/files/scores.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TempFolder;

// Browsing moves through 1 to 12 and 25 to 36. The step on from 12 jumps to 25 and the step back
// returns, the two ends hold still, and a category outside both ranges falls to the nearest one
// below: 14 goes back to 12, and 50 goes to 36 with either button.
TEST(ScoresBrowser, ButtonsBrowseWorldAndEuropeWithoutCapitals) {
  struct Case {
    int from;
    bool next;
    int expected;
  };
  for (const Case& c :
       {Case{1, true, 2}, Case{12, true, 25}, Case{36, true, 36}, Case{50, true, 36},
        Case{25, false, 12}, Case{1, false, 1}, Case{14, false, 12}, Case{26, false, 25},
        Case{50, false, 36}, Case{40, false, 36}}) {
    ScoresBrowser dialog;
    dialog.shownScoreCategory = c.from;
    c.next ? dialog.NextCategory() : dialog.PreviousCategory();
    EXPECT_EQ(dialog.shownScoreCategory, c.expected) << c.from << (c.next ? " >" : " <");
  }
}

// A category number is a sum: 24 for each map after World, 12 for capital cities, 6 for hidden
// territories, 2 for each step in the player count, then 1 for Dice-like or 2 for 1-for-1. So 72 =
// 48 + 12 + 6 + 4 + 2, where the 4 means ten players because World 2 starts at eight.
TEST(ScoresBrowser, HeaderLinesOfACategory) {
  struct Case {
    int category;
    const char* title;
    const char* options;
  };
  for (const Case& c : {
           Case{1, "3 players, Dice-like,  World", ""},
           Case{4, "4 players, 1-for-1,  World", ""},
           Case{12, "5 players, 1-for-1,  World", "hidden territories  "},
           Case{25, "3 players, Dice-like,  Europe", ""},
           Case{45, "4 players, Dice-like,  Europe", "hidden territories  capital cities"},
           Case{61, "8 players, Dice-like,  World 2", "capital cities"},
           Case{72, "10 players, 1-for-1,  World 2", "hidden territories  capital cities"},
       }) {
    EXPECT_EQ(ScoresTitleOfCategory(c.category), c.title) << c.category;
    EXPECT_EQ(ScoresOptionsOfCategory(c.category), c.options) << c.category;
  }
}

// The Scores command over a scores file with one win in it.
struct ScoresCommand : ::testing::Test {
  // The order matters: the scores file takes its path from the folder and is handed parts of g, so
  // both are built before it and destroyed after it.
  TempFolder folder;
  TestGame g;
  ScoresFile scores{folder / "Korscores.dat", g.ui, g.clock};
  ScoresBrowser browser;
  GameState& state = g.state;

  ScoresCommand() {
    state.currentMap = MapId::Europe;
    state.playerCount = 4;
    state.currentPlayer = 1;
    state.playerNames[1] = "Anna";
    state.players[1].losses = 17;
    state.players[3].losses = 30;
  }
};

TEST_F(ScoresCommand, OpensOnTheCurrentSettings) {
  state.hiddenTerritories = true;
  state.capitalCities = true;
  scores.RecordWin(state, 1);  // category 24 + 12 + 6 + 2 + 1 = 45
  ShowScores(g.game, browser, scores.table());

  EXPECT_EQ(g.ui.scoresShown, 1);
  const ScoresBrowser& d = browser;
  EXPECT_EQ(d.shownScoreCategory, 45);
  EXPECT_EQ(d.scoresTitle, "4 players, Dice-like ,  Europe");
  EXPECT_EQ(d.scoresOptions, "hidden territories  capital cities");
  EXPECT_EQ(d.scoresLosses, "   17");
  EXPECT_EQ(d.lines, std::vector<std::string>{"   17  Dec182026  Anna"});

  // Settings that fit no category leave the last one shown.
  state.playerCount = 6;
  state.attackMode = AttackMode::OneForOne;
  state.currentMap = MapId::World2;
  ShowScores(g.game, browser, scores.table());
  EXPECT_EQ(d.shownScoreCategory, 45);
  // With no category for six players on World 2, the title names just the attack mode and the map.
  EXPECT_EQ(d.scoresTitle, "1-for-1,  World 2");

  browser.PreviousCategory();  // the buttons leave the capital-city categories at once
  EXPECT_EQ(d.shownScoreCategory, 36);
  // 36 = 24 + 6 + 4 + 2, hence Europe, five players and 1-for-1.
  EXPECT_EQ(d.scoresTitle, "5 players, 1-for-1,  Europe");
}

}  // namespace
}  // namespace korvane
