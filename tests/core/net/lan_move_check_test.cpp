// SPDX-License-Identifier: GPL-3.0-or-later
// The host checks every change a joiner sends against the state before it:
// forged boards are refused and change nothing, honest play passes.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <string>

#include "core/net/lan_texts.h"
#include "core/rules/continents.h"
#include "core/rules/moves.h"
#include "support/lan_table.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// The territories a forgery uses: one of the mover's with an enemy
// neighbour, that neighbour, and an enemy territory far from the first.
struct Places {
  int own = 0;
  int enemy = 0;
  int far = 0;
};

// Joiner 2's turn has started and waits for its human; every territory
// holds five armies and joiner 2 a hand of two odd cards, on every machine.
struct JoinersTurn : ::testing::TestWithParam<std::size_t> {
  LanTable table{2};
  Places at;

  void SetUp() override {
    table.OpenLobby(MapId::World);
    table.Start(1);
    // The turn, not the placement: the host has handed out its last
    // initial armies.
    ASSERT_TRUE(table.PlayUntil([&] {
      const GameState& j = table.Joiner(2).game.state;
      return j.currentPlayer == 2 && j.humanTurnStarted &&
             table.Host().game.state.turnsTaken[1] > 0;
    }));
    for (auto& m : table.machines) {
      GameState& s = m->game.state;
      for (int t = 1; t <= s.territoryCount; ++t) s.territories[t].armies = 5;
      s.displayTable = s.territories;
      --s.cardDeck[0];
      --s.cardDeck[1];
      s.players[2].cards = {1, 1, 0, 0};
    }
    const Game& g = table.Host().game;
    for (int s = 1; s <= g.state.territoryCount && !at.enemy; ++s) {
      if (g.state.territories[s].owner != 2) continue;
      for (int t = 1; t <= g.state.territoryCount && !at.enemy; ++t) {
        if (g.state.territories[t].owner != 2 && IsNeighbour(g, s, t)) at = {s, t, 0};
      }
    }
    for (int t = 1; t <= g.state.territoryCount && !at.far; ++t) {
      if (g.state.territories[t].owner != 2 && !IsNeighbour(g, at.own, t)) at.far = t;
    }
    ASSERT_TRUE(at.own && at.enemy && at.far);
  }

  // The message `code` with the host's state as `forge` changes it, the
  // counters recounted so only the move check can tell.
  std::string Forged(MsgCode code, const std::function<void(GameState&, CardExchange&)>& forge) {
    TestGame scratch(MapId::World);
    scratch.state = table.Host().game.state;
    scratch.game.exchange = table.Host().game.exchange;
    forge(scratch.state, scratch.game.exchange);
    GameState& s = scratch.state;
    for (int p = 1; p <= s.playerCount; ++p) s.players[p].territoryCountOwned = 0;
    for (int t = 1; t <= s.territoryCount; ++t)
      ++s.players[s.territories[t].owner].territoryCountOwned;
    for (int p = 1; p <= s.playerCount; ++p) RecountContinents(scratch.game, p);
    MessageSubject about;
    about.subjectTerritory = at.own;
    const std::string message = BuildStateMessage(code, scratch.game, about);
    EXPECT_EQ(CheckSnapshot(DecodeSnapshot(message.substr(4))), "") << "a forgery the checks see";
    return message;
  }
};

struct Forgery {
  const char* name;
  MsgCode code;
  std::function<void(GameState&, CardExchange&, const Places&)> forge;
};

