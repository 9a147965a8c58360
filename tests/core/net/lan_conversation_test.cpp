// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/lan_conversation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/net/lan_texts.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "core/turns/timer_tick.h"
#include "support/lan_table.h"

namespace korvane {
namespace {

std::int32_t C(MsgCode code) {
  return static_cast<std::int32_t>(code);
}

int Count(const std::vector<std::int32_t>& codes, MsgCode code) {
  return static_cast<int>(std::count(codes.begin(), codes.end(), C(code)));
}

// Seat `seat` owns nothing any more: its territories go to `heir`, on every
// machine alike.
void KnockOut(LanTable& table, int seat, int heir) {
  for (auto& m : table.machines) {
    GameState& s = m->game.state;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (s.territories[t].owner == seat) s.territories[t].owner = heir;
    }
    for (int p = 1; p <= s.playerCount; ++p) s.players[p].territoryCountOwned = 0;
    for (int t = 1; t <= s.territoryCount; ++t)
      ++s.players[s.territories[t].owner].territoryCountOwned;
    for (int p = 1; p <= s.playerCount; ++p) {
      s.players[p].continentOwned.Fill(0);
      s.players[p].continentBonus = 0;
    }
  }
}

// Plays until the host's own first turn is due and waits for its human.
void ToHostsFirstTurn(LanTable& table) {
  ASSERT_TRUE(table.PlayUntil([&] { return HostTurnStarted(table.Host()); }));
}

TEST(LanLobby, F2WithNobodyJoinedIsRefusedAndTheLobbyStaysOpen) {
  LanTable table(0);
  table.OpenLobby(MapId::World);
  LanMachine& host = table.Host();
  EXPECT_TRUE(host.lan.OnStartKey());
  EXPECT_EQ(host.ui.LastStatus(), lan_text::kNobodyJoined);
  EXPECT_TRUE(host.lan.WaitingForJoiners());
  EXPECT_EQ(host.game.state.setupRound, 0);
}

TEST(LanLobby, HellosSeatTheJoinersAndRostersNameEveryone) {
  LanTable table(2);
  table.OpenLobby(MapId::Europe);
  EXPECT_EQ(table.Host().ui.LastStatus(), lan_text::kPressF2);
  for (int seat = 2; seat <= 3; ++seat) {
    const GameState& s = table.Joiner(seat).game.state;
    EXPECT_EQ(s.ownSeat, seat);
    EXPECT_EQ(s.playerNames[1], "Hanna");
    EXPECT_EQ(s.playerNames[3], "Mira");
  }
  table.Start(1);
  // The start message names player 1 and the first round, so it is taken.
  for (int seat = 2; seat <= 3; ++seat) {
    const GameState& s = table.Joiner(seat).game.state;
    EXPECT_EQ(s.currentMap, MapId::Europe);
    EXPECT_EQ(s.currentPlayer, 1);
    EXPECT_EQ(s.setupRound, 1);
    EXPECT_EQ(s.playerCount, 4);
    EXPECT_EQ(table.Joiner(seat).ui.LastStatus(), "Hanna, initial army placement.");
  }
}

// However a seated joiner's connection ends in the lobby, it goes alone: the
// seats behind it move up one, every joiner still there hears a roster that
// agrees with the host's, and the game starts with them.
enum class LobbyEnd { OwnClose, BadBytes, FailedSend };

class LeavingTheLobby : public ::testing::TestWithParam<LobbyEnd> {};

TEST_P(LeavingTheLobby, GoesAloneAndTheSeatsBehindMoveUp) {
  LanTable table(3);
  table.OpenLobby(MapId::World);
  LanMachine& host = table.Host();
  ASSERT_EQ(host.lan.RegisteredPlayers(), 4);
  LanMachine& mira = table.Joiner(3);
  switch (GetParam()) {
    case LobbyEnd::OwnClose:
      mira.link.Close(1);
      break;
    case LobbyEnd::BadBytes:
      mira.link.Send(1, "12x4garbage that is no message");
      break;
    case LobbyEnd::FailedSend:
      // The link dies without a word; the host learns it when a roster
      // cannot go out, as the next hello makes one.
      table.net.drop = [&](const MemoryNetwork::Event& e) {
        return e.kind == MemoryNetwork::Event::Kind::Closed && e.to == &host.link;
      };
      mira.link.Close(1);
      table.net.DeliverAll();
      table.net.drop = nullptr;
      {
        MemoryNetwork::Machine& late = table.net.AddMachine("seat 9");
        late.Connect(1, "localhost", kLanPort);
        table.net.DeliverAll();
        late.Send(1, *FrameMessage(BuildHelloMessage("Sanna")));
      }
      break;
  }
  table.net.DeliverAll();
  const GameState& h = host.game.state;
  const int seated = GetParam() == LobbyEnd::FailedSend ? 4 : 3;
  EXPECT_EQ(host.lan.RegisteredPlayers(), seated);
  EXPECT_EQ(h.joinerCount, seated - 1);
  EXPECT_EQ(h.playerNames[2], "Jonas");
  EXPECT_EQ(h.playerNames[3], "Pekka");
  EXPECT_EQ(h.playerNames[4], seated == 4 ? "Sanna" : "");
  EXPECT_EQ(h.playerCount, std::max(seated, 3));
  EXPECT_EQ(host.ui.LastStatus(), lan_text::kPressF2);
  EXPECT_TRUE(host.ui.errors.empty());
  for (int machine : {2, 4}) {
    const LanMachine& j = table.Joiner(machine);
    EXPECT_TRUE(j.lan.Connected()) << machine;
    EXPECT_EQ(j.game.state.ownSeat, machine == 2 ? 2 : 3);
    for (int p = 1; p <= seated; ++p) EXPECT_EQ(j.game.state.playerNames[p], h.playerNames[p]);
    if (seated == 3) {
      EXPECT_EQ(j.game.state.playerNames[4], "pc IV");
    }
  }

  table.Start(1);
  EXPECT_EQ(h.playerCount, seated + 1);
  for (int machine : {2, 4}) {
    const GameState& j = table.Joiner(machine).game.state;
    EXPECT_EQ(j.setupRound, 1) << machine;
    EXPECT_EQ(j.playerCount, h.playerCount);
    EXPECT_EQ(BoardOf(table.Joiner(machine).game), BoardOf(host.game));
  }
  EXPECT_EQ(table.Joiner(3).game.state.setupRound, 0);
}

INSTANTIATE_TEST_SUITE_P(AnyWay, LeavingTheLobby,
                         ::testing::Values(LobbyEnd::OwnClose, LobbyEnd::BadBytes,
                                           LobbyEnd::FailedSend));

// Whoever comes back after the lobby emptied takes the first free seat.
TEST(LanLobby, TheLastJoinerLeavingLeavesTheHostAloneAndASeatFree) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  LanMachine& host = table.Host();
  table.Joiner(2).link.Close(1);
  table.net.DeliverAll();
  EXPECT_EQ(host.lan.RegisteredPlayers(), 1);
  EXPECT_EQ(host.game.state.joinerCount, 0);
  EXPECT_EQ(host.game.state.playerNames[2], "");
  EXPECT_EQ(host.ui.LastStatus(), lan_text::kWaitingForJoiners);
  EXPECT_TRUE(host.lan.OnStartKey());
  EXPECT_EQ(host.ui.LastStatus(), lan_text::kNobodyJoined);

