// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/lan_prompts.h"

#include <gtest/gtest.h>

#include "core/net/lan_texts.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// A joiner whose link closed before the start is told why and may begin
// again; once its game runs, or when New is already offered, nothing here.
TEST(LanPrompts, ALinkLostBeforeTheStartSaysWhoClosedIt) {
  struct Case {
    int setupRound;
    bool newOffered;
    bool hostAnswered;
    const char* text;  // nullptr: nothing shown
  };
  const Case cases[] = {
      {0, false, false, lan_text::kNoServer},
      {0, false, true, lan_text::kHostClosedLobby},
      {1, false, true, nullptr},
      {0, true, false, nullptr},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.state.gameKind = GameKind::LanJoin;
    g.state.setupRound = c.setupRound;
    g.state.commands.newGame = g.state.commands.open = c.newOffered;
    LinkLostBeforeStart(g.game, c.hostAnswered);
    if (c.text) {
      EXPECT_EQ(g.ui.LastStatus(), c.text) << c.hostAnswered;
      EXPECT_TRUE(g.state.commands.newGame);
      EXPECT_TRUE(g.state.commands.open);
    } else {
      EXPECT_TRUE(g.ui.statusTexts.empty()) << c.setupRound;
      EXPECT_EQ(g.state.commands.newGame, c.newOffered);
    }
  }
}

}  // namespace
}  // namespace korvane
