// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/state/game_state.h"

namespace korvane {
namespace {

// Checks how the game state converts to its stored forms and how it answers questions about seats
// and territories. The first tests fix the word order of a player slot and the flags and
// characters for maps, attack modes and speeds, mostly by converting both ways. The others set a
// few fields of a fresh GameState and ask who plays here, whose territories are greyed and which
// are capitals.
TEST(PlayerSlot, WordsInTheirStoredOrder) {
  PlayerSlot p;
  p.continentOwned[1] = 1;
  p.continentOwned[11] = 1;
  p.territoryCountOwned = 12;
  p.armyCount = 13;
  p.continentBonus = 14;
  p.Cards(CardKind::Artillery) = 15;
  p.Cards(CardKind::Wild) = 18;
  p.losses = 19;
  p.stats.battles = 20;
  p.stats.continentsGained = 29;
  p.capitalTerritory = 30;

  const PlayerSlotWords w = ToWords(p);
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[1], 1);
  EXPECT_EQ(w[11], 1);
  // These fields were given their own word index as value, so a word stored in the wrong place
  // shows up at once.
  for (int i : {12, 13, 14, 15, 18, 19, 20, 29, 30}) EXPECT_EQ(w[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(FromWords(w), p);
}

TEST(StoredForms, RoundTrip) {
  for (MapId m : {MapId::World, MapId::Europe, MapId::World2}) {
    EXPECT_EQ(MapFromFlags(ToMapFlags(m)), m);
  }
  // No flag at all still means Europe, while both flags together match no map and give an empty
  // result.
  EXPECT_EQ(MapFromFlags({false, false}), MapId::Europe);
  EXPECT_EQ(MapFromFlags({true, true}), std::nullopt);

  EXPECT_EQ(ToStoredChar(AttackMode::OneForOne), 'j');
  EXPECT_EQ(ToStoredChar(AttackMode::DiceLike), 'n');
  EXPECT_EQ(AttackModeFromChar('j'), AttackMode::OneForOne);
  // Any character other than 'j' tried here reads as DiceLike, not as an error.
  EXPECT_EQ(AttackModeFromChar('x'), AttackMode::DiceLike);

  const struct {
    GameSpeed speed;
    SpeedFlags flags;
  } speeds[] = {
      {GameSpeed::Slow, {false, false, false}},
      {GameSpeed::Fast, {true, false, false}},
      {GameSpeed::VeryFast, {true, true, false}},
      {GameSpeed::Fastest, {true, false, true}},
  };
  // The first flag is set for every speed above Slow; VeryFast and Fastest each add a different
  // second one.
  for (const auto& c : speeds) {
    EXPECT_EQ(ToSpeedFlags(c.speed), c.flags);
    EXPECT_EQ(SpeedOf(c.flags), c.speed);
  }
}

TEST(GameState, PlayerNamesOfComputerSeats) {
  GameState s;
  EXPECT_EQ(s.playerNames[2], "pc II");
  EXPECT_EQ(s.playerNames[8], "pc VIII");
  EXPECT_EQ(s.playerNames[10], "pc X");
}

// Seats 1 to humanCount are human, and ownSeat adds one more: with one human and seat 3, players 1
// and 3 are human but 2 is not. Player 0 must not match an ownSeat of 0.
TEST(GameState, HumanHere) {
  const struct {
    int humanCount, ownSeat, player;
    bool human;
  } cases[] = {
      {1, 0, 1, true}, {1, 0, 2, false}, {2, 0, 2, true},  {2, 0, 3, false},
      {1, 3, 3, true}, {1, 3, 1, true},  {1, 3, 2, false}, {1, 0, 0, false},
  };
  for (const auto& c : cases) {
    GameState s;
    s.humanCount = c.humanCount;
    s.ownSeat = c.ownSeat;
    EXPECT_EQ(IsHumanHere(s, c.player), c.human)
        << "humans " << c.humanCount << " seat " << c.ownSeat << " player " << c.player;
  }
}

// The hiding shows this machine's players openly and greys the others',
// only while it is on and applied, and never before the deal.
TEST(GameState, HiddenHere) {
  // Owner 2 is shown or greyed depending on humanCount alone, and an owner of 0 stays ungreyed
  // even with the hiding applied.
  const struct {
    bool hidden, applied;
    int humanCount, owner;
    bool grey;
  } cases[] = {
      {true, true, 1, 1, false},  {true, true, 1, 2, true},   {true, true, 1, 5, true},
      {true, true, 2, 2, false},  {true, true, 2, 3, true},   {true, true, 1, 0, false},
      {true, false, 1, 3, false}, {false, true, 1, 3, false},
  };
  for (const auto& c : cases) {
    GameState s;
    s.hiddenTerritories = c.hidden;
    s.hidingApplied = c.applied;
    s.humanCount = c.humanCount;
    EXPECT_EQ(IsHiddenHere(s, c.owner), c.grey)
        << "hidden " << c.hidden << " applied " << c.applied << " humans " << c.humanCount
        << " owner " << c.owner;
  }
}

// A capital counts only with the option on and only for a player in the game;
// territory 0 is the mark of "no capital", never a capital itself.
TEST(GameState, Capital) {
  GameState s;
  s.capitalCities = true;
  s.playerCount = 3;
  s.players[1].capitalTerritory = 7;
  s.players[3].capitalTerritory = 12;
  s.players[4].capitalTerritory = 20;  // a seat beyond the players in the game
  EXPECT_TRUE(IsCapital(s, 7));
  EXPECT_TRUE(IsCapital(s, 12));
  EXPECT_FALSE(IsCapital(s, 20));
  EXPECT_FALSE(IsCapital(s, 8));
  // Player 2's capitalTerritory is still 0, so comparing the numbers alone would wrongly match.
  EXPECT_FALSE(IsCapital(s, 0));  // player 2 has none
  // The stored capitals stay in place; switching the option off is enough to make them stop
  // counting.
  s.capitalCities = false;
  EXPECT_FALSE(IsCapital(s, 7));
}

}  // namespace
}  // namespace korvane
