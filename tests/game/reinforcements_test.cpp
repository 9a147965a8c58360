/*
 * Plays a human turn's reinforcements through commands and territory clicks, with the army prompts
 * answered from a list set beforehand. StartHumanTurn gives out continent armies first; once these
 * are placed, Attack and Add open, or Cards alone when the hand must be traded. The tests read the
 * queued messages back, so the last text tells what the player is asked to do next.
 */
#include <gtest/gtest.h>

#include "game/continents.h"
#include "game/reinforcements.h"
#include "support/test_game.h"
#include "turns/human_turn.h"
#include "turns/lifecycle.h"

namespace korvane {
namespace {

std::vector<std::string> Texts(const Game& game) {
  std::vector<std::string> texts;
  for (const QueuedAction& e : game.messages.entries) {
    if (e.kind == static_cast<int>(MessageKind::Text)) texts.push_back(e.text);
  }
  return texts;
}

// A third of the territories, rounded down, but at least 3: 8 would give 2 and is raised to 3,
// while 20 gives 6.
TEST(Reinforcements, TerritoryAmounts) {
  const std::pair<int, int> cases[] = {{2, 3}, {8, 3}, {9, 3}, {11, 3}, {12, 4}, {20, 6}, {42, 14}};
  for (const auto& [owned, armies] : cases) EXPECT_EQ(TerritoryReinforcement(owned), armies);
}

// Player 1 holds the listed World territories, player 2 the rest, 3 armies
// on each.
struct HumanTurn : ::testing::Test {
  TestGame g;
  void Own(std::vector<int> mine) {
    g.Board(3, 2);
    for (int t = 1; t <= 42; ++t) g.state.territories[t].armies = 3;
    for (int t : mine) g.state.territories[t].owner = 1;
    // Counted once the owners are final; any earlier, the counts would still describe the board
    // before the changes above.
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

  // One answer for each click: 6 go to territory 1, which had 3 and so ends with 9, and the last
  // one goes to territory 2.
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
  // The 2 + 2 + 1 cards are noted as the turn starts, but the demand to trade them waits until the
  // 7 armies are down.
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
  StartAddCommand(g.game);
  EXPECT_FALSE(g.state.commands.attack);
  EXPECT_TRUE(g.state.commands.cancel);
  // With 0 nothing is placed, so no loss is charged, the 5 armies stay due and Attack comes back.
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
  StartAddCommand(g.game);
  g.ui.AnswerArmies({1});
  OnTerritoryClick(g.game, 10);
  EXPECT_EQ(g.state.players[1].losses, 1);
  EXPECT_EQ(Texts(g.game).back(), "Add 4 armies based on your territories.");
  // Unlike after a 0, an army is already down: Attack stays closed, and the 4 that are left wait
  // for another Add.
  OnCancelCommand(g.game);
  EXPECT_FALSE(g.state.commands.attack);
  EXPECT_TRUE(g.state.commands.nextPlayer);
  EXPECT_EQ(g.state.phase, TurnPhase::None);

  StartAddCommand(g.game);
  EXPECT_EQ(Texts(g.game).back(), "Add 4 armies based on your territories.");
  g.ui.AnswerArmies({4});
  OnTerritoryClick(g.game, 11);
  EXPECT_EQ(g.state.players[1].losses, 1);  // one point per turn
  // Both Add commands of this turn are counted here.
  EXPECT_EQ(g.state.players[1].stats.reinforcementTurns, 2);
  EXPECT_FALSE(g.state.commands.add);
  EXPECT_EQ(Texts(g.game).back(), "Press Next, finish your turn.");
}

}  // namespace
}  // namespace korvane
