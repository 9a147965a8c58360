// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/state_snapshot.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/maps/map_selection.h"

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
  // With three players territory 3 gets owner 1 and 4 armies; with five it gets owner 4 and 4
  // armies, which the offset test reads as "   44".
  for (int t = 1; t <= 42; ++t) s.territories[t] = {1 + (t % players), 1 + t % 7};
  for (int p = 1; p <= players; ++p) {
    PlayerSlot& ps = s.players[p];
    // The count of 14 is right for three players only, and the bonuses and continent flags below
    // do not follow from the board. This game is fit for building and decoding snapshots, but a
    // receiver would refuse it; use KeptGame where a snapshot has to load.
    ps.territoryCountOwned = 14;
    ps.armyCount = 30 + p;
    ps.continentBonus = p;
    ps.losses = 100 * p;
    ps.capitalTerritory = p + 10;
    ps.continentOwned[p] = 1;
    s.turnsTaken[p] = 7 + p;
    s.playerNames[p] = "Player " + std::to_string(p);
  }
  // Cards in hand and in the pile must not add up to more than the full pile. Two Infantry here
  // and 12 left below make 14, and the Wild cards make 2.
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

// The same game with each player's counters following from the board, as a
// receiver takes it. The owners alternate, so nobody holds a continent.
Game KeptGame(int players = 3) {
  Game g = DealtGame(players);
  GameState& s = g.state;
  for (int p = 1; p <= players; ++p) {
    s.players[p].territoryCountOwned = 0;
    s.players[p].continentOwned.Fill(0);
    s.players[p].continentBonus = 0;
  }
  // Counting from the board gives correct totals even when the deal is uneven: with four players,
  // players 1 and 4 own 10 territories and players 2 and 3 own 11.
  for (int t = 1; t <= 42; ++t) ++s.players[s.territories[t].owner].territoryCountOwned;
  g.exchange = {{1, 1, 0, 1}, 8, 2};
  return g;
}

// The numbers all differ, so two fields swapped while writing or reading would show up in a
// comparison.
MessageSubject SomePresentation() {
  MessageSubject p;
  p.drawMarked = true;
  p.subjectTerritory = 17;
  p.shownArmies = 6;
  p.shownOwner = 3;
  p.shownHighlight = true;
  p.continentNumber = 5;
  return p;
}

std::string Field(const std::string& snap, std::size_t at, std::size_t width) {
  return snap.substr(at, width);
}

// A snapshot has 464 characters of fixed fields and one 20-byte name for each player: 464 + 60 =
// 524 and 464 + 100 = 564. The blocks of all five seats are written even in a game of three.
TEST(StateSnapshot, LengthFollowsThePlayerCount) {
  EXPECT_EQ(BuildSnapshot(DealtGame(3), {}).size(), 524u);
  EXPECT_EQ(BuildSnapshot(DealtGame(5), {}).size(), 564u);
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
  g.exchange = {{1, 1, 0, 1}, 8, 2};
  const std::string snap = BuildSnapshot(g, SomePresentation());

  EXPECT_EQ(Field(snap, 0, 1), "2");
  // Territory t starts at 1 + 5 * (t - 1), four characters of armies and then one of owner, so
  // 1234 armies of player 5 read "12345". Territory 48 therefore starts at 236.
  EXPECT_EQ(Field(snap, 1, 5), "12345");
  EXPECT_EQ(Field(snap, 11, 5), "   44");  // territory 3
  EXPECT_EQ(Field(snap, 236, 5), "   74");
  // Player 1 begins at 241, player 5 at 369.
  EXPECT_EQ(Field(snap, 241, 32),
            " 14   31  1"
            "0200"
            "10000000"
            "   100"
            " 11");
  // Player blocks are 32 characters wide, so player 5 starts at 241 + 4 * 32 = 369. Nothing
  // separates the fields: 14 territories and 54321 armies run together as " 1454321", and only the
  // widths tell them apart.
  EXPECT_EQ(Field(snap, 369, 32),
            " 1454321  5"
            "3000"
            "00001000"
            "654321"
            " 46");
  EXPECT_EQ(Field(snap, 401, 8), "141214 1");
  EXPECT_EQ(Field(snap, 409, 4), " 1 5");
  // Five turn counters, each four wide: 8 to 11 for players 1 to 4 from the 7 + p of DealtGame,
  // then the 4321 set above.
  EXPECT_EQ(Field(snap, 413, 20), "   8   9  10  114321");
  EXPECT_EQ(Field(snap, 433, 4), "j111");
  // The subject territory takes three characters and the set-up round the next four.
  EXPECT_EQ(Field(snap, 437, 7), " 17   4");
  EXPECT_EQ(Field(snap, 444, 12), " 1 1 0 1 8 2");
  // Six armies in four characters, owner 3, continent 5 in two characters and the highlight flag.
  EXPECT_EQ(Field(snap, 456, 8), "   63 51");
  EXPECT_EQ(Field(snap, 464, 20), "Anna                ");
  EXPECT_EQ(Field(snap, 544, 20), "A name longer than t");
}

