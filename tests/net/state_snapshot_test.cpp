/*
 * Pins down the fixed-width text that carries a host's game to a joiner. BuildSnapshot puts each
 * value at a set offset and ends with one name per player, so the names alone make the length
 * vary. ApplySnapshot reads such text back and checks it against the map the text itself
 * describes; it then either loads it, or names the refused field and leaves the state as it was.
 * The offsets below are written as plain numbers, so a change of layout has to be made here too.
 */
#include "net/state_snapshot.h"

#include <gtest/gtest.h>

#include <string>

#include "aggregate/game.h"
#include "maps/map_selection.h"

namespace korvane {
namespace {

namespace L = snapshot_layout;

// A World game of three as a host would have it after some turns, with a
// value in every field the snapshot carries.
Game DealtGame(int players = 3) {
  Game g;
  GameState& s = g.state;
  s.playerCount = players;
  s.humanCount = 1;
  s.currentPlayer = 2;
  // Owners go round the players and armies run from 1 to 7, so neighbouring territories differ and
  // a shifted field shows.
  for (int t = 1; t <= 42; ++t) s.territories[t] = {1 + (t % players), 1 + t % 7};
  for (int p = 1; p <= players; ++p) {
    PlayerSlot& ps = s.players[p];
    ps.territoryCountOwned = 14;
    ps.armyCount = 30 + p;
    ps.continentBonus = p;
    ps.losses = 100 * p;
    ps.capitalTerritory = p + 10;
    ps.continentOwned[p] = 1;
    s.turnsTaken[p] = 7 + p;
    s.playerNames[p] = "Player " + std::to_string(p);
  }
  // Hand and pile must fit together, since a load is refused when a kind has more cards than the
  // full pile had: 2 infantry in hand go with 12 in the pile, 14 in all.
  s.players[1].Cards(CardKind::Infantry) = 2;
  s.players[3].Cards(CardKind::Wild) = 1;
  s.Deck(CardKind::Infantry) = 12;
  s.Deck(CardKind::Wild) = 1;
  s.attackMode = AttackMode::OneForOne;
  s.hiddenTerritories = true;
  s.capitalCities = true;
  s.setupRound = 4;
  return g;
}

LanPresentation SomePresentation() {
  LanPresentation p;
  p.drawMarked = true;
  p.subjectTerritory = 17;
  p.exchange = {{1, 1, 0, 1}, 8, 2};
  p.shownArmies = 6;
  p.shownOwner = 3;
  p.shownHighlight = true;
  p.continentNumber = 5;
  return p;
}

std::string Field(const std::string& snap, std::size_t at, std::size_t width) {
  return snap.substr(at, width);
}

TEST(StateSnapshot, LengthFollowsThePlayerCount) {
  // 464 characters come before the names and each name takes 20: 464 + 3 * 20 = 524 and 464 + 5 *
  // 20 = 564. The part before the names has room for five players even in a game of three.
  EXPECT_EQ(BuildSnapshot(DealtGame(3).state, {}).size(), 524u);
  EXPECT_EQ(BuildSnapshot(DealtGame(5).state, {}).size(), 564u);
}

TEST(StateSnapshot, FieldsSitAtTheirOffsets) {
  Game g = DealtGame(5);
  GameState& s = g.state;
  s.territories[1] = {5, 1234};
  s.territories[48] = {4, 7};
  s.players[5].armyCount = 54321;
  s.players[5].losses = 654321;
  s.players[5].capitalTerritory = 46;
  s.players[5].Cards(CardKind::Artillery) = 3;
  s.turnsTaken[5] = 4321;
  s.playerNames[1] = "Anna";
  s.playerNames[5] = "A name longer than twenty";
  const std::string snap = BuildSnapshot(s, SomePresentation());

  EXPECT_EQ(Field(snap, 0, 1), "2");
  EXPECT_EQ(Field(snap, 1, 5), "12345");
  // Offset 1 + 2 * 5, with four characters for armies and one for the owner: 1 + 3 % 7 = 4 armies,
  // owner 1 + 3 % 5 = 4.
  EXPECT_EQ(Field(snap, 11, 5), "   44");  // territory 3
  EXPECT_EQ(Field(snap, 236, 5), "   74");
  // Player 1 begins at 241, player 5 at 369.
  EXPECT_EQ(Field(snap, 241, 32),
            " 14   31  1"
            "0200"
            "10000000"
            "   100"
            " 11");
  // A block is 32 characters, so this one starts at 241 + 4 * 32. It holds 3 for territories, 5
  // for armies, 3 for the continent bonus, 4 card counts, 8 continent flags, 6 for losses and 3
  // for the capital. Full-width values touch, so only the offset separates them.
  EXPECT_EQ(Field(snap, 369, 32),
            " 1454321  5"
            "3000"
            "00001000"
            "654321"
            " 46");
  EXPECT_EQ(Field(snap, 401, 8), "141214 1");
  EXPECT_EQ(Field(snap, 409, 4), " 1 5");
  EXPECT_EQ(Field(snap, 413, 20), "   8   9  10  114321");
  EXPECT_EQ(Field(snap, 433, 4), "j111");
  EXPECT_EQ(Field(snap, 437, 7), " 17   4");
  EXPECT_EQ(Field(snap, 444, 12), " 1 1 0 1 8 2");
  EXPECT_EQ(Field(snap, 456, 8), "   63 51");
  EXPECT_EQ(Field(snap, 464, 20), "Anna                ");
  EXPECT_EQ(Field(snap, 544, 20), "A name longer than t");
}

// World ends at territory 42, so 43 to 48 go out with no armies and owner 0. Left out, they would
// move the fields behind them.
TEST(StateSnapshot, WorldGameSendsTheTerritoriesItLacksAsEmpty) {
  const std::string snap = BuildSnapshot(DealtGame().state, {});
  EXPECT_EQ(Field(snap, 1 + 5 * 42, 30), "   00   00   00   00   00   00");
}

// A value too wide becomes the nearest one that fits, since one extra character would shift what
// follows. So 12345 armies go out as 9999, and -12345 as -999 because the sign takes one of the
// four places.
TEST(StateSnapshot, ValuesTooWideForTheirFieldAreCapped) {
  Game g = DealtGame();
  GameState& s = g.state;
  s.territories[1].armies = 12345;
  s.players[1].armyCount = 123456;
  s.players[1].losses = 1234567;
  s.turnsTaken[1] = 10000;
  s.currentPlayer = 10;
  s.territories[2].armies = -12345;  // a fault elsewhere must not move fields either
  s.players[2].continentBonus = -7;  // fits as it is
  const std::string snap = BuildSnapshot(s, {});
  ASSERT_EQ(snap.size(), 524u);
  EXPECT_EQ(Field(snap, 0, 5), "99999");
  EXPECT_EQ(Field(snap, 244, 5), "99999");
  EXPECT_EQ(Field(snap, 264, 6), "999999");
  EXPECT_EQ(Field(snap, 413, 4), "9999");
  EXPECT_EQ(Field(snap, 6, 4), "-999");
  EXPECT_EQ(Field(snap, 273 + 8, 3), " -7");
  EXPECT_EQ(Field(snap, 433, 1), "j");  // nothing after them moved
}

// Everything a state holds that can be compared, for "untouched" checks.
struct Observed {
  // The text covers the carried fields, the members below some that it lacks. Another field that
  // loading changes without its being in the text must be added here and in Observe, or a
  // half-done load could go unseen.
  std::string snapshot;
  Table<TerritoryState, kMaxTerritories> display;
  Table<std::string, kMaxPlayers> names;
  std::int32_t margin;
  std::int32_t ownSeat;
  LanPresentation shown;
  bool operator==(const Observed&) const = default;
};

Observed Observe(const GameState& s, const LanPresentation& shown) {
  return {BuildSnapshot(s, shown), s.displayTable, s.playerNames,
          s.computerAttackMargin,  s.ownSeat,      shown};
}

TEST(StateSnapshot, EveryCarriedFieldSurvivesTheTrip) {
  const Game host = DealtGame(4);
  const LanPresentation sent = SomePresentation();
  const std::string snap = BuildSnapshot(host.state, sent);

  Game joiner;
  joiner.state.ownSeat = 3;
  joiner.state.players[2].stats.battles = 77;  // not carried: stays
  joiner.state.playerNames[5] = "kept";
  LanPresentation received;
  ASSERT_TRUE(ApplySnapshot(joiner.state, received, snap).loaded);

  const GameState& h = host.state;
  const GameState& j = joiner.state;
  EXPECT_EQ(BuildSnapshot(j, received), snap);
  EXPECT_EQ(received, sent);
  EXPECT_EQ(DecodeSnapshot(snap), DecodeSnapshot(BuildSnapshot(j, received)));
  for (int t = 1; t <= L::kTerritories; ++t) EXPECT_EQ(j.territories[t], h.territories[t]) << t;
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(j.players[p].cards, h.players[p].cards);
    EXPECT_EQ(j.players[p].continentOwned, h.players[p].continentOwned);
    EXPECT_EQ(j.players[p].capitalTerritory, h.players[p].capitalTerritory);
    EXPECT_EQ(j.turnsTaken[p], h.turnsTaken[p]);
    EXPECT_EQ(j.playerNames[p], h.playerNames[p]);
  }
  EXPECT_EQ(j.cardDeck, h.cardDeck);
  EXPECT_EQ(j.setupRound, 4);
  EXPECT_EQ(j.attackMode, AttackMode::OneForOne);
  EXPECT_TRUE(j.hiddenTerritories);
  EXPECT_TRUE(j.capitalCities);
  EXPECT_EQ(j.displayTable, j.territories);
  // Not sent but set on loading, from the attack mode: 3 for 1-for-1, 2 for Dice-like.
  EXPECT_EQ(j.computerAttackMargin, 3);
  EXPECT_EQ(j.players[2].stats.battles, 77);
  EXPECT_EQ(j.playerNames[5], "kept");
  EXPECT_EQ(j.ownSeat, 3);
}

TEST(StateSnapshot, DecodingRulesOnCraftedText) {
  std::string snap = BuildSnapshot(DealtGame().state, {});
  snap.replace(1, 5, "   x1");  // territory 1 armies: spaces, then a non-digit
  snap[433] = 'J';              // only a lower-case j is the 1-for-1 system
  snap[434] = 'x';              // a flag is set unless it is "0"
  snap[435] = '0';
  snap.replace(464, 20, "  Bob  the  Bold    ");

  Game g;
  g.state.computerAttackMargin = 3;
  LanPresentation shown;
  ASSERT_TRUE(ApplySnapshot(g.state, shown, snap).loaded);
  // The armies read as 0, while the owner digit behind them still counts.
  EXPECT_EQ(g.state.territories[1], (TerritoryState{1, 0}));
  EXPECT_EQ(g.state.attackMode, AttackMode::DiceLike);
  EXPECT_EQ(g.state.computerAttackMargin, 2);
  EXPECT_TRUE(g.state.hiddenTerritories);
  EXPECT_FALSE(g.state.capitalCities);
  // Trailing spaces are padding and go; leading and inner ones belong to the name.
  EXPECT_EQ(g.state.playerNames[1], "  Bob  the  Bold");
}

TEST(StateSnapshot, ShortSnapshotLoadsZerosWhereItEnds) {
  const std::string full = BuildSnapshot(DealtGame().state, SomePresentation());
  Game g;
  g.state.playerNames[2] = "old";
  LanPresentation shown = SomePresentation();
  // Cut inside the ExchangeRecord's Wild count: what follows reads as 0,
  // unset or empty.
  ASSERT_TRUE(ApplySnapshot(g.state, shown, full.substr(0, 451)).loaded);
  EXPECT_EQ(g.state.setupRound, 4);
  // The Wild count sits at 450 and 451, and the cut leaves just its leading space, which reads as
  // 0.
  EXPECT_EQ(shown.exchange.cards, (std::array<std::int32_t, 4>{1, 1, 0, 0}));
  EXPECT_EQ(shown.exchange.player, 0);
  EXPECT_EQ(shown.shownArmies, 0);
  EXPECT_FALSE(shown.shownHighlight);
  EXPECT_EQ(g.state.playerNames[2], "");

  // Without the player count nothing can be in range.
  EXPECT_FALSE(ApplySnapshot(g.state, shown, full.substr(0, 411)).loaded);
  EXPECT_FALSE(ApplySnapshot(g.state, shown, "").loaded);
}

TEST(StateSnapshot, EuropeIsToldByTerritory44) {
  Game g = DealtGame();
  EXPECT_EQ(SnapshotMap(DecodeSnapshot(BuildSnapshot(g.state, {}))), MapId::World);
  SelectMap(g, MapId::Europe);  // also fills the card pile again
  // With the pile full again, cards still in a hand would be more than it had, and the load would
  // be refused.
  for (int p = 1; p <= 3; ++p) g.state.players[p].cards = {};
  g.state.playerCount = 3;
  g.state.humanCount = 1;
  g.state.currentPlayer = 1;
  for (int t = 1; t <= 46; ++t) g.state.territories[t] = {1 + t % 3, 2};
  // Territory 46 exists in Europe but lies beyond World's 42, so it passes only when the
  // snapshot's own map is used for the check.
  g.state.players[1].capitalTerritory = 46;
  const std::string snap = BuildSnapshot(g.state, {});
  EXPECT_EQ(SnapshotMap(DecodeSnapshot(snap)), MapId::Europe);

  Game joiner;  // still on World: the snapshot is judged by its own map
  LanPresentation shown;
  EXPECT_EQ(ApplySnapshot(joiner.state, shown, snap).refusedField, "");
  EXPECT_EQ(joiner.state.territories[46].owner, 2);
}

// One spoiled field: the text is written over the snapshot at the given offset, and field is the
// name the refusal must give.
struct Damage {
  const char* what;
  std::size_t at;
  const char* text;
  const char* field;
};

void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.what;
}