  LanMachine& back = table.Joiner(2);
  back.game.state.playerNames[1] = "Jonas";  // the roster had named the host there
  back.lan.StartJoining("localhost");
  for (int tick = 0; tick < 3; ++tick) table.TickAll();
  EXPECT_EQ(host.lan.RegisteredPlayers(), 2);
  EXPECT_EQ(host.game.state.playerNames[2], "Jonas");
  EXPECT_EQ(back.game.state.ownSeat, 2);
  EXPECT_EQ(host.ui.LastStatus(), lan_text::kPressF2);
}

// Connections that say nothing hold every slot; a joiner that comes
// meanwhile waits. Those that close free their slot at once, those that stay
// silent go after a few timer steps, and the waiting joiner is taken in.
TEST(LanLobby, ConnectionsWithoutAHelloCannotKeepAJoinerOut) {
  for (const bool close : {true, false}) {
    LanTable table(1);
    table.OpenMachine(0, MapId::World);
    LanMachine& host = table.Host();
    std::vector<MemoryNetwork::Machine*> strangers;
    for (int i = 0; i < 10; ++i) {
      strangers.push_back(&table.net.AddMachine("seat 9"));
      strangers.back()->Connect(1, "localhost", kLanPort);
    }
    table.net.DeliverAll();
    EXPECT_EQ(host.game.state.joinerCount, kLanSlots);
    table.OpenMachine(1, MapId::World);
    EXPECT_EQ(host.lan.RegisteredPlayers(), 1);
    if (close) {
      for (MemoryNetwork::Machine* m : strangers) m->Close(1);
      table.net.DeliverAll();
    } else {
      for (int tick = 0; tick < 30 && host.lan.RegisteredPlayers() < 2; ++tick) table.TickAll();
    }
    EXPECT_EQ(host.lan.RegisteredPlayers(), 2) << close;
    EXPECT_EQ(table.Joiner(2).game.state.ownSeat, 2);
    EXPECT_EQ(host.ui.LastStatus(), lan_text::kPressF2);
    table.Start(1);
    EXPECT_EQ(table.Joiner(2).game.state.setupRound, 1) << close;
  }
}

