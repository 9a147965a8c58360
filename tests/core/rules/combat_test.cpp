// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/rules/combat.h"
#include "core/rules/continents.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Computer player 2 attacks from World territory 1 (Alaska) into 2 (NW
// Territory), held by player 3; everything else belongs to player 3.
struct Attack : ::testing::Test {
  TestGame g;
  // Not googletest's SetUp, so it does not run by itself: each test calls it. Loops call it again
  // for each case and then compare losses and battles with that one attack, so the counters have
  // to start afresh here.
  void Setup(AttackMode mode, int sourceArmies, int defenders) {
    g.Board(3, 3, {{1, {2, sourceArmies}}, {2, {3, defenders}}});
    g.state.attackMode = mode;
    g.state.currentPlayer = 2;
  }
};

TEST_F(Attack, OneForOne) {
  const struct {
    int sent, defenders;
    int sourceAfter, targetAfter, owner, attackerLosses, defenderLosses;
  } cases[] = {
      // Equal forces favour the defender: he keeps 1, the attacker keeps 1 of
      // those he sent.
      {5, 5, 6 - 5 + 1, 1, 3, 5, 4},
      // The larger force loses as many as the smaller has.
      {6, 5, 7 - 5 - 1, 1, 2, 5, 5},
      {3, 7, 10 - 3, 4, 3, 3, 3},
      {9, 1, 10 - 1 - 1, 1, 2, 1, 1},
  };
  for (const auto& c : cases) {
    // The armies at the start have to match the first number in the sourceAfter sums: 6 when 5 are
    // sent, 7 when 6 are sent, 10 otherwise. With 6 against 5, 5 are lost and 1 moves in, which
    // leaves 7 - 5 - 1 = 1.
    Setup(AttackMode::OneForOne, c.sent == 6 ? 7 : (c.sent == 5 ? 6 : 10), c.defenders);
    // Yes means that this turn's card has already been earned, which keeps the card draw out of
    // the test.
    YesNo card = YesNo::Yes;
    ResolveAttack(g.game, 1, c.sent, 2, card);
    SCOPED_TRACE(testing::Message() << c.sent << " against " << c.defenders);
    EXPECT_EQ(g.state.territories[1].armies, c.sourceAfter);
    EXPECT_EQ(g.state.territories[2].armies, c.targetAfter);
    EXPECT_EQ(g.state.territories[2].owner, c.owner);
    EXPECT_EQ(g.state.players[2].losses, c.attackerLosses);
    EXPECT_EQ(g.state.players[3].losses, c.defenderLosses);
    EXPECT_EQ(g.state.players[2].stats.battles, 1);
    EXPECT_EQ(g.state.players[3].stats.battles, 1);
    EXPECT_EQ(g.state.players[2].stats.armiesSentToAttack, c.sent);
    EXPECT_TRUE(g.state.attackedThisTurn);
  }
}

TEST_F(Attack, ConquestMovesCountsAndArmyTotals) {
  Setup(AttackMode::OneForOne, 7, 5);
  const int aBefore = g.state.players[2].armyCount, dBefore = g.state.players[3].armyCount;
  YesNo card = YesNo::Yes;
  ResolveAttack(g.game, 1, 6, 2, card);
  EXPECT_EQ(g.state.players[2].territoryCountOwned, 2);
  EXPECT_EQ(g.state.players[3].territoryCountOwned, 40);
  // Six armies leave the source and one ends up on the conquered territory, a net loss of 5.
  EXPECT_EQ(g.state.players[2].armyCount, aBefore + 1 - 6);
  EXPECT_EQ(g.state.players[3].armyCount, dBefore - 5);
  EXPECT_EQ(g.state.players[2].stats.battlesWon, 1);
  EXPECT_EQ(g.state.players[3].stats.battlesLost, 1);
  // A computer's attack is recorded, not drawn.
  EXPECT_TRUE(g.ui.drawn.empty());
  // The drawn table keeps the old owner and armies until the queued entries are played out.
  EXPECT_EQ(g.state.displayTable[2], (TerritoryState{3, 5}));
  g.PlayOut();
  EXPECT_EQ(g.state.displayTable[2], (TerritoryState{2, 1}));
}

