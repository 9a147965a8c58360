// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/rules/cards.h"
#include "core/rules/continents.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "support/test_game.h"

namespace korvane {
namespace {

std::vector<std::string> Texts(const Game& game) {
  std::vector<std::string> texts;
  for (const QueuedAction& e : game.messages.entries) {
    if (e.kind == static_cast<int>(MessageKind::Text)) texts.push_back(e.text);
  }
  return texts;
}

// Player 1 holds the listed World territories, player 2 the rest, 3 armies
// on each.
struct HumanTurn : ::testing::Test {
  TestGame g;
  void Own(std::vector<int> mine) {
    g.Board(3, 2);
    for (int t = 1; t <= 42; ++t) g.state.territories[t].armies = 3;
    for (int t : mine) g.state.territories[t].owner = 1;
    g.Recount(3);
    g.state.currentPlayer = 1;
    g.state.humanTurnStarted = false;
  }
  // North America and South America whole, and two of Africa.
  void SetUp() override { Own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}); }
  // 16 territories, no continent whole: R = 5.
  void NoContinent() { Own({10, 11, 12, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 27, 28}); }
};

TEST_F(HumanTurn, ContinentArmiesComeFirst) {
  StartHumanTurn(g.game);
  EXPECT_EQ(g.state.phase, TurnPhase::ContinentArmies);
  EXPECT_EQ(g.state.continentArmiesLeft, 7);  // North America 5 + South America 2
  EXPECT_EQ(Texts(g.game).back(), "Add 7 armies based on your continents.");
  EXPECT_FALSE(g.state.commands.attack);

  g.ui.AnswerArmies({6, 1});
  OnTerritoryClick(g.game, 1);
  EXPECT_EQ(Texts(g.game).back(), "Add 1 army based on your continents.");
  OnTerritoryClick(g.game, 2);
  EXPECT_EQ(g.state.phase, TurnPhase::None);
  EXPECT_EQ(g.state.territories[1].armies, 9);
  EXPECT_EQ(g.state.players[1].stats.continentArmiesReceived, 7);
  EXPECT_TRUE(g.state.commands.attack);
  EXPECT_TRUE(g.state.commands.add);
  EXPECT_EQ(Texts(g.game).back(), "Press Attack/Add etc.");
}

TEST_F(HumanTurn, FiveCardsMustBeTradedAfterTheContinentArmies) {
  g.state.players[1].cards = {2, 2, 1, 0};
  StartHumanTurn(g.game);
  EXPECT_EQ(g.state.mustTradeCards, 5);
  g.ui.AnswerArmies({7});
  OnTerritoryClick(g.game, 1);
  EXPECT_EQ(Texts(g.game).back(), "You must turn in at least one set of cards.");
  EXPECT_TRUE(g.state.commands.cards);
  EXPECT_FALSE(g.state.commands.attack);
  EXPECT_FALSE(g.state.commands.add);
}

TEST_F(HumanTurn, ZeroAtTheFirstAddPromptLeavesTheTurnOpen) {
  NoContinent();
  StartHumanTurn(g.game);
  g.PlayOut();
  ASSERT_EQ(g.state.phase, TurnPhase::None);
  ASSERT_TRUE(g.state.commands.add);
  OnAddCommand(g.game);
  EXPECT_FALSE(g.state.commands.attack);
  EXPECT_TRUE(g.state.commands.cancel);
  g.ui.AnswerArmies({0});
  OnTerritoryClick(g.game, 10);
  EXPECT_EQ(g.state.phase, TurnPhase::None);
  EXPECT_TRUE(g.state.commands.attack);
  EXPECT_EQ(g.state.players[1].losses, 0);
  EXPECT_EQ(g.state.territoryArmiesLeft, 5);
}

TEST_F(HumanTurn, CancelAfterOnePlacementKeepsTheRestForLater) {
  NoContinent();
  StartHumanTurn(g.game);
  g.PlayOut();
  ASSERT_EQ(g.state.territoryArmiesLeft, 5);
  ASSERT_TRUE(g.state.commands.add);
  OnAddCommand(g.game);
  g.ui.AnswerArmies({1});
  OnTerritoryClick(g.game, 10);
  EXPECT_EQ(g.state.players[1].losses, 1);
  EXPECT_EQ(Texts(g.game).back(), "Add 4 armies based on your territories.");
  OnCancelCommand(g.game);
  EXPECT_FALSE(g.state.commands.attack);
  EXPECT_TRUE(g.state.commands.nextPlayer);
  EXPECT_EQ(g.state.phase, TurnPhase::None);

  OnAddCommand(g.game);
  EXPECT_EQ(Texts(g.game).back(), "Add 4 armies based on your territories.");
  g.ui.AnswerArmies({4});
  OnTerritoryClick(g.game, 11);
  EXPECT_EQ(g.state.players[1].losses, 1);  // one point per turn
  EXPECT_EQ(g.state.players[1].stats.reinforcementTurns, 2);
  EXPECT_FALSE(g.state.commands.add);
  EXPECT_EQ(Texts(g.game).back(), "Press Next, finish your turn.");
  // Reinforcing excludes attacking, and without an attack there is no move.
  EXPECT_FALSE(g.state.commands.attack);
  EXPECT_FALSE(g.state.commands.move);
  EXPECT_EQ(g.state.moveArmiesLeft, 0);
}