// A seated joiner is never timed out, however long the lobby waits.
TEST(LanLobby, ASeatedJoinerStaysThroughALongWait) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  for (int tick = 0; tick < 50; ++tick) table.TickAll();
  EXPECT_EQ(table.Host().lan.RegisteredPlayers(), 3);
  EXPECT_EQ(table.Host().game.state.joinerCount, 2);
}

// Host, the joiner, then the computers' placements replayed on both
// machines, then the host's first turn.
TEST(LanPlacement, OneJoinerAndTwoComputersPlaceInOrder) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.Start(2);
  ToHostsFirstTurn(table);
  std::vector<std::pair<std::int32_t, int>> seen;
  for (const auto& d : table.log) {
    if (d.seat != 2) continue;
    if (d.code == C(MsgCode::GameStart) || d.code == C(MsgCode::PlacementBegins) ||
        d.code == C(MsgCode::PlacementDoneAck) || d.code == C(MsgCode::ComputerPlacementShown) ||
        d.code == C(MsgCode::ComputerPlacementEnded) || d.code == C(MsgCode::HostTurnBegins)) {
      seen.emplace_back(d.code, d.current);
    }
  }
  const std::vector<std::pair<std::int32_t, int>> expected = {
      {1002, 1}, {1004, 2}, {2005, 2}, {1008, 3}, {1009, 3}, {1008, 4}, {1009, 4}, {1010, 1}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(table.Host().game.state.setupRound, 5);
  EXPECT_EQ(table.DifferentFromHost(), std::vector<std::string>{});
}

// Every machine's player list marks the human who places, also on the host
// and on the joiner whose placement begins.
TEST(LanPlacement, ThePlayerListMarksWhoeverPlaces) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ASSERT_TRUE(table.PlayUntil([&] {
    const GameState& s = table.Joiner(3).game.state;
    return s.phase == TurnPhase::InitialPlacement;
  }));
  auto marked = [&](int machineSeat, int seat) {
    const std::vector<int>& marks = table.Joiner(machineSeat).ui.listMarks;
    return std::find(marks.begin(), marks.end(), seat) != marks.end();
  };
  for (int machine = 1; machine <= 3; ++machine) {
    EXPECT_TRUE(marked(machine, 2)) << "machine " << machine;
    if (machine != 2) {
      EXPECT_TRUE(marked(machine, 3)) << "machine " << machine;
    }
  }
}

TEST(LanTurns, AKnockedOutJoinerIsSkipped) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  KnockOut(table, 2, 4);
  table.log.clear();
  EndTurn(table.Host().game);
  table.net.DeliverAll();
  const GameState& s = table.Host().game.state;
  EXPECT_EQ(s.currentPlayer, 3);
  EXPECT_EQ(table.Host().lan.Pending().code, 0);  // not sent before the replay is done
  EXPECT_EQ(s.turnsTaken[2], 0);
  table.PlayUntil([&] { return table.Host().game.actions.Empty(); });
  table.TickAll();
  EXPECT_EQ(Count(table.CodesTo(3), MsgCode::TurnBegins), 1);
  EXPECT_EQ(Count(table.CodesTo(2), MsgCode::TurnBegins), 0);
  EXPECT_EQ(Count(table.CodesTo(2), MsgCode::JoinerTurnBegins), 1);

  // With both joiners out the computer and the host play on.
  KnockOut(table, 3, 4);
  table.humans[2] = {};
  EndTurn(table.Joiner(3).game);  // seat 3's last turn ends
  table.net.DeliverAll();
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_EQ(s.turnsTaken[4], 1);
}