class RefusedSnapshot : public ::testing::TestWithParam<Damage> {};

TEST_P(RefusedSnapshot, LeavesTheStateUntouched) {
  const Damage& d = GetParam();
  std::string snap = BuildSnapshot(DealtGame().state, SomePresentation());
  // As many characters are replaced as are written, so nothing behind them moves and just this
  // field is wrong.
  snap.replace(d.at, std::char_traits<char>::length(d.text), d.text);

  Game g = DealtGame(5);
  g.state.territories[1] = {9, 4};  // differs from the snapshot everywhere it can
  // The snapshot is 1-for-1 and would set 3, so a margin changed before the refusal would show.
  g.state.computerAttackMargin = 2;
  LanPresentation shown;
  const Observed before = Observe(g.state, shown);
  const SnapshotLoad load = ApplySnapshot(g.state, shown, snap);
  EXPECT_FALSE(load.loaded);
  EXPECT_EQ(load.refusedField, d.field);
  EXPECT_EQ(Observe(g.state, shown), before);
}

// The offsets point into a World game of three: 1 + 5 * 42 + 4 is the owner digit of territory 43,
// and 241 + n lies n characters into player 1's block. The card case puts one card in a hand while
// all 14 of its kind are still in the pile, which makes 15.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RefusedSnapshot,
    ::testing::Values(Damage{"two players", 411, " 2", "playerCount"},
                      Damage{"six players", 411, " 6", "playerCount"},
                      Damage{"two humans", 409, " 2", "humanCount"},
                      Damage{"no current player", 0, "0", "currentPlayer"},
                      Damage{"current player beyond the players", 0, "4", "currentPlayer"},
                      Damage{"owner beyond the players", 5, "4", "territory owner"},
                      Damage{"negative armies", 1, "  -1", "territory armies"},
                      Damage{"owner off the World map", 1 + 5 * 42 + 4, "1", "territory owner"},
                      Damage{"capital off the map", 241 + 29, " 43", "capitalTerritory"},
                      Damage{"more cards than the pile had", 241 + 11, "1", "card count"},
                      Damage{"continent flag not 0 or 1", 241 + 15, "2", "continentOwned"},
                      Damage{"negative losses", 241 + 23, "    -5", "losses"},
                      Damage{"subject territory off the map", 437, " 50", "SubjectTerritory"},
                      Damage{"exchange by no player", 454, " 9", "ExchangeRecord"},
                      Damage{"shown owner beyond the players", 460, "7", "shown owner"},
                      Damage{"continent beyond the maps", 461, "12", "continent number"}));

}  // namespace
}  // namespace korvane