TEST_F(Attack, DiceOneArmySentIsOneToss) {
  for (int toss : {0, 1}) {
    Setup(AttackMode::DiceLike, 2, 1);
    // One scripted toss; the script being empty afterwards shows that it was used.
    g.random.script = {toss};
    YesNo card = YesNo::Yes;
    ResolveAttack(g.game, 1, 1, 2, card);
    EXPECT_TRUE(g.random.script.empty());
    // The source keeps 1 army whether the other was lost or moved in, and the target holds 1 both
    // times, so the owner and the losses tell the outcomes apart.
    EXPECT_EQ(g.state.territories[1].armies, 1);
    EXPECT_EQ(g.state.territories[2].armies, 1);
    if (toss == 0) {  // even: the attacker loses
      EXPECT_EQ(g.state.territories[2].owner, 3);
      EXPECT_EQ(g.state.players[2].losses, 1);
    } else {
      EXPECT_EQ(g.state.territories[2].owner, 2);
      EXPECT_EQ(g.state.players[3].losses, 1);
    }
  }
}

TEST_F(Attack, DiceRunsUntilOneSideIsGone) {
  // The winner depends on the seed, so the checks below hold for either outcome instead of naming
  // one.
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    Setup(AttackMode::DiceLike, 9, 6);
    g.random.Seed(seed);
    YesNo card = YesNo::Yes;
    ResolveAttack(g.game, 1, 8, 2, card);
    const TerritoryState& s = g.state.territories[1];
    const TerritoryState& t = g.state.territories[2];
    if (t.owner == 2) {
      // The conqueror leaves one army on the target; the other survivors stay with the source.
      EXPECT_EQ(t.armies, 1);
      EXPECT_GE(s.armies, 1);
    } else {
      EXPECT_EQ(s.armies, 1);  // all 8 sent were lost
      EXPECT_GE(t.armies, 1);
    }
    // Every army lost is counted once.
    EXPECT_EQ(g.state.players[2].losses + g.state.players[3].losses,
              (9 + 6) - (s.armies + t.armies));
  }
}

TEST_F(Attack, ContinentBonusFollowsGainsAndBreaks) {
  // Player 2 holds South America but for 13; player 3 holds Australia whole.
  g.Board(3, 3, {{10, {2, 5}}, {11, {2, 9}}, {12, {2, 1}}, {13, {3, 1}}, {38, {2, 9}}});
  g.state.attackMode = AttackMode::OneForOne;
  g.state.currentPlayer = 2;
  // The bonuses of the four continents player 3 holds whole; the last, 1, is the one he loses with
  // territory 39 below.
  ASSERT_EQ(g.state.players[3].continentBonus, 5 + 3 + 5 + 1);
  YesNo card = YesNo::Yes;
  // Territory 13 is the last one missing, so taking it completes continent 2, worth 2 armies.
  ResolveAttack(g.game, 11, 8, 13, card);
  EXPECT_EQ(g.state.players[2].continentOwned[2], 1);
  EXPECT_EQ(g.state.players[2].continentBonus, 2);
  EXPECT_EQ(g.state.players[2].stats.continentsGained, 1);
  // Taking 39 breaks continent 6 for player 3 without completing one for player 2, whose bonus
  // stays at 2.
  ResolveAttack(g.game, 38, 8, 39, card);
  EXPECT_EQ(g.state.players[3].continentOwned[6], 0);
  EXPECT_EQ(g.state.players[3].continentBonus, 5 + 3 + 5);
  EXPECT_EQ(g.state.players[2].stats.continentsBroken, 1);
  EXPECT_EQ(g.state.players[2].continentBonus, 2);
  // The gain is shown to the watchers.
  int highlights = 0;
  for (const QueuedAction& e : g.game.actions.entries) {
    // The kind is checked first, so Continent() is read from highlight entries alone; each match
    // adds 1.
    highlights += e.kind == static_cast<int>(ActionKind::HighlightContinent) && e.Continent() == 2;
  }
  EXPECT_EQ(highlights, 1);
}

// A score book that keeps nothing but the calls it gets, so that a test can see how often a win
// was reported and for whom.
struct RecordingScores : ScoreBook {
  int wins = 0, reloads = 0, winner = 0;
  void RecordWin(const GameState&, int w) override {
    ++wins;
    winner = w;
  }
  void Reload() override { ++reloads; }
};