TEST(StateSnapshot, WorldGameSendsTheTerritoriesItLacksAsEmpty) {
  const std::string snap = BuildSnapshot(DealtGame(), {});
  // Territory 43 starts at 1 + 5 * 42 = 211; the 30 characters cover territories 43 to 48, each
  // with no armies and owner 0.
  EXPECT_EQ(Field(snap, 1 + 5 * 42, 30), "   00   00   00   00   00   00");
}

TEST(StateSnapshot, ValuesTooWideForTheirFieldKeepTheWidthAndArriveWhole) {
  Game g = KeptGame();
  GameState& s = g.state;
  s.territories[1].armies = 12345;
  s.players[2].armyCount = 123456;
  s.players[1].losses = 1234567;
  s.turnsTaken[1] = 10000;
  const std::string snap = BuildSnapshot(g, {});
  ASSERT_EQ(snap.size(), 524u);
  // 12345 is 2345 past the decimal end: 0, 36, 41 in base 64.
  EXPECT_EQ(Field(snap, 1, 5), "#0af2");
  EXPECT_EQ(Field(snap, 241 + 32 + 3, 1), "#");
  EXPECT_EQ(Field(snap, 264, 1), "#");
  // 10000 is the first value past four decimal digits, so its distance from the decimal end is
  // zero and all three digits are 0.
  EXPECT_EQ(Field(snap, 413, 4), "#000");
  EXPECT_EQ(Field(snap, 433, 1), "j");  // nothing after them moved

  const DecodedSnapshot d = DecodeSnapshot(snap);
  EXPECT_EQ(d.territories[1].armies, 12345);
  EXPECT_EQ(d.players[2].armyCount, 123456);
  EXPECT_EQ(d.players[1].losses, 1234567);
  EXPECT_EQ(d.turnsTaken[1], 10000);
  Game joiner;
  MessageSubject shown;
  ASSERT_TRUE(ApplySnapshot(joiner, shown, snap).loaded);
  EXPECT_EQ(joiner.state.territories[1].armies, 12345);
}

TEST(StateSnapshot, ValuesBeyondEveryFormAreCappedInTheirWidth) {
  Game g = DealtGame();
  GameState& s = g.state;
  s.territories[1].armies = 2'000'000;
  s.currentPlayer = 10;
  s.territories[2].armies = -12345;  // a fault elsewhere must not move fields either
  s.players[2].continentBonus = -7;  // fits as it is
  const std::string snap = BuildSnapshot(g, {});
  ASSERT_EQ(snap.size(), 524u);
  // A field of one character has no room for the "#" form, so player 10 is capped at 9.
  EXPECT_EQ(Field(snap, 0, 1), "9");
  // Three base-64 digits after the "#" reach 262143 past 10000, so 2,000,000 armies arrive as
  // 272143.
  EXPECT_EQ(DecodeSnapshot(snap).territories[1].armies, 10000 + 64 * 64 * 64 - 1);
  EXPECT_EQ(Field(snap, 6, 4), "-999");
  EXPECT_EQ(Field(snap, 273 + 8, 3), " -7");
  EXPECT_EQ(Field(snap, 433, 1), "j");

  std::string damaged = snap;
  damaged.replace(1, 4, "#0a~");  // not a base-64 digit
  // A broken "#" number decodes to -1, not 0, and the check refuses negative armies.
  EXPECT_EQ(DecodeSnapshot(damaged).territories[1].armies, -1);

  // A card count is one character, capped at 9 when written: a '#' there
  // must not read as 10, which no snapshot of that state would say again.
  std::string card = snap;
  card.replace(241 + 11, 1, "#");
  EXPECT_EQ(DecodeSnapshot(card).players[1].cards[0], 0);
}

// Everything a state holds that can be compared, for "untouched" checks.
struct Observed {
  // The snapshot text covers the carried fields. The rest are values it leaves out or shortens:
  // the display table, the names of seats beyond the player count, the attack margin and the
  // joiner's own seat.
  std::string snapshot;
  Table<TerritoryState, kMaxTerritories> display;
  Table<std::string, kMaxPlayers> names;
  std::int32_t margin;
  std::int32_t ownSeat;
  MessageSubject shown;
  bool operator==(const Observed&) const = default;
};