const Forgery kForgeries[] = {
    {"extra armies", MsgCode::JoinerTerritoryChanged,
     [](GameState& s, CardExchange&, const Places& at) { s.territories[at.own].armies += 40; }},
    {"extra armies at the turn's end", MsgCode::TurnDone,
     [](GameState& s, CardExchange&, const Places& at) { s.territories[at.own].armies += 40; }},
    {"a foreign territory without a battle", MsgCode::JoinerTerritoryChanged,
     [](GameState& s, CardExchange&, const Places& at) { s.territories[at.far].owner = 2; }},
    {"a non-adjacent attack", MsgCode::JoinerTerritoryChanged,
     [](GameState& s, CardExchange&, const Places& at) {
       s.territories[at.own].armies = 4;
       s.territories[at.far].armies = 3;
     }},
    {"an impossible loss", MsgCode::JoinerTerritoryChanged,
     [](GameState& s, CardExchange&, const Places& at) {
       // Taken, with more armies moved in than the attack had.
       s.territories[at.own].armies = 4;
       s.territories[at.enemy] = {2, 5};
     }},
    {"a move from an enemy territory", MsgCode::JoinerTerritoryChanged,
     [](GameState& s, CardExchange&, const Places& at) {
       s.territories[at.enemy].armies = 2;
       s.territories[at.own].armies = 8;
     }},
    {"a trade the table does not give", MsgCode::JoinerCardsTraded,
     [](GameState& s, CardExchange& ex, const Places&) {
       s.players[2].cards = {0, 0, 0, 0};
       ++s.cardDeck[0];
       ++s.cardDeck[1];
       ex = {{1, 1, 0, 0}, 30, 2};
     }},
    {"another player's cards", MsgCode::JoinerTerritoryChanged,
     [](GameState& s, CardExchange&, const Places&) {
       --s.cardDeck[2];
       ++s.players[1].cards[2];
     }},
    {"another player's turn", MsgCode::JoinerTerritoryChanged,
     [](GameState& s, CardExchange&, const Places&) { s.currentPlayer = 3; }},
    {"a whole board of its own", MsgCode::JoinerGameWon,
     [](GameState& s, CardExchange&, const Places&) {
       for (int t = 1; t <= s.territoryCount; ++t) s.territories[t].owner = 2;
     }},
};

class ForgedMove : public JoinersTurn {};

TEST_P(ForgedMove, IsRefusedOnceReportedAndChangesNothing) {
  const Forgery& f = kForgeries[GetParam()];
  LanMachine& host = table.Host();
  const SharedBoard board = BoardOf(host.game);
  const std::size_t relayed = table.CodesTo(3).size();
  const std::size_t texts = host.ui.statusTexts.size();
  const std::string message =
      Forged(f.code, [&](GameState& s, CardExchange& ex) { f.forge(s, ex, at); });
  table.InjectAtHost(2, message);
  table.InjectAtHost(2, message);
  EXPECT_EQ(BoardOf(host.game), board) << f.name;
  EXPECT_EQ(table.CodesTo(3).size(), relayed) << f.name;
  ASSERT_EQ(host.ui.statusTexts.size(), texts + 1) << f.name;
  EXPECT_EQ(host.ui.statusTexts.back().rfind("Refused from Jonas (", 0), 0u)
      << f.name << ": " << host.ui.statusTexts.back();
  EXPECT_FALSE(host.lan.Ended()) << f.name;
  EXPECT_FALSE(host.game.state.gameWon) << f.name;
  EXPECT_EQ(host.game.state.currentPlayer, 2) << f.name;

  // The game goes on: the joiner's own moves are taken and its turn ends.
  const int turns = host.game.state.turnsTaken[2];
  ASSERT_TRUE(table.PlayUntil([&] { return host.game.state.turnsTaken[2] > turns; }, 500));
  for (auto& m : table.machines) EXPECT_TRUE(m->ui.errors.empty()) << f.name;
  EXPECT_EQ(table.DifferentFromHost(), std::vector<std::string>{}) << f.name;
}

