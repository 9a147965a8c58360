// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/net_message.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/net/lan_texts.h"
#include "core/net/state_snapshot.h"

namespace korvane {
namespace {

// Seat 3's name is 25 bytes long, five more than a name field holds, so messages built from this
// game also show the cut at 20. The player count is not set here: the roster builder gets its
// numbers as arguments.
Game LobbyOfThree() {
  Game g;
  g.state.playerNames[1] = "Host";
  g.state.playerNames[2] = "Bea";
  g.state.playerNames[3] = "A name longer than twenty";
  return g;
}

// A dealt game of three that a receiver accepts.
Game PlayingGame() {
  Game g = LobbyOfThree();
  GameState& s = g.state;
  s.playerCount = 3;
  s.currentPlayer = 1;
  // Owner 1 + t % 3 deals the 42 territories out evenly, 14 each: territory 1 goes to player 2,
  // territory 3 to player 1. The next loop counts with the same formula, because a receiver
  // compares territoryCountOwned with the board and refuses a mismatch.
  for (int t = 1; t <= 42; ++t) s.territories[t] = {1 + t % 3, 2};
  for (int t = 1; t <= 42; ++t) ++s.players[1 + t % 3].territoryCountOwned;
  return g;
}

TEST(NetMessage, ShapeOfEveryCode) {
  EXPECT_EQ(ShapeOf(9999), PayloadShape::None);
  EXPECT_EQ(ShapeOf(1000), PayloadShape::Name);
  EXPECT_EQ(ShapeOf(1001), PayloadShape::Roster);
  for (int code = 1002; code <= 1028; ++code) EXPECT_EQ(ShapeOf(code), PayloadShape::Snapshot);
  // Listed one by one because this block has gaps: 2006, between two snapshot codes, is Unknown
  // below.
  for (int code : {2004, 2005, 2007, 2011}) EXPECT_EQ(ShapeOf(code), PayloadShape::Snapshot);
  for (int code : {0, 999, 1029, 2000, 2006, 9998}) EXPECT_EQ(ShapeOf(code), PayloadShape::Unknown);
}

// Four characters are used up whatever they hold, and the number is read from their front up to
// the first non-digit. So "10x5" gives 10 with an empty payload: the "x5" is dropped, not handed
// on.
TEST(NetMessage, CodeIsTheLeadingFourCharacters) {
  const struct {
    const char* text;
    std::int32_t code;
    const char* payload;
  } cases[] = {
      {"10051 2", 1005, "1 2"},
      {"9999", 9999, ""},
      {"  12rest", 12, "rest"},  // read as a number, then ignored as unknown
      {"10x5", 10, ""},
      {"100", 100, ""},
      {"", 0, ""},  // what a closed connection reads as
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseMessage(c.text), (NetMessage{c.code, c.payload})) << c.text;
  }
}

// A hello name has no padding, unlike a roster's. The second name is exactly 20 characters and
// passes whole; the third has 21 and loses its last letter. ReadHelloName applies the limit again,
// so a longer payload is cut on arrival too.
TEST(NetMessage, HelloCarriesTheNameUnfilled) {
  EXPECT_EQ(BuildHelloMessage("Anna"), "1000Anna");
  EXPECT_EQ(BuildHelloMessage("Twentyone characters"), "1000Twentyone characters");
  EXPECT_EQ(BuildHelloMessage("Twenty-one characters"), "1000Twenty-one character");
  const NetMessage m = ParseMessage(BuildHelloMessage("Anna"));
  EXPECT_EQ(m.code, 1000);
  EXPECT_EQ(ReadHelloName(m.payload), "Anna");
  EXPECT_EQ(ReadHelloName(std::string(500, 'x')), std::string(20, 'x'));
  EXPECT_EQ(BuildProbeMessage(), "9999");
}

// Names are UTF-8 and their fields count bytes: a cut falls between
// characters, never inside one.
TEST(NetMessage, NamesAreCutBetweenCharacters) {
  const std::string nineteen = "Joinerabcdefghijklm";
  const std::string accented = nineteen + "\xC3\xA9";  // ends in e acute: 21 bytes
  EXPECT_EQ(BuildHelloMessage(accented), "1000" + nineteen);
  EXPECT_EQ(ReadHelloName(accented + "more"), nineteen);

  Game g = LobbyOfThree();
  g.state.playerNames[2] = accented;
  // Twenty bytes would end between the two bytes of the accented letter, so the whole letter goes
  // and 19 remain. The padding that fills the field up again is taken off by the reader.
  const std::optional<Roster> r =
      ReadRoster(ParseMessage(BuildRosterMessage(g.state, 3, 2)).payload);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->names[2], nineteen);
  EXPECT_EQ(r->names[3], "A name longer than t");

  // A snapshot writes as many names as playerCount says, so the count must reach seat 2 before its
  // name can travel.
  g.state.playerCount = 3;
  EXPECT_EQ(DecodeSnapshot(BuildSnapshot(g, {})).playerNames[2], nineteen);
}

// Name fields follow one another without separators, so each must be padded to its full 20 bytes
// or the names after it would shift.
TEST(Roster, ToSlotTwoOfThree) {
  const std::string m = BuildRosterMessage(LobbyOfThree().state, 3, 3);
  EXPECT_EQ(m,
            "10013"
            "3"
            "Host                "
            "Bea                 "
            "A name longer than t");
}