Observed Observe(const Game& g, const MessageSubject& shown) {
  const GameState& s = g.state;
  return {BuildSnapshot(g, shown), s.displayTable, s.playerNames,
          s.computerAttackMargin,  s.ownSeat,      shown};
}

TEST(StateSnapshot, EveryCarriedFieldSurvivesTheTrip) {
  const Game host = KeptGame(4);
  const MessageSubject sent = SomePresentation();
  const std::string snap = BuildSnapshot(host, sent);

  Game joiner;
  joiner.state.ownSeat = 3;
  joiner.state.players[2].stats.battles = 77;  // not carried: stays
  joiner.state.playerNames[5] = "kept";
  MessageSubject received;
  ASSERT_TRUE(ApplySnapshot(joiner, received, snap).loaded);

  const GameState& h = host.state;
  const GameState& j = joiner.state;
  // Building again from the joiner must give the same text, which compares all carried fields at
  // once; the checks below name the one that differs.
  EXPECT_EQ(BuildSnapshot(joiner, received), snap);
  EXPECT_EQ(received, sent);
  EXPECT_EQ(joiner.exchange, host.exchange);
  EXPECT_EQ(DecodeSnapshot(snap), DecodeSnapshot(BuildSnapshot(joiner, received)));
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
  // Loading also refreshes the display table from the new board.
  EXPECT_EQ(j.displayTable, j.territories);
  // The margin is not in the snapshot. It follows from the attack mode: 3 for one-for-one, 2 for
  // dice-like, as the crafted-text test shows.
  EXPECT_EQ(j.computerAttackMargin, 3);
  EXPECT_EQ(j.players[2].stats.battles, 77);
  EXPECT_EQ(j.playerNames[5], "kept");
  EXPECT_EQ(j.ownSeat, 3);
}

TEST(StateSnapshot, DecodingRulesOnCraftedText) {
  std::string snap = BuildSnapshot(KeptGame(), {});
  snap.replace(1, 5, "   x2");  // territory 1 armies: spaces, then a non-digit
  // Armies read as 0 because no digit comes before the x; the owner has its own column and is
  // unaffected. An owned territory without armies would be refused, hence the valid text put back
  // below before loading.
  EXPECT_EQ(DecodeSnapshot(snap).territories[1], (TerritoryState{2, 0}));
  snap.replace(1, 5, "  2 2");  // and back to one the board allows
  snap[433] = 'J';              // only a lower-case j is the 1-for-1 system
  snap[434] = 'x';              // a flag is set unless it is "0"
  snap[435] = '0';
  snap.replace(464, 20, "  Bob  the  Bold    ");

  Game g;
  g.state.computerAttackMargin = 3;
  MessageSubject shown;
  ASSERT_TRUE(ApplySnapshot(g, shown, snap).loaded);
  EXPECT_EQ(g.state.territories[1], (TerritoryState{2, 2}));
  EXPECT_EQ(g.state.attackMode, AttackMode::DiceLike);
  EXPECT_EQ(g.state.computerAttackMargin, 2);
  EXPECT_TRUE(g.state.hiddenTerritories);
  EXPECT_FALSE(g.state.capitalCities);
  // Only the padding at the end is taken off a name; leading and inner spaces belong to it.
  EXPECT_EQ(g.state.playerNames[1], "  Bob  the  Bold");
}

TEST(StateSnapshot, ShortSnapshotLoadsZerosWhereItEnds) {
  const std::string full = BuildSnapshot(KeptGame(), SomePresentation());
  Game g;
  g.state.playerNames[2] = "old";
  MessageSubject shown = SomePresentation();
  // Cut inside the ExchangeRecord's Wild count: what follows reads as 0,
  // unset or empty.
  ASSERT_TRUE(ApplySnapshot(g, shown, full.substr(0, 451)).loaded);
  EXPECT_EQ(g.state.setupRound, 4);
  EXPECT_EQ(g.exchange.cardsGivenUp, (std::array<std::int32_t, 4>{1, 1, 0, 0}));
  EXPECT_EQ(g.exchange.player, 0);
  EXPECT_EQ(shown.shownArmies, 0);
  EXPECT_FALSE(shown.shownHighlight);
  EXPECT_EQ(g.state.playerNames[2], "");

  // Without the player count nothing can be in range.
  EXPECT_FALSE(ApplySnapshot(g, shown, full.substr(0, 411)).loaded);
  EXPECT_FALSE(ApplySnapshot(g, shown, "").loaded);
}