TEST(LanCards, AJoinersTradeShowsOnEveryMachine) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  LanMachine& j2 = table.Joiner(2);
  ASSERT_TRUE(table.PlayUntil([&] {
    const GameState& s = j2.game.state;
    return s.currentPlayer == 2 && s.humanTurnStarted && j2.game.messages.Empty() &&
           s.phase == TurnPhase::None && s.commands.add;
  }));
  GameState& s = j2.game.state;
  s.players[2].cards = {2, 0, 0, 1};  // two artillery and a wild, from the pile
  s.Deck(CardKind::Artillery) -= 2;
  s.Deck(CardKind::Wild) -= 1;
  OnCardsCommand(j2.game, 0);
  table.net.DeliverAll();
  const CardExchange shown = j2.game.exchange;
  EXPECT_EQ(shown.player, 2);
  EXPECT_GT(shown.armiesReceived, 0);
  for (int seat : {1, 3}) {
    const FakeUi& ui = table.machines[static_cast<std::size_t>(seat - 1)]->ui;
    ASSERT_EQ(ui.cardWindows.size(), 1u) << seat;
    EXPECT_EQ(ui.cardWindows[0], shown);
  }
  EXPECT_EQ(Count(table.CodesTo(1), MsgCode::JoinerCardsTraded), 1);
  EXPECT_EQ(Count(table.CodesTo(3), MsgCode::CardsTraded), 1);
  // The window closes by itself after three pauses.
  for (int i = 0; i < 6; ++i) table.TickAll();
  EXPECT_EQ(table.Host().ui.cardWindowCloses, 1);
  EXPECT_EQ(table.Joiner(3).ui.cardWindowCloses, 1);
  EXPECT_EQ(table.DifferentFromHost(), std::vector<std::string>{});
}

TEST(LanQuit, TheHostsQuitEndsEveryJoiner) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  table.Host().lan.OnQuitConfirmed();
  table.net.DeliverAll();
  for (int seat = 2; seat <= 3; ++seat) {
    const LanMachine& j = table.Joiner(seat);
    EXPECT_EQ(j.ui.errors, std::vector<std::string>{lan_text::kHostQuit});
    EXPECT_TRUE(j.ui.quit);
  }
}

TEST(LanQuit, AJoinersQuitEndsTheHostAndIsToldToTheOthers) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  table.Joiner(2).lan.OnQuitConfirmed();
  table.net.DeliverAll();
  const LanMachine& host = table.Host();
  EXPECT_EQ(host.ui.errors, std::vector<std::string>{"Jonas has quit the game, End of Game."});
  EXPECT_EQ(host.ui.gameEnds, host.ui.errors);  // the end's own box
  EXPECT_TRUE(host.ui.quit);
  const LanMachine& other = table.Joiner(3);
  EXPECT_EQ(other.ui.errors, std::vector<std::string>{"Jonas, has quit the game, End of Game."});
  EXPECT_EQ(other.game.state.currentPlayer, 1);  // restored after the name was built
  EXPECT_TRUE(other.ui.quit);
}

TEST(LanQuit, AJoinerBeforeTheStartSendsNothing) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.log.clear();
  table.Joiner(2).lan.OnQuitConfirmed();
  table.net.DeliverAll();
  EXPECT_TRUE(table.CodesTo(1).empty());
  EXPECT_FALSE(table.Host().ui.quit);
}

// Nobody can take a lost player's part: the game ends on every machine at
// once, also on one that waits for its turn and so awaits no answer.
TEST(LanQuit, ALostConnectionEndsTheGameEverywhere) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  table.Joiner(3).link.Close(1);
  table.net.DeliverAll();
  for (int seat = 1; seat <= 2; ++seat) {
    const LanMachine& m = table.Joiner(seat);
    EXPECT_EQ(m.ui.errors, std::vector<std::string>{lan_text::kNetworkErrors}) << "seat " << seat;
    EXPECT_TRUE(m.ui.quit) << "seat " << seat;
    EXPECT_TRUE(m.lan.Ended()) << "seat " << seat;
  }
}

// A game that is over ends quietly when the others close their windows.
TEST(LanQuit, AConnectionClosedAfterTheWinEndsNothing) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  for (auto& m : table.machines) m->game.state.gameWon = true;
  table.Joiner(2).link.Close(1);
  table.net.DeliverAll();
  EXPECT_TRUE(table.Host().ui.errors.empty());
  EXPECT_FALSE(table.Host().ui.quit);
}