TEST(Roster, JoinerTakesTheSeatItIsGiven) {
  Game joiner;
  joiner.state.ownSeat = 2;
  joiner.state.playerCount = 2;
  const NetMessage m = ParseMessage(BuildRosterMessage(LobbyOfThree().state, 3, 3));
  ASSERT_EQ(m.code, 1001);
  const std::optional<Roster> r = ReadRoster(m.payload);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->count, 3);
  ApplyRoster(joiner.state, *r);
  EXPECT_EQ(joiner.state.ownSeat, 3);
  EXPECT_EQ(joiner.state.playerCount, 3);
  EXPECT_EQ(joiner.state.playerNames[2], "Bea");
  EXPECT_EQ(joiner.state.playerNames[3], "A name longer than t");
  // Seat 4 lies beyond the roster's count of three, so its default name stays.
  EXPECT_EQ(joiner.state.playerNames[4], "pc IV");

  // A smaller roster never lowers the player count.
  joiner.state.playerCount = 4;
  // The text ends inside the first name field, yet the roster is accepted, and seat 2 loses "Bea"
  // instead of keeping it.
  ApplyRoster(joiner.state, *ReadRoster("22Host"));
  EXPECT_EQ(joiner.state.playerCount, 4);
  EXPECT_EQ(joiner.state.playerNames[2], "");  // missing names read as empty
}

// Both leading digits are needed, and 1 and 6 are refused in either place. A letter or a space
// there is refused as well, not read as 0.
TEST(Roster, SeatOrCountOutOfRangeIsRefused) {
  for (const char* payload :
       {"", "3", "12Host", "62Host", "31Host", "36Host", "x3Host", "3 Host"}) {
    EXPECT_FALSE(ReadRoster(payload)) << payload;
  }
}

TEST(SnapshotMessages, CodeThenSnapshot) {
  const Game g = PlayingGame();
  const std::string m = BuildStateMessage(MsgCode::GameStart, g, {});
  // Four characters of code and the 524 of a three-player snapshot. The fifth character, "1", is
  // already the snapshot's current player.
  EXPECT_EQ(m.size(), 528u);
  EXPECT_EQ(m.substr(0, 5), "10021");
  EXPECT_EQ(m.substr(4), BuildSnapshot(g, {}));
}

TEST(SnapshotMessages, NamedPlayerTravelsAsCurrentPlayerOnly) {
  const Game g = PlayingGame();
  for (MsgCode code : {MsgCode::ComputerPlacementShown, MsgCode::ComputerPlacementEnded,
                       MsgCode::CurrentPlayerShown, MsgCode::OtherJoinerQuit}) {
    // Player 3 replaces the snapshot's first character and nothing else; the game itself still has
    // player 1 to move.
    const std::string m = BuildPlayerMessage(code, g, {}, 3);
    EXPECT_EQ(m.substr(4, 1), "3");
    EXPECT_EQ(m.substr(5), BuildSnapshot(g, {}).substr(1));
  }
  EXPECT_EQ(g.state.currentPlayer, 1);
}

TEST(SnapshotMessages, SubjectAndShownFieldsAreSetBeforeBuilding) {
  const Game g = PlayingGame();
  MessageSubject shown;
  std::string m = BuildTerritoryMessage(MsgCode::JoinerTerritoryChanged, g, shown, 12, true);
  EXPECT_EQ(m.substr(0, 4), "1006");
  EXPECT_EQ(m.substr(4 + 436, 4), "1 12");

  m = BuildReplayTerritoryMessage(g, shown, 7, {2, 15}, true);
  EXPECT_EQ(m.substr(0, 4), "1017");
  EXPECT_EQ(m.substr(4 + 437, 3), "  7");
  // Armies come before the owner in the text, four characters and then one, although the
  // TerritoryState {2, 15} names the owner first.
  EXPECT_EQ(m.substr(4 + 456, 5), "  152");
  EXPECT_EQ(m.substr(4 + 463, 1), "1");

  m = BuildContinentMessage(MsgCode::ContinentUnmarked, g, shown, 6);
  EXPECT_EQ(m.substr(4 + 461, 2), " 6");
  EXPECT_EQ(shown.subjectTerritory, 7);  // kept for the next message

  MessageSubject received;
  Game joiner;
  // The builders write into the shown subject and send all of it, so the receiver also gets
  // territory 7 and its 15 armies, left over from the replay message.
  ASSERT_TRUE(ApplySnapshot(joiner, received, ParseMessage(m).payload).loaded);
  EXPECT_EQ(received, shown);
}

TEST(LanTexts, SendErrorsNameTheCodeAndTheSlot) {
  EXPECT_EQ(SendErrorText(9999), "socket send ERROR 9999");
  EXPECT_EQ(SendErrorText(1011), "socket send ERROR 1011");
  const struct {
    std::int32_t code;
    int slot;
    HostSend kind;
    const char* text;
  } cases[] = {
      {1002, 1, HostSend::Own, "socket send ERROR 1002"},
      {1007, 3, HostSend::Own, "socket send ERROR 1007 3"},
      {1003, 1, HostSend::RelayOrAck, "socket send ERROR 1003 1"},
      {2005, 1, HostSend::RelayOrAck, "socket send ERROR 2005 1"},
      {1023, 4, HostSend::RelayOrAck, "socket send ERROR 1023 4"},
  };
  // An acknowledged or relayed message names its slot even when that is slot 1.
  for (const auto& c : cases) EXPECT_EQ(HostSendErrorText(c.code, c.slot, c.kind), c.text);
  EXPECT_STREQ(ReceiveErrorText(), "socket receive ERROR");
}

}  // namespace
}  // namespace korvane
