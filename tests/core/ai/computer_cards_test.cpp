// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/computer_cards.h"

#include <gtest/gtest.h>

#include "core/ai/card_value.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using Hand = std::array<std::int32_t, kCardKinds>;

// The columns of a hand are Artillery, Infantry, Cavalry and wild. With the flag true, CardValue
// gives what a trade brings and fills in the cards to hand in; with false it gives an estimate,
// which is higher in two cases, 20 against 15.
TEST(ComputerCardRule, ValuesAndHandIns) {
  const struct {
    Hand hand;
    int traded;
    int estimated;
    Hand handIn;
  } cases[] = {
      {{3, 2, 0, 0}, 15, 20, {3, 2, 0, 0}},  // a group of three counts 15 when traded
      {{2, 2, 1, 0}, 10, 10, {2, 2, 0, 0}},  // the single Cavalry stays in hand
      {{0, 0, 1, 1}, 5, 5, {0, 0, 1, 1}},    // a lone wild takes a single card along
      {{2, 0, 0, 1}, 10, 10, {2, 0, 0, 1}},
      {{2, 2, 2, 0}, 25, 25, {2, 2, 2, 0}},
      {{4, 0, 0, 1}, 20, 20, {4, 0, 0, 1}},
      {{2, 2, 0, 1}, 15, 20, {2, 2, 0, 1}},  // five with one wild and a pair
      {{2, 0, 0, 2}, 15, 15, {2, 0, 0, 2}},  // two wilds keep the full value
      {{1, 1, 1, 0}, 0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so a hand worth nothing is compared with zeros and not with the cards
    // of the case before.
    Hand in{};
    EXPECT_EQ(CardValue(c.hand, true, &in), c.traded);
    EXPECT_EQ(in, c.handIn);
    EXPECT_EQ(CardValue(c.hand, false), c.estimated);
  }
}

// Two wilds alone count nothing, as a wild needs a card of another kind beside it.
TEST(ComputerCardRule, PotentialNeedsAPairOrAWildWithAnotherCard) {
  EXPECT_EQ(CardPotentialOf({2, 0, 0, 0}), 5);
  EXPECT_EQ(CardPotentialOf({1, 0, 0, 1}), 5);
  EXPECT_EQ(CardPotentialOf({1, 1, 1, 0}), 0);
  EXPECT_EQ(CardPotentialOf({0, 0, 0, 2}), 0);
  EXPECT_EQ(CardPotentialOf({0, 0, 0, 1}), 0);
}

class StartTurnCardsTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    t.Board(3, 2, {{1, {3, 1}}});
    t.state.currentPlayer = 2;
    // Set by hand, since this fixture does not go through LayBoard and its recount of the
    // continents.
    t.state.players[2].continentBonus = 4;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& e : t.game.actions.entries) {
      if (e.kind == static_cast<int>(ActionKind::StatusText)) texts.push_back(e.text);
    }
    return texts;
  }
};

TEST_F(StartTurnCardsTest, FiveCardsAreTradedAtOnceAndShownInTheCardWindow) {
  t.state.players[2].cards = {3, 1, 0, 1};
  StartTurnCards(t.game);
  const ComputerTurnState& cs = t.game.computer;
  // The bonus of 4 plus 15 for three Artillery and the wild. The single Infantry stays in hand,
  // too little for any further potential.
  EXPECT_EQ(cs.armiesToPlace, 4 + 15);
  EXPECT_EQ(cs.cardPotential, 0);
  EXPECT_EQ(t.state.players[2].cards, (Hand{0, 1, 0, 0}));
  // The cards handed in go back to the deck: three Artillery and one wild.
  EXPECT_EQ(t.state.cardDeck, (Hand{14 + 3, 14, 14, 2 + 1}));
  EXPECT_EQ(t.state.cardMarker, 177);
  // The announcement of the continent armies gives way to the card window.
  EXPECT_TRUE(Texts().empty());
  const auto& q = t.game.actions.entries;
  ASSERT_EQ(q.size(), 5u);
  EXPECT_EQ(q[0].kind, static_cast<int>(ActionKind::OpenCardWindow));
  // Arguments 1 to 4 are the cards handed in, not the whole hand, and argument 5 is the armies
  // they bring.
  EXPECT_EQ((std::array{q[0].args[1], q[0].args[2], q[0].args[3], q[0].args[4], q[0].args[5],
                        q[0].args[6]}),
            (std::array{3, 0, 0, 1, 15, 2}));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(q[static_cast<std::size_t>(i)].kind, 12);
  EXPECT_EQ(q[4].kind, static_cast<int>(ActionKind::CloseCardWindow));
}

TEST_F(StartTurnCardsTest, SingleWildTradeShowsTheLoneCards) {
  t.state.players[2].cards = {1, 0, 1, 1};
  StartTurnCards(t.game);
  EXPECT_EQ(t.game.computer.cardPotential, 5);
  ASSERT_EQ(Texts(), std::vector<std::string>{"pc II places 4 armies based on continents."});
  // Emptied so that the card window opened by TradeCards is entry 0.
  t.game.actions.Clear();
  EXPECT_EQ(TradeCards(t.game), 5);
  const auto& open = t.game.actions.entries.at(0);
  // The window shows the Cavalry too, although only the Artillery and the wild leave the hand.
  EXPECT_EQ((std::array{open.args[1], open.args[2], open.args[3], open.args[4]}),
            (std::array{1, 0, 1, 1}));
  EXPECT_EQ(t.state.players[2].cards, (Hand{0, 0, 1, 0}));
}

TEST_F(StartTurnCardsTest, ACardEarnedBeforeALateTradeStaysInHand) {
  t.state.players[2].cards = {2, 0, 0, 0};
  t.state.players[2].continentBonus = 1;
  StartTurnCards(t.game);
  ASSERT_EQ(Texts(), std::vector<std::string>{"pc II places 1 army based on continents."});
  t.state.players[2].cards = {3, 0, 0, 0};  // the conquest's card came in since
  // The trade still hands in the pair that StartTurnCards saw, for 5 armies; with the continent
  // bonus of 1 that makes 6 to place.
  EXPECT_EQ(TradeCards(t.game), 5);
  EXPECT_EQ(t.state.players[2].cards, (Hand{1, 0, 0, 0}));
  EXPECT_EQ(t.game.computer.armiesToPlace, 6);
}

}  // namespace
}  // namespace korvane