// No 2007 arrives: 1007 goes out five times in all, then the game ends.
TEST(LanResends, TheFifthUnansweredHandOverEndsTheGame) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  table.net.drop = [](const MemoryNetwork::Event& e) {
    return e.kind == MemoryNetwork::Event::Kind::Data && e.bytes.substr(4, 4) == "2007";
  };
  table.humans[0] = {};
  EndTurn(table.Host().game);
  int ticks = 0;
  while (!table.Host().lan.Ended() && ticks < 200) {
    table.TickAll();
    ++ticks;
  }
  EXPECT_EQ(Count(table.CodesTo(2), MsgCode::TurnBegins), 5);
  EXPECT_EQ(table.Host().ui.errors, std::vector<std::string>{lan_text::kNetworkErrors});
  EXPECT_TRUE(table.Host().ui.quit);
}

// An acknowledgement clears the wait only when it answers the awaited code
// and comes from where that message went.
TEST(LanResends, AStaleOrMisdirectedAcknowledgementLeavesTheWait) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  table.net.drop = [](const MemoryNetwork::Event& e) {
    return e.kind == MemoryNetwork::Event::Kind::Data && e.bytes.substr(4, 4) == "2007";
  };
  EndTurn(table.Host().game);
  table.PlayUntil([&] { return table.Host().lan.Pending().code != 0; }, 200);
  const PendingAck waiting = table.Host().lan.Pending();
  ASSERT_EQ(waiting.code, 1007);
  const int seat = table.Host().game.state.currentPlayer;
  const int other = seat == 2 ? 3 : 2;
  const Game& j = table.Joiner(seat).game;
  table.InjectAtHost(seat, BuildStateMessage(MsgCode::PlacementBeginsAck, j, {}));
  EXPECT_EQ(table.Host().lan.Pending().code, 1007);
  table.InjectAtHost(other, BuildStateMessage(MsgCode::TurnBeginsAck, j, {}));
  EXPECT_EQ(table.Host().lan.Pending().code, 1007);
  table.InjectAtHost(seat, BuildStateMessage(MsgCode::TurnBeginsAck, j, {}));
  EXPECT_EQ(table.Host().lan.Pending().code, 0);
}

// A resent 1011 is answered again but hands the turn on only once.
TEST(LanRepeats, ASecondTurnDoneIsAnsweredNotActedOn) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  LanMachine& j2 = table.Joiner(2);
  ASSERT_TRUE(table.PlayUntil([&] {
    const GameState& s = j2.game.state;
    return s.currentPlayer == 2 && s.humanTurnStarted && NextPlayerEnabled(j2.game);
  }));
  EndTurn(j2.game);
  const std::string sent = BuildStateMessage(MsgCode::TurnDone, j2.game, {});
  table.net.DeliverAll();
  const GameState& host = table.Host().game.state;
  const auto turns = host.turnsTaken;
  const int current = host.currentPlayer;
  const int acks = Count(table.CodesTo(2), MsgCode::TurnDoneAck);
  ASSERT_EQ(acks, 1);
  table.InjectAtHost(2, sent);
  EXPECT_EQ(Count(table.CodesTo(2), MsgCode::TurnDoneAck), 2);
  EXPECT_EQ(host.turnsTaken, turns);
  EXPECT_EQ(host.currentPlayer, current);
  EXPECT_NE(table.Host().ui.LastStatus(), ReceiveErrorText());
}

// A resent 1004 is answered again but does not restart the placement.
TEST(LanRepeats, ASecondPlacementBeginsDoesNotRestartIt) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.Start(1);
  LanMachine& j2 = table.Joiner(2);
  ASSERT_TRUE(table.PlayUntil([&] {
    return j2.game.state.phase == TurnPhase::InitialPlacement && j2.game.messages.Empty();
  }));
  const std::string resend = BuildStateMessage(MsgCode::PlacementBegins, table.Host().game, {});
  ASSERT_TRUE(table.humans[1].Act(j2.game));  // one placement
  table.net.DeliverAll();
  const int left = j2.game.state.initialArmiesLeft;
  ASSERT_LT(left, 21);
  const auto board = BoardOf(j2.game);
  j2.lan.OnReceived(1, *FrameMessage(resend));
  table.net.DeliverAll();
  EXPECT_EQ(j2.game.state.initialArmiesLeft, left);
  EXPECT_EQ(BoardOf(j2.game), board);
  EXPECT_EQ(Count(table.CodesTo(1), MsgCode::PlacementBeginsAck), 2);
}

