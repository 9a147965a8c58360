// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/window_model/card_views.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Checks what the card windows show, from the icons of a traded set to the rows of the trade
// dialog and the overview of the players' hands. The plain cases call the view functions directly
// on card counts, which are stored in the order artillery, infantry, cavalry, wild. The
// CardsCommands cases run the commands on a whole game instead: the fake window gives scripted
// answers and records each view it was shown, and the case then checks the hand, the phase and the
// remembered row.
constexpr CardKind C = CardKind::Cavalry, I = CardKind::Infantry, A = CardKind::Artillery,
                   W = CardKind::Wild;

// Icons don't follow the storage order: infantry comes before artillery, and wild cards come last.
// So {2, 2, 0, 1} gives I, I, A, A, W.
TEST(CardWindow, IconsOfASet) {
  const struct {
    std::array<std::int32_t, 4> cards;  // by CardKind: a, i, c, w
    int armies;
    CardIcons icons;
  } cases[] = {
      {{0, 0, 1, 1}, 5, {C, W}},         // "1c + 1w = 5 armies"
      {{0, 0, 1, 2}, 10, {W, W}},        // "1c + 2w = 10 armies": the single card is not drawn
      {{2, 2, 0, 0}, 10, {I, I, A, A}},  // "2a + 2i = 10 armies"
      {{1, 0, 0, 1}, 5, {A, W}},           {{0, 0, 0, 2}, 5, {W, W}},
      {{2, 2, 0, 1}, 15, {I, I, A, A, W}}, {{4, 0, 0, 1}, 20, {A, A, A, A, W}},
  };
  GameState s;
  s.playerNames[2] = "pc II";
  for (const auto& c : cases) {
    const CardWindowView v = CardWindowOf(s, {c.cards, c.armies, 2}, DefaultPlayerColours());
    EXPECT_EQ(v.icons, c.icons) << c.armies;
  }
  const CardWindowView v = CardWindowOf(s, {{0, 0, 1, 1}, 5, 2}, DefaultPlayerColours());
  EXPECT_EQ(v.heading, "pc II exchanges this set : ");
  EXPECT_EQ(v.footer, "pc II gets 5 armies.");
  // Player 2 takes colour 1, but the index is not simply the player number less one: player 10
  // takes colour 14 in the last case.
  EXPECT_EQ(v.colour, DefaultPlayerColours()[1]);
}

TEST(CardWindow, PlayerThreeWritesInOliveWhateverHisColour) {
  GameState s;
  PlayerColourSet colours = DefaultPlayerColours();
  colours[2] = Rgb(10, 20, 30);
  EXPECT_EQ(CardWindowOf(s, {{2, 0, 0, 0}, 5, 3}, colours).colour, Rgb(128, 128, 0));
}

TEST(TradeView, OnlyTheRowsThatShowASet) {
  // One cavalry and two wild cards. Unlike the set window above, the row for 10 armies does draw
  // the single cavalry.
  const TradeView two = TradeViewOf(GenerateTradeOptions(0, 0, 1, 2));
  ASSERT_EQ(two.rows.size(), 2u);
  EXPECT_EQ(two.rows[0], (TradeRow{{C, W, W}, " = 10 armies"}));
  EXPECT_EQ(two.rows[1], (TradeRow{{C, W}, " = 5 armies"}));
  // One card of each kind without a wild card makes no pair, so no row is offered.
  EXPECT_TRUE(TradeViewOf(GenerateTradeOptions(1, 1, 1, 0)).rows.empty());
  // A row that reads as worth nothing ends the list.
  TradeOptions odd{"2a = 5 armies", "2i = 0 armies", "2c = 5 armies"};
  EXPECT_EQ(TradeViewOf(odd).rows.size(), 1u);
}

struct CardsCommands : ::testing::Test {
  TestGame g;
  void SetUp() override {
    g.Board(3, 1);
    g.state.currentPlayer = 1;
    g.state.players[1].cards = {2, 2, 0, 0};  // three options
    g.state.cardsTradable = YesNo::Yes;
    g.state.commands.cards = true;
  }
};

