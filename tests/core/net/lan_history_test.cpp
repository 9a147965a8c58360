// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "support/lan_table.h"

namespace korvane {
namespace {

// The host records every turn's end of a LAN game; a joiner's history of an
// earlier game goes when the host's deal arrives.
TEST(LanHistory, TheHostRecordsEveryTurnAndAJoinerDropsAnEarlierGame) {
  LanTable table(2);
  Game& joiner = table.Joiner(2).game;
  joiner.history.Reset(joiner.state, 1);
  joiner.history.RecordTurnEnd(joiner.state, 7, 0, 0);  // of a game before
  ASSERT_EQ(joiner.history.points().size(), 1u);

  table.OpenLobby(MapId::World);
  table.Start(2);
  EXPECT_TRUE(joiner.history.points().empty());
  const GameHistory& host = table.Host().game.history;
  for (int round = 0; round < 20000 && host.points().size() < 12 && !table.AllWon(); ++round) {
    table.PlayRounds(1);
  }
  ASSERT_GE(host.points().size(), 12u);
  for (std::size_t i = 0; i < host.points().size(); ++i) {
    EXPECT_EQ(host.points()[i].turn, static_cast<int>(i) + 1);
  }
  for (const HistoryPoint& point : joiner.history.points()) EXPECT_NE(point.player, 7);
}

// A joiner's game keeps the course of its last LAN game until the host of
// the next deals; from then on it follows that game's turns from the first.
TEST(LanHistory, AJoinerOfALaterGameStartsItsCourseAtThatGamesFirstTurn) {
  GameHistory earlier;
  {
    LanTable first(1);
    first.OpenLobby(MapId::World);
    first.Start(2);
    ASSERT_TRUE(first.PlayUntil([&] { return first.Joiner(2).game.history.points().size() >= 9; }));
    earlier = first.Joiner(2).game.history;
  }
  LanTable table(1);
  Game& joiner = table.Joiner(2).game;
  joiner.history = earlier;
  table.OpenLobby(MapId::Europe);
  EXPECT_EQ(joiner.history.points(), earlier.points()) << "until the deal";
  table.Start(3);
  EXPECT_TRUE(joiner.history.points().empty());
  EXPECT_TRUE(joiner.history.events().empty());
  EXPECT_EQ(joiner.history.playerCount(), 5);
  const GameHistory& host = table.Host().game.history;
  ASSERT_TRUE(table.PlayUntil([&] { return joiner.history.points().size() >= 12; }));
  ASSERT_GE(host.points().size(), joiner.history.points().size());
  for (std::size_t i = 0; i < joiner.history.points().size(); ++i) {
    EXPECT_EQ(joiner.history.points()[i], host.points()[i]) << "turn " << i + 1;
  }
}

// A point as text, its hands left out when `hands` is false.
std::string Describe(const HistoryPoint& p, int players, bool hands) {
  std::string text = "turn " + std::to_string(p.turn) + " round " + std::to_string(p.round) +
                     " player " + std::to_string(p.player) + ":";
  for (int q = 1; q <= players; ++q) {
    const HistoryValues& v = p.players[q];
    text += " [" + std::to_string(v.territories) + " " + std::to_string(v.armies) + " " +
            (hands ? std::to_string(v.cards) : "?") + " " + std::to_string(v.continents) + "]";
  }
  return text;
}

bool AHumanPlays(const HistoryPoint& p, int seats) {
  for (int q = 1; q <= seats; ++q) {
    if (p.players[q].territories > 0) return true;
  }
  return false;
}

struct LanCourse {
  MapId map;
  int joiners;
  int computers;
};

class JoinerCourse : public ::testing::TestWithParam<LanCourse> {};

// Each joiner records the turn ends its own board shows, from that board:
// the host's points, turn for turn, and never one its board has not shown.
// Where they may differ: once every human is out, the host runs the
// computers a whole pass of turns at a time, and a hand changed in a turn
// that the next snapshot has already left behind reaches the joiner with
// no word of what it was in between; that point keeps the hand as last
// known. The board lines stay exact.
TEST_P(JoinerCourse, EveryJoinerRecordsTheHostsPointsAsItsBoardShowsThem) {
  const LanCourse c = GetParam();
  LanTable table(c.joiners);
  table.OpenLobby(c.map);
  table.Start(c.computers);
  const GameHistory& host = table.Host().game.history;
  for (int round = 0; round < 20000 && !table.AllWon(); ++round) {
    table.PlayRounds(1);
    for (int seat = 2; seat <= c.joiners + 1; ++seat) {
      // The winning turn's point waits on the host for the texts after the
      // end; the joiner is told of the end as the host's board shows it.
      if (table.Joiner(seat).game.state.gameWon) continue;
      ASSERT_LE(table.Joiner(seat).game.history.points().size(), host.points().size())
          << "seat " << seat << " round " << round;
    }
  }
  ASSERT_TRUE(table.AllWon());
  const int players = table.Host().game.state.playerCount;
  const int seats = c.joiners + 1;
  ASSERT_GE(host.points().size(), 20u);
  for (int seat = 2; seat <= seats; ++seat) {
    const GameHistory& joiner = table.Joiner(seat).game.history;
    ASSERT_EQ(joiner.points().size(), host.points().size()) << "seat " << seat;
    for (std::size_t i = 0; i < host.points().size(); ++i) {
      const HistoryPoint& want = host.points()[i];
      const bool hands = AHumanPlays(want, seats);
      ASSERT_EQ(Describe(joiner.points()[i], players, hands), Describe(want, players, hands))
          << "seat " << seat;
    }
    EXPECT_EQ(joiner.events(), host.events()) << "seat " << seat;
    EXPECT_EQ(joiner.playerCount(), players);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, JoinerCourse,
                         ::testing::Values(LanCourse{MapId::World, 1, 2},
                                           LanCourse{MapId::Europe, 2, 2},
                                           LanCourse{MapId::World, 2, 0},
                                           LanCourse{MapId::Europe, 1, 3}));

}  // namespace
}  // namespace korvane