TEST_F(HumanTurn, WithoutContinentsTheTurnGoesStraightToTheCommands) {
  NoContinent();
  StartHumanTurn(g.game);
  EXPECT_EQ(Texts(g.game),
            (std::vector<std::string>{"Player One is next.", "press Attack/Add etc."}));
  g.PlayOut();
  const CommandState& c = g.state.commands;
  EXPECT_EQ(g.state.phase, TurnPhase::None);
  EXPECT_TRUE(c.attack);
  EXPECT_TRUE(c.add);
  EXPECT_TRUE(c.save);
  EXPECT_FALSE(c.cards);
  EXPECT_FALSE(c.move);
  EXPECT_FALSE(c.nextPlayer);
}

// Five cards and no continent armies: the trade is owed at once, and nothing
// but Cards is offered until it is made; once its armies are placed the turn
// goes on with Attack or Add, without a second trade.
TEST_F(HumanTurn, FiveCardsWithoutContinentArmiesBlockAllButCards) {
  NoContinent();
  g.state.players[1].cards = {2, 2, 1, 0};
  StartHumanTurn(g.game);
  g.PlayOut();
  const CommandState& c = g.state.commands;
  const auto onlyCards = [&] {
    return c.cards && !c.attack && !c.add && !c.move && !c.nextPlayer && !c.cancel && !c.save;
  };
  EXPECT_EQ(g.ui.LastStatus(), "You must turn in at least one set of cards.");
  EXPECT_TRUE(onlyCards());
  OnCardsCommand(g.game, std::nullopt);  // the dialog cancelled
  EXPECT_TRUE(onlyCards());
  EXPECT_EQ(g.state.mustTradeCards, 5);

  OnCardsCommand(g.game, 0);  // "2a + 2i = 10 armies"
  EXPECT_EQ(g.state.cardArmiesLeft, 10);
  EXPECT_FALSE(c.cards);
  g.ui.AnswerArmies({10});
  OnTerritoryClick(g.game, 10);
  EXPECT_EQ(g.state.territories[10].armies, 13);
  EXPECT_EQ(g.state.players[1].stats.cardArmiesReceived, 10);
  EXPECT_TRUE(c.attack);
  EXPECT_TRUE(c.add);
  EXPECT_FALSE(c.cards);
  EXPECT_EQ(g.state.cardsTradable, YesNo::No);
  EXPECT_EQ(Texts(g.game).back(), "Press Attack/Add etc.");
}

// A tradable hand: Cards follows the turn, offered until the first attack or
// the first territory army, back after backing out of either.
TEST_F(HumanTurn, CardsAreOfferedOnlyBeforeTheFirstAttackOrAdd) {
  NoContinent();
  g.state.attackMode = AttackMode::OneForOne;
  g.state.players[1].cards = {2, 0, 0, 0};
  StartHumanTurn(g.game);
  g.PlayOut();
  const CommandState& c = g.state.commands;
  EXPECT_TRUE(c.cards);

  OnAddCommand(g.game);
  EXPECT_FALSE(c.cards);
  g.ui.AnswerArmies({0});
  OnTerritoryClick(g.game, 10);  // backs out
  EXPECT_TRUE(c.cards);

  OnAttackCommand(g.game);
  EXPECT_FALSE(c.cards);
  OnCancelCommand(g.game);
  EXPECT_TRUE(c.cards);

  OnAttackCommand(g.game);
  g.ui.AnswerArmies({2});  // 2 against 3: the attack fails
  OnTerritoryClick(g.game, 10);
  OnTerritoryClick(g.game, 9);
  ASSERT_TRUE(g.state.attackedThisTurn);
  EXPECT_FALSE(c.cards);
  OnCancelCommand(g.game);
  EXPECT_FALSE(c.cards);
  EXPECT_FALSE(c.add);
  EXPECT_TRUE(c.nextPlayer);
}

TEST_F(HumanTurn, CardsAreOfferedOnceTheContinentArmiesArePlaced) {
  g.state.players[1].cards = {0, 1, 0, 1};
  StartHumanTurn(g.game);
  EXPECT_FALSE(g.state.commands.cards);
  g.ui.AnswerArmies({7});
  OnTerritoryClick(g.game, 1);
  EXPECT_TRUE(g.state.commands.cards);
  EXPECT_EQ(g.state.cardsTradable, YesNo::Yes);
}

// A refused click of the first armies says why in the message pane: a beep
// alone is silent on many desktops. Other refusals stay a beep.
TEST_F(HumanTurn, ARefusedFirstArmiesClickSaysWhy) {
  Own({1, 2, 3});
  g.state.phase = TurnPhase::InitialPlacement;
  g.state.initialArmiesLeft = 10;
  g.state.territories[1].armies = 4;
  g.state.players[1].capitalTerritory = 3;
  const struct {
    int territory;
    std::vector<std::string> said;
  } cases[] = {
      {1, {kTerritoryFullRefusal}}, {3, {kCapitalFullRefusal}}, {5, {}},  // not his own
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.territory);
    g.ui.paneMessages.clear();
    const int beeps = g.ui.beeps;
    OnTerritoryClick(g.game, c.territory);
    EXPECT_EQ(g.ui.beeps, beeps + 1);
    EXPECT_EQ(g.ui.paneMessages, c.said);
    EXPECT_EQ(g.state.selectedTerritory, 0);
  }
}

}  // namespace
}  // namespace korvane
