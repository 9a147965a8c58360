// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/turns/human_turn.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Checks what a card choice does to hand, pile, phase and commands. OnCardsCommand takes a
// position in the list of possible trades, or no value for a cancel. The fixture sets up a fresh
// hand and pile before each test, so a test may replace the hand. A valid choice returns cards to
// the pile and starts the placing of armies; the others must leave the hand and phase alone.
struct Trade : ::testing::Test {
  TestGame g;
  void SetUp() override {
    g.Board(3, 1);
    g.state.currentPlayer = 1;
    g.state.players[1].cards = {3, 0, 1, 1};
    g.state.cardDeck = {11, 14, 13, 1};
    g.state.cardsTradable = YesNo::Yes;
    g.state.commands.cards = g.state.commands.attack = g.state.commands.add = true;
  }
};

TEST_F(Trade, AValidChoiceTradesAndAsksForTheArmies) {
  OnCardsCommand(g.game, 0);  // "3a + 1w = 15 armies"
  EXPECT_EQ(g.state.players[1].cards, (std::array<std::int32_t, 4>{0, 0, 1, 0}));
  // The 3 + 1 cards given up go back to their own kinds: 11 + 3 = 14 and 1 + 1 = 2.
  EXPECT_EQ(g.state.cardDeck, (std::array<std::int32_t, 4>{14, 14, 13, 2}));
  EXPECT_EQ(g.state.phase, TurnPhase::CardArmies);
  EXPECT_EQ(g.state.cardArmiesLeft, 15);
  EXPECT_EQ(g.state.cardMarker, 177);
  EXPECT_EQ(g.state.cardsTradable, YesNo::No);
  EXPECT_FALSE(g.state.commands.cards);
  EXPECT_FALSE(g.state.commands.attack);
  EXPECT_EQ(g.state.turnSnapshot[1].cards, g.state.players[1].cards);
  EXPECT_EQ(g.game.messages.entries.back().text, "Add 15 armies based on your cards.");
}

TEST_F(Trade, CancelOrAChoiceBeyondTheListChangesNothing) {
  g.state.players[1].cards = {2, 0, 0, 0};  // one option only
  // Position 0 is the only option, so 1 is just past the end. Both choices run on the same game.
  for (std::optional<int> choice : {std::optional<int>{}, std::optional<int>{1}}) {
    OnCardsCommand(g.game, choice);
    EXPECT_EQ(g.state.players[1].cards, (std::array<std::int32_t, 4>{2, 0, 0, 0}));
    EXPECT_EQ(g.state.phase, TurnPhase::None);
    EXPECT_EQ(g.state.cardArmiesLeft, 0);
    EXPECT_TRUE(g.state.commands.cards);
  }
}

}  // namespace
}  // namespace korvane