// The rules let a player's army count fall below zero (a conquest takes off
// armies it never counted); the game goes on through that joiner's turns and
// everyone else's.
TEST(LanTurns, ANegativeArmyCountEndsNothing) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  for (auto& m : table.machines) m->game.state.players[2].armyCount = -3;
  const int turns = table.Host().game.state.turnsTaken[2];
  ASSERT_TRUE(table.PlayUntil([&] { return table.Host().game.state.turnsTaken[2] >= turns + 3; }));
  for (auto& m : table.machines) EXPECT_TRUE(m->ui.errors.empty()) << m->ui.errors.front();
  EXPECT_EQ(table.DifferentFromHost(), std::vector<std::string>{});
}

// A change from a joiner whose turn it is not changes nothing and is
// reported once.
TEST(LanRoles, AMessageFromTheWrongJoinerIsRefused) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  LanMachine& host = table.Host();
  Game& j3 = table.Joiner(3).game;
  const int t = [&] {
    for (int k = 1; k <= j3.state.territoryCount; ++k) {
      if (j3.state.territories[k].owner == 3) return k;
    }
    return 0;
  }();
  j3.state.territories[t].armies += 5;
  const auto board = BoardOf(host.game);
  const int turns = host.game.state.turnsTaken[1];
  const std::size_t texts = host.ui.statusTexts.size();
  MessageSubject about;
  table.InjectAtHost(3,
                     BuildTerritoryMessage(MsgCode::JoinerTerritoryChanged, j3, about, t, false));
  table.InjectAtHost(3, BuildStateMessage(MsgCode::TurnDone, j3, {}));
  EXPECT_EQ(BoardOf(host.game), board);
  EXPECT_EQ(host.game.state.turnsTaken[1], turns);
  EXPECT_EQ(host.game.state.currentPlayer, 1);
  ASSERT_EQ(host.ui.statusTexts.size(), texts + 1);
  EXPECT_EQ(host.ui.statusTexts.back(),
            "socket receive ERROR 1006 from Mira: a message not expected now");
  EXPECT_EQ(Count(table.CodesTo(3), MsgCode::TurnDoneAck), 0);
}

// Before a hello, a connection may only say hello or be a probe.
TEST(LanRoles, AConnectionThatHasNotSaidHelloMaySendNothingElse) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  MemoryNetwork::Machine& stranger = table.net.AddMachine("seat 9");
  stranger.Connect(1, "localhost", kLanPort);
  table.net.DeliverAll();
  EXPECT_EQ(table.Host().game.state.joinerCount, 2);
  stranger.Send(1, *FrameMessage(BuildStateMessage(MsgCode::TurnDone, table.Host().game, {})));
  table.net.DeliverAll();
  EXPECT_EQ(table.Host().ui.LastStatus(),
            "socket receive ERROR 1011 from connection 2: a message not expected now");
  stranger.Send(1, *FrameMessage(BuildProbeMessage()));
  table.net.DeliverAll();
  EXPECT_EQ(table.Host().game.state.joinerCount, 1);
  EXPECT_EQ(table.Host().lan.RegisteredPlayers(), 2);
}

// The host's own picks are drawn highlighted on the joiners' boards too:
// the territory message carries the mark its subject has.
TEST(LanMirroring, TheHostsPicksArriveHighlighted) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.Start(1);
  ToHostsFirstTurn(table);
  int marked = 0;
  const auto check = table.net.delivered;
  table.net.delivered = [&](const MemoryNetwork::Event& e) {
    check(e);
    if (e.kind != MemoryNetwork::Event::Kind::Data || e.bytes.size() < kLengthFieldWidth) return;
    const NetMessage m = ParseMessage(std::string_view(e.bytes).substr(kLengthFieldWidth));
    if (m.code == C(MsgCode::TerritoryChanged) && DecodeSnapshot(m.payload).subject.drawMarked) {
      ++marked;
    }
  };
  ASSERT_TRUE(table.PlayUntil([&] { return table.Host().game.state.currentPlayer != 1; }));
  EXPECT_GT(marked, 0);
}

}  // namespace
}  // namespace korvane