TEST(StateSnapshot, EuropeIsToldByTerritory44) {
  Game g = DealtGame();
  EXPECT_EQ(SnapshotMap(DecodeSnapshot(BuildSnapshot(g, {}))), MapId::World);
  SelectMap(g, MapId::Europe);  // also fills the card pile again
  // Hands left over from DealtGame together with the refilled pile would exceed the number of
  // cards there are.
  for (int p = 1; p <= 3; ++p) g.state.players[p].cards = {};
  g.state.playerCount = 3;
  g.state.humanCount = 1;
  g.state.currentPlayer = 1;
  for (int t = 1; t <= 46; ++t) g.state.territories[t] = {1 + t % 3, 2};
  for (int p = 1; p <= 3; ++p) g.state.players[p] = {};
  for (int t = 1; t <= 46; ++t) ++g.state.players[1 + t % 3].territoryCountOwned;
  // Territory 46 exists on Europe but lies beyond World's 42, so this capital passes only if the
  // limits come from the snapshot's map and not from the joiner's.
  g.state.players[1].capitalTerritory = 46;
  const std::string snap = BuildSnapshot(g, {});
  EXPECT_EQ(SnapshotMap(DecodeSnapshot(snap)), MapId::Europe);

  Game joiner;  // still on World: the snapshot is judged by its own map
  MessageSubject shown;
  EXPECT_EQ(ApplySnapshot(joiner, shown, snap).refusedField, "");
  EXPECT_EQ(joiner.state.territories[46].owner, 2);
}

// One overwrite of a good snapshot: the text goes in at the given offset, and field is the name
// the refusal must report.
struct Damage {
  const char* what;
  std::size_t at;
  const char* text;
  const char* field;
};

// GoogleTest finds this by argument-dependent lookup and shows the description in place of the
// struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.what;
}

// The rules let a player's army count drift below zero (a conquest takes
// the defenders off, nothing adds back what moved); it is a counter, not a
// board fact, and travels as it is.
TEST(StateSnapshot, ANegativeArmyCountTravelsAsItIs) {
  // -9999 is the lowest value that fits the five characters of the army field as plain text.
  for (const std::int32_t count : {-1, -9999}) {
    Game g = KeptGame();
    g.state.players[2].armyCount = count;
    const std::string snap = BuildSnapshot(g, {});
    EXPECT_EQ(CheckSnapshot(DecodeSnapshot(snap)), "") << count;
    Game joiner;
    MessageSubject about;
    ASSERT_TRUE(ApplySnapshot(joiner, about, snap).loaded) << count;
    EXPECT_EQ(joiner.state.players[2].armyCount, count);
  }
}

class RefusedSnapshot : public ::testing::TestWithParam<Damage> {};

TEST_P(RefusedSnapshot, LeavesTheStateUntouched) {
  const Damage& d = GetParam();
  std::string snap = BuildSnapshot(KeptGame(), SomePresentation());
  // The undamaged snapshot has to pass first, otherwise a refusal below would prove nothing about
  // the damage.
  ASSERT_TRUE(CheckSnapshot(DecodeSnapshot(snap)).empty());
  // The replacement covers exactly as many characters as it writes, so the fields after it keep
  // their offsets.
  snap.replace(d.at, std::char_traits<char>::length(d.text), d.text);

  Game g = DealtGame(5);
  g.state.territories[1] = {9, 4};  // differs from the snapshot everywhere it can
  // The snapshot is one-for-one, so a load that got as far as the attack mode would turn this 2
  // into 3 and the comparison would notice.
  g.state.computerAttackMargin = 2;
  MessageSubject shown;
  const Observed before = Observe(g, shown);
  const SnapshotLoad load = ApplySnapshot(g, shown, snap);
  EXPECT_FALSE(load.loaded);
  EXPECT_EQ(load.refusedField, d.field);
  EXPECT_EQ(Observe(g, shown), before);
}

// The offsets refer to KeptGame's three players on World. One Artillery card in player 1's hand
// (241 + 11) is too many because all 14 are still in the pile, and capital 43 is one past the last
// territory. Some damage breaks several rules at once: a player count of 2 also leaves player 3's
// territories without a valid owner, so the expected name fixes which check reports first.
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

// Ranges alone let through a board whose bookkeeping contradicts it; the
// rules trust that bookkeeping (counts of 0 would hang the turn order).
INSTANTIATE_TEST_SUITE_P(
    Inconsistent, RefusedSnapshot,
    ::testing::Values(
        Damage{"owner 1 counted as owning nothing", 241, "  0", "territoryCountOwned"},
        Damage{"an owned territory without armies", 1, "   0", "territory armies"},
        Damage{"a World territory without owner", 5, "0", "territory owner"},
        Damage{"a continent flag the board does not give", 241 + 15, "1", "continentOwned"},
        Damage{"a bonus without a continent", 241 + 8, "  5", "continentBonus"}));

}  // namespace
}  // namespace korvane