TEST_F(CardsCommands, TheTradeDialogRemembersTheConfirmedRow) {
  // Rows count from 0, so 2 is the third row, and the empty answer cancels the second opening.
  g.ui.tradeAnswers = {2, std::nullopt};
  OpenTradeDialog(g.game);  // "2i = 5 armies"
  EXPECT_EQ(g.state.players[1].cards, (std::array<std::int32_t, 4>{2, 0, 0, 0}));
  EXPECT_EQ(g.state.cardArmiesLeft, 5);
  ASSERT_EQ(g.ui.tradeViews.size(), 1u);
  EXPECT_EQ(g.ui.tradeViews[0].rows.size(), 3u);

  // Next time row 2 no longer exists: the dialog opens on the first row;
  // a cancel leaves the remembered row alone.
  g.state.players[1].cards = {2, 0, 0, 0};
  g.state.phase = TurnPhase::None;
  OpenTradeDialog(g.game);
  // Two artillery leave a single row, so the remembered 2 can't be preselected. It stays stored
  // and is used again once the hand offers three rows.
  EXPECT_EQ(g.ui.tradeInitials, (std::vector<int>{0, 0}));
  EXPECT_EQ(g.game.dialogs.trade, 2);
  g.state.players[1].cards = {2, 2, 0, 0};
  g.ui.tradeAnswers = {std::nullopt};
  OpenTradeDialog(g.game);
  EXPECT_EQ(g.ui.tradeInitials.back(), 2);
}

TEST_F(CardsCommands, ARowBeyondTheSetsTradesNothing) {
  // The three options are rows 0 to 2, so 3 is the first index past the end. It must not be
  // remembered either.
  g.ui.tradeAnswers = {3};
  OpenTradeDialog(g.game);
  EXPECT_EQ(g.state.players[1].cards, (std::array<std::int32_t, 4>{2, 2, 0, 0}));
  EXPECT_EQ(g.state.phase, TurnPhase::None);
  EXPECT_EQ(g.game.dialogs.trade, 0);
}

TEST_F(CardsCommands, OverviewShowsTheViewersCardsAndEveryOpponent) {
  g.state.players[1].cards = {2, 2, 1, 1};  // six cards, five icons
  g.state.players[2].cards = {1, 0, 0, 0};
  g.state.players[3].cards = {0, 0, 0, 0};
  g.state.playerNames[1] = "Ann";
  g.state.playerNames[2] = "pc II";
  g.state.playerNames[3] = "pc III";
  ShowCardsOverview(g.game, DefaultPlayerColours());
  ASSERT_EQ(g.ui.overviews.size(), 1u);
  const CardsOverview& o = g.ui.overviews[0];
  // The order is cavalry, infantry, artillery, wild, so the cut at five drops the wild card.
  EXPECT_EQ(o.viewerCards, (CardIcons{C, I, I, A, A}));
  ASSERT_EQ(o.opponents.size(), 2u);
  EXPECT_EQ(o.opponents[0], (CardsOverview::Line{2, "pc II : 1 card ", Rgb(255, 64, 64)}));
  EXPECT_EQ(o.opponents[1], (CardsOverview::Line{3, "pc III : 0 cards ", Rgb(128, 128, 0)}));

  // A joiner sees his own hand whoever is on turn; no game shows nothing.
  g.state.ownSeat = 2;
  EXPECT_EQ(CardsOverviewOf(g.state, DefaultPlayerColours()).viewerCards, (CardIcons{A}));
  // Player 0 on turn means no game, and this outranks the seat that is still set.
  g.state.currentPlayer = 0;
  const CardsOverview none = CardsOverviewOf(g.state, DefaultPlayerColours());
  EXPECT_TRUE(none.viewerCards.empty());
  EXPECT_TRUE(none.opponents.empty());
}

TEST(CardsOverview, WorldTwoListsAllTenPlayers) {
  GameState s;
  s.playerCount = 10;
  s.currentPlayer = 4;
  const CardsOverview o = CardsOverviewOf(s, DefaultPlayerColours());
  ASSERT_EQ(o.opponents.size(), 9u);
  EXPECT_EQ(o.opponents.back().player, 10);
  EXPECT_EQ(o.opponents.back().colour, DefaultPlayerColours()[14]);
}

}  // namespace
}  // namespace korvane