INSTANTIATE_TEST_SUITE_P(Forgeries, ForgedMove,
                         ::testing::Range<std::size_t>(0, std::size(kForgeries)),
                         [](const auto& info) {
                           std::string name = kForgeries[info.param].name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// In the initial placement a joiner may add its placement's armies and no
// more, and only on its own territories.
TEST(JoinersPlacement, MoreThanItsArmiesOrAForeignTerritoryIsRefused) {
  LanTable table(2);
  table.OpenLobby(MapId::World);
  table.Start(1);
  LanMachine& host = table.Host();
  LanMachine& jonas = table.Joiner(2);
  ASSERT_TRUE(table.PlayUntil([&] {
    return jonas.game.state.currentPlayer == 2 && jonas.game.state.initialArmiesLeft > 0 &&
           jonas.game.state.phase == TurnPhase::InitialPlacement;
  }));
  int own = 0;
  int foreign = 0;
  for (int t = 1; t <= host.game.state.territoryCount; ++t) {
    (host.game.state.territories[t].owner == 2 ? own : foreign) = t;
  }
  for (const bool mine : {true, false}) {
    TestGame scratch(MapId::World);
    scratch.state = host.game.state;
    scratch.state.territories[mine ? own : foreign].armies += mine ? 30 : 1;
    const SharedBoard board = BoardOf(host.game);
    table.InjectAtHost(2, BuildStateMessage(MsgCode::JoinerTerritoryChanged, scratch.game, {}));
    EXPECT_EQ(BoardOf(host.game), board) << mine;
    EXPECT_FALSE(host.lan.Ended());
  }
  // Told once, with the sender's name.
  int told = 0;
  for (const std::string& text : host.ui.statusTexts)
    told += text.rfind("Refused from Jonas (1006): ", 0) == 0;
  EXPECT_EQ(told, 1);
  // Its own placement, as it makes it, is taken.
  ASSERT_TRUE(table.PlayUntil([&] { return host.game.state.currentPlayer != 2; }, 200));
  EXPECT_EQ(table.DifferentFromHost(), std::vector<std::string>{});
  for (auto& m : table.machines) EXPECT_TRUE(m->ui.errors.empty());
}

// A joiner that keeps sending what the rules do not allow ends the game for
// everyone, as a lost link does.
TEST_F(JoinersTurn, RepeatedRefusalsEndTheGameEverywhere) {
  const std::string message =
      Forged(MsgCode::JoinerTerritoryChanged,
             [&](GameState& s, CardExchange&) { s.territories[at.own].armies += 40; });
  for (int i = 0; i < 3; ++i) table.InjectAtHost(2, message);
  table.net.DeliverAll();
  for (auto& m : table.machines) {
    EXPECT_TRUE(m->lan.Ended()) << m->link.Name();
    EXPECT_EQ(m->ui.gameEnds, std::vector<std::string>{lan_text::kNetworkErrors}) << m->link.Name();
  }
}

// A snapshot the checks refuse says what was refused and from whom, once
// for the connection.
TEST_F(JoinersTurn, ARefusedSnapshotNamesItsFieldAndSender) {
  LanMachine& host = table.Host();
  std::string message = BuildStateMessage(MsgCode::JoinerTerritoryChanged, host.game, {});
  message.replace(4 + snapshot_layout::kPlayerCount, 2, " 9");
  const std::size_t texts = host.ui.statusTexts.size();
  table.InjectAtHost(2, message);
  table.InjectAtHost(2, message);
  ASSERT_EQ(host.ui.statusTexts.size(), texts + 1);
  EXPECT_EQ(host.ui.statusTexts.back(), "socket receive ERROR 1006 from Jonas: playerCount");
}

// A flood of valid-looking territory messages in a joiner's turn reaches
// the other joiners as the few redraws it means, not one for one.
TEST_F(JoinersTurn, AFloodOfRepeatsIsRelayedOnce) {
  LanMachine& host = table.Host();
  auto count = [&] {
    int n = 0;
    for (std::int32_t code : table.CodesTo(3)) n += code == 1003;
    return n;
  };
  const int before = count();
  for (const bool marked : {false, true}) {
    MessageSubject about;
    const std::string message =
        BuildTerritoryMessage(MsgCode::JoinerTerritoryChanged, host.game, about, at.own, marked);
    for (int i = 0; i < 200; ++i) table.InjectAtHost(2, message);
  }
  EXPECT_EQ(count() - before, 2);
  EXPECT_EQ(table.Joiner(3).game.state.territoryMark[at.own], YesNo::Yes);
  for (auto& m : table.machines) EXPECT_TRUE(m->ui.errors.empty());
}

}  // namespace
}  // namespace korvane