TEST_F(Attack, TakingTheCapitalTakesTheBoardAndEndsTheGame) {
  RecordingScores scores;
  // Has to be in place before the attack, as the win is reported from within ResolveAttack.
  g.game.scores = &scores;
  Setup(AttackMode::OneForOne, 20, 15);
  g.state.capitalCities = true;
  // The capital is the very territory under attack, so 19 against 15 takes it and ends the game in
  // one battle.
  g.state.players[3].capitalTerritory = 2;
  g.state.players[3].cards = {1, 1, 0, 0};
  g.state.playerNames[2] = "pc II";
  YesNo card = YesNo::No;
  ResolveAttack(g.game, 1, 19, 2, card);
  // One territory was fought for, but the 41 of player 3 all change hands, and his cards and
  // capital are cleared.
  EXPECT_EQ(g.state.players[2].territoryCountOwned, 42);
  for (int t = 1; t <= 42; ++t) EXPECT_EQ(g.state.territories[t].owner, 2);
  EXPECT_EQ(g.state.players[3].territoryCountOwned, 0);
  EXPECT_EQ(g.state.players[3].cards, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(g.state.players[3].capitalTerritory, 0);
  EXPECT_TRUE(g.state.gameWon);
  EXPECT_EQ(scores.wins, 1);
  EXPECT_EQ(scores.winner, 2);
  EXPECT_EQ(card, YesNo::No);  // the game ended: no card is drawn
  int wonTexts = 0;
  bool endBeforeTexts = false;
  for (const QueuedAction& e : g.game.actions.entries) {
    // Looked at before this entry's own text is counted: the end of the game has to be queued
    // ahead of the first winning text.
    if (e.kind == static_cast<int>(ActionKind::EndOfGame)) endBeforeTexts = wonTexts == 0;
    wonTexts += e.text == "pc II has won the game ! , 15 losses. ";
  }
  EXPECT_EQ(wonTexts, 3);
  EXPECT_TRUE(endBeforeTexts);
}

TEST_F(Attack, CardOncePerTurnAndTheTexts) {
  Setup(AttackMode::OneForOne, 9, 1);
  g.state.territories[3] = {3, 1};
  g.state.territories[1].armies = 9;
  YesNo card = YesNo::No;
  ResolveAttack(g.game, 1, 2, 2, card);
  EXPECT_EQ(card, YesNo::Yes);
  const PlayerSlot& p2 = g.state.players[2];
  // The kind drawn is random, so the sum over the four kinds is checked.
  EXPECT_EQ(p2.cards[0] + p2.cards[1] + p2.cards[2] + p2.cards[3], 1);
  EXPECT_EQ(g.game.actions.entries.back().text, "pc II  has earned a card.");
  g.state.territories[4] = {3, 1};
  ResolveAttack(g.game, 2, 0, 4, card);  // no second card this turn
  EXPECT_EQ(p2.cards[0] + p2.cards[1] + p2.cards[2] + p2.cards[3], 1);
}

TEST(CardDraw, ProportionalAndNeverAnEmptyKind) {
  TestGame g;
  g.random.Seed(7);
  int drawn[4] = {};
  for (int i = 0; i < 4400; ++i) {
    // Filled again before each draw, so the odds stay at 14, 0, 14 and 2 in 30. Over 4400 draws
    // that is about 2053 of the first kind and 293 of the last.
    g.state.cardDeck = {14, 0, 14, 2};
    const std::optional<CardKind> k = DrawCard(g.game, 2);
    ASSERT_TRUE(k);
    ++drawn[static_cast<int>(*k)];
  }
  EXPECT_EQ(drawn[1], 0);
  EXPECT_NEAR(drawn[0], 4400 * 14 / 30, 150);
  EXPECT_NEAR(drawn[3], 4400 * 2 / 30, 60);

  g.state.cardDeck = {0, 0, 0, 0};
  EXPECT_FALSE(DrawCard(g.game, 2));
}

TEST(CardDraw, AnEmptyPileEarnsNothing) {
  TestGame g;
  g.Board(3, 3, {{1, {2, 9}}, {2, {3, 1}}});
  g.state.attackMode = AttackMode::OneForOne;
  // The conquest goes through as usual, but with no card to draw the flag stays No and no text
  // about earning one is queued.
  g.state.cardDeck = {0, 0, 0, 0};
  YesNo card = YesNo::No;
  ResolveAttack(g.game, 1, 3, 2, card);
  EXPECT_EQ(g.state.territories[2].owner, 2);
  EXPECT_EQ(card, YesNo::No);
  for (const QueuedAction& e : g.game.actions.entries) {
    EXPECT_EQ(e.text.find("earned"), std::string::npos);
  }
}

}  // namespace
}  // namespace korvane
