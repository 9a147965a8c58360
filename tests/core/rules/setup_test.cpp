// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/maps/map_selection.h"
#include "core/playback/queues.h"
#include "core/rules/setup.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Exercises the opening of a game, from dealing the territories to handing play to the first turn.
// The parameterized deals check quotas, army presets and continent caps over a range of clock
// seeds; later tests script the random numbers or the dialog answers to force one path.
// StartInitialPlacement needs a deal first: it queues the computers' placements as actions and
// stops at a human, whose clicks, or a direct AdvanceInitialPlacement, carry the round on. Tests
// then read the queues or run them with PlayOut.
struct DealCase {
  const char* name;
  MapId map;
  GameKind kind;
  int playerCount;
  int quota;
  int armies;  // preset for a player without extra territories
  std::vector<int> extras;
  std::vector<int> caps;  // per continent, the most a player may be dealt
};

// The quota is the territory count divided by the players, rounded down, and the extras are the
// highest numbers left over: World2 with 8 players has 117 = 8 * 14 + 5, hence 113 to 117. The
// preset less the quota is what remains to be placed, for World4 31 - 10 = 21.
const DealCase kDeals[] = {
    {"World3", MapId::World, GameKind::SinglePlayer, 3, 14, 35, {}, {4, 2, 3, 4, 5, 3}},
    {"World4", MapId::World, GameKind::SinglePlayer, 4, 10, 31, {41, 42}, {4, 2, 3, 4, 5, 3}},
    {"World5", MapId::World, GameKind::SinglePlayer, 5, 8, 26, {41, 42}, {4, 2, 3, 4, 5, 3}},
    {"Europe3", MapId::Europe, GameKind::SinglePlayer, 3, 15, 36, {46}, {3, 1, 4, 2, 4, 2, 2, 5}},
    {"Europe4",
     MapId::Europe,
     GameKind::SinglePlayer,
     4,
     11,
     32,
     {45, 46},
     {3, 1, 4, 2, 4, 2, 2, 5}},
    {"Europe5", MapId::Europe, GameKind::SinglePlayer, 5, 9, 27, {46}, {3, 1, 4, 2, 4, 2, 2, 5}},
    {"World2With8",
     MapId::World2,
     GameKind::SinglePlayer,
     8,
     14,
     34,
     {113, 114, 115, 116, 117},
     {2, 4, 4, 3, 3, 4, 2, 4, 3, 4, 3}},
    {"World2With10",
     MapId::World2,
     GameKind::SinglePlayer,
     10,
     11,
     31,
     {111, 112, 113, 114, 115, 116, 117},
     {2, 4, 4, 3, 3, 4, 2, 4, 3, 4, 3}},
    {"Hotseat", MapId::World, GameKind::Hotseat, 4, 10, 31, {41, 42}, {4, 2, 3, 4, 5, 3}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DealCase; failures then print the case name instead of raw bytes.
void PrintTo(const DealCase& c, std::ostream* os) {
  *os << c.name;
}

// Holds no state, as each seed builds its own TestGame. The plain TEST(Deal, ...) cases below
// share the name but do not use this fixture.
class Deal : public ::testing::TestWithParam<DealCase> {};

TEST_P(Deal, ManySeededDealsKeepQuotasPresetsAndBalance) {
  const DealCase& c = GetParam();
  for (int seed = 0; seed < 40; ++seed) {
    TestGame g(c.map);
    g.state.gameKind = c.kind;
    g.state.playerCount = c.playerCount;
    // The clock supplies the seed, so it has to be set before DealTerritories is called.
    g.clock.seconds = 1000 + seed;
    DealTerritories(g.game);

    // Players are numbered from 1, so 11 entries cover up to ten of them and entry 0 stays unused.
    std::vector<int> count(11, 0);
    std::map<std::pair<int, int>, int> in;  // (player, continent) -> territories
    for (int t = 1; t <= g.state.territoryCount; ++t) {
      const int owner = g.state.territories[t].owner;
      // An assertion rather than an expectation, because the owner is used as an index just below.
      // A failure ends the whole test, including the remaining seeds.
      ASSERT_TRUE(owner >= 1 && owner <= c.playerCount) << "territory " << t;
      EXPECT_EQ(g.state.territories[t].armies, 1);
      ++count[static_cast<std::size_t>(owner)];
      ++in[{owner, ContinentOf(g.game, t)}];
      EXPECT_EQ(g.state.displayTable[t], g.state.territories[t]);
    }
    std::vector<int> extra(11, 0);
    for (std::size_t i = 0; i < c.extras.size(); ++i) {
      const int owner = g.state.territories[c.extras[i]].owner;
      ++extra[static_cast<std::size_t>(owner)];
      // The extra territories go to consecutive players.
      if (i > 0) {
        // The modulo wraps from the last player to the first: with 4 players, owner 4 must be
        // followed by 4 % 4 + 1 = 1.
        EXPECT_EQ(owner, g.state.territories[c.extras[i - 1]].owner % c.playerCount + 1);
      }
    }
    for (int p = 1; p <= c.playerCount; ++p) {
      const PlayerSlot& slot = g.state.players[p];
      const int e = extra[static_cast<std::size_t>(p)];
      // An extra territory adds one to the territories and one to the armies: in World4 the owner
      // of 41 has 11 territories and 32 armies.
      EXPECT_EQ(count[static_cast<std::size_t>(p)], c.quota + e) << "player " << p;
      EXPECT_EQ(slot.territoryCountOwned, c.quota + e);
      EXPECT_EQ(slot.armyCount, c.armies + e);
      EXPECT_EQ(slot.continentBonus, 0);
      for (int cont = 1; cont <= g.state.continentCount; ++cont) {
        // The inner parentheses keep the preprocessor from splitting the macro argument at the
        // comma in {p, cont}. A pair that never occurred reads as 0. Continents count from 1, caps
        // from 0.
        EXPECT_LE((in[{p, cont}]), c.caps[static_cast<std::size_t>(cont - 1)])
            << "player " << p << " continent " << cont;
      }
    }
    // On World a further rule joins the caps of the first two continents: a player may reach 4 in
    // the first or 2 in the second, but not both.
    if (c.map == MapId::World) {
      for (int p = 1; p <= c.playerCount; ++p) {
        EXPECT_FALSE((in[{p, 1}] >= 4 && in[{p, 2}] >= 2)) << "player " << p;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MapsAndPlayers, Deal, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return std::string(info.param.name); });

// Seat 1 must end empty without any territory getting lost, so the shares of players 2 to last are
// recounted from the board and have to add up to the whole map.
TEST(Deal, ComputersOnlyHandsPlayerOnesShareToTheLastPlayer) {
  for (MapId map : {MapId::World, MapId::Europe, MapId::World2}) {
    TestGame g(map);
    g.state.gameKind = GameKind::ComputersOnly;
    g.state.playerCount = 5;
    DealTerritories(g.game);
    // World2 is dealt to ten players although five were set: the deal itself changes playerCount.
    const int last = map == MapId::World2 ? 10 : 5;
    EXPECT_EQ(g.state.playerCount, last);
    EXPECT_EQ(g.state.players[1].territoryCountOwned, 0);
    EXPECT_EQ(g.state.players[1].armyCount, 0);
    int total = 0;
    for (int t = 1; t <= g.state.territoryCount; ++t) {
      EXPECT_NE(g.state.territories[t].owner, 1);
    }
    for (int p = 2; p <= last; ++p) {
      int owned = 0;
      for (int t = 1; t <= g.state.territoryCount; ++t) {
        owned += g.state.territories[t].owner == p ? 1 : 0;
      }
      EXPECT_EQ(g.state.players[p].territoryCountOwned, owned) << p;
      total += owned;
    }
    EXPECT_EQ(total, g.state.territoryCount);
  }
}

TEST(Deal, SeedsFromTheClockOncePerDeal) {
  TestGame g(MapId::World);
  g.state.playerCount = 3;
  DealTerritories(g.game);
  // The test's generator counts how often it is seeded; a complete deal may do so just once.
  EXPECT_EQ(g.random.seeds, 1);
}

// Candidate draws: l = v mod n + 1, then m until it differs; m is dealt to.
void DrawFor(TestGame& g, int player, int players) {
  // Any other player will do for l, so that m differs at the first try and each call uses up
  // exactly two values. For player 1 of 3 the script gets 1 and 0, which become l = 2 and m = 1.
  const int other = player % players + 1;
  g.random.script.push_back(other - 1);
  g.random.script.push_back(player - 1);
}

// With 3 players and threshold 3, player 1 gets territories 1 to 4. The spread is then 4, more
// than 3, so territory 5 goes to player 2 although player 1 is drawn again. Of the players tied at
// none, the lowest number is served.
TEST(Deal, CatchUpForcesTheLaggardOnlyWhenTheSpreadExceedsTheThreshold) {
  struct Case {
    int players;
    int threshold;
  } cases[] = {{3, 3}, {4, 2}, {5, 2}};
  for (const Case& c : cases) {
    TestGame g(MapId::World);
    g.state.playerCount = c.players;
    // Player 1 is drawn for every territory: the spread grows by one each
    // time until it exceeds the threshold.
    for (int k = 0; k < c.threshold + 2; ++k) DrawFor(g, 1, c.players);
    DealOnce(g.game, c.players);
    for (int t = 1; t <= c.threshold + 1; ++t) {
      EXPECT_EQ(g.state.territories[t].owner, 1) << c.players << " players, territory " << t;
    }
    EXPECT_EQ(g.state.territories[c.threshold + 2].owner, 2) << c.players << " players";
  }
}

std::vector<std::int32_t> ActionKinds(const Game& game) {
  std::vector<std::int32_t> kinds;
  for (const QueuedAction& e : game.actions.entries) kinds.push_back(e.kind);
  return kinds;
}

TEST(InitialPlacement, ComputersBeforeTheHumanPlaceFirst) {
  TestGame g(MapId::World);
  g.state.playerCount = 5;
  g.state.humanNameOne = "Ann";
  DealTerritories(g.game);
  // Starting at 3, the order is 3, 4, 5, 1. The human is the fourth to place, hence setupRound 4,
  // and the 18 armies are the preset 26 less the quota of 8.
  g.random.script = {3};  // currentPlayer 3
  StartInitialPlacement(g.game);

  EXPECT_EQ(g.state.currentPlayer, 1);
  EXPECT_EQ(g.state.setupRound, 4);
  EXPECT_EQ(g.state.phase, TurnPhase::InitialPlacement);
  EXPECT_EQ(g.state.initialArmiesLeft, 18);
  // One computer's block of eleven entries, the second of which carries the status text. It comes
  // three times, for players 3, 4 and 5, and the human adds two entries of his own.
  const std::vector<std::int32_t> setup = {7, 2, 12, 12, 8, 11, 12, 12, 12, 12, 10};
  std::vector<std::int32_t> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), setup.begin(), setup.end());
  expected.insert(expected.end(), {7, 2});
  EXPECT_EQ(ActionKinds(g.game), expected);
  EXPECT_EQ(g.game.actions.entries[1].text, "pc III, initial placement of 18 armies.");
  EXPECT_EQ(g.game.actions.entries.back().text, "Player One, initial placement of 18 armies.");
  ASSERT_EQ(g.game.messages.Count(), 1);
  EXPECT_EQ(g.game.messages.entries[0].text,
            "Select a territory for initial army placement, available: 18");
}

// The order of the whole initial placement, from each possible first placer:
// "c3" is computer 3's queued placement, "h1" a human's own placement; the
// last entry names the player whose turn comes first.
TEST(InitialPlacement, OrderFromEveryStart) {
  const struct {
    GameKind kind;
    int players;
    int start;
    std::vector<std::string> order;
  } cases[] = {
      {GameKind::Hotseat, 4, 1, {"h1", "h2", "c3", "c4", "turn 1"}},
      {GameKind::Hotseat, 4, 2, {"h2", "c3", "c4", "h1", "turn 2"}},
      {GameKind::Hotseat, 4, 3, {"c3", "c4", "h1", "h2", "turn 3"}},
      {GameKind::Hotseat, 4, 4, {"c4", "h1", "h2", "c3", "turn 4"}},
      {GameKind::SinglePlayer, 4, 3, {"c3", "c4", "h1", "c2", "turn 3"}},
      {GameKind::SinglePlayer, 3, 1, {"h1", "c2", "c3", "turn 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " players from " << c.start);
    TestGame g(MapId::World);
    g.state.gameKind = c.kind;
    g.state.playerCount = c.players;
    g.state.humanCount = c.kind == GameKind::Hotseat ? 2 : 1;
    DealTerritories(g.game);
    g.random.script = {c.start};
    std::vector<std::string> order;
    // Kept between calls, so an entry is noted once even though the queue is never played and
    // keeps its old entries.
    std::size_t seen = 0;
    const auto noteComputers = [&] {
      for (; seen < g.game.actions.entries.size(); ++seen) {
        const QueuedAction& e = g.game.actions.entries[seen];
        if (e.kind == static_cast<int>(ActionKind::ComputerPlacement)) {
          order.push_back("c" + std::to_string(e.Player()));
        }
      }
    };
    StartInitialPlacement(g.game);
    // The guard turns a placement that never finishes into a failed comparison instead of an
    // endless loop.
    for (int guard = 0; g.state.phase == TurnPhase::InitialPlacement && guard < 10; ++guard) {
      // Computers queued ahead of this human placed before him, so they have to be noted first.
      noteComputers();
      order.push_back("h" + std::to_string(g.state.currentPlayer));
      EXPECT_EQ(g.state.initialArmiesLeft, 21);
      // Stands in for the human's clicks: with no armies left, the advance moves on to the next
      // placer.
      g.state.initialArmiesLeft = 0;
      AdvanceInitialPlacement(g.game);
    }
    // Computers after the last human are queued by the final advance, which also ends the loop.
    // From start 1 in Hotseat, c3 and c4 are picked up here.
    noteComputers();
    order.push_back("turn " + std::to_string(g.state.currentPlayer));
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(g.state.phase, TurnPhase::None);
    EXPECT_EQ(g.state.setupRound, c.players + 1);
    // A human to start has his turn begun; a computer's turn is ended at once.
    const bool human = IsHumanHere(g.state, g.state.currentPlayer);
    bool turnCommands = false, computers = false;
    for (const QueuedAction& e : g.game.messages.entries) {
      turnCommands |= e.kind == static_cast<int>(MessageKind::TurnCommands);
      computers |= e.kind == static_cast<int>(MessageKind::ComputersTurns);
    }
    EXPECT_EQ(turnCommands, human);
    EXPECT_EQ(computers, !human);
  }
}

TEST(InitialPlacement, ComputerPlacementRunsWhenPlayedBack) {
  TestGame g(MapId::World);
  g.state.playerCount = 3;
  DealTerritories(g.game);
  g.random.script = {2};
  StartInitialPlacement(g.game);
  const int before = g.state.players[2].armyCount;
  g.PlayOut();
  int onBoard = 0;
  for (int t = 1; t <= 42; ++t) {
    if (g.state.territories[t].owner == 2) onBoard += g.state.territories[t].armies;
  }
  // Three players hold 14 territories each, with one army on each after the deal. Playback must
  // add at least one army and at most the 21 left to place.
  EXPECT_GT(onBoard, 14);
  EXPECT_LE(onBoard, 14 + 21);
  EXPECT_EQ(g.state.players[2].armyCount, before);  // the preset already counts them
  EXPECT_EQ(g.state.currentPlayer, 1);
}

TEST(InitialPlacement, AskingForTooManyAsksAgain) {
  TestGame g(MapId::World);
  g.Board(3, 1, {{5, {1, 2}}, {6, {1, 4}}});
  g.state.currentPlayer = 1;
  g.state.setupRound = 1;
  g.state.phase = TurnPhase::InitialPlacement;
  g.state.initialArmiesLeft = 21;

  // A territory that holds 4 armies cannot take more.
  OnTerritoryClick(g.game, 6);
  EXPECT_EQ(g.ui.beeps, 1);
  EXPECT_TRUE(g.ui.armyLists.empty());

  // Territory 5 holds 2 of at most 4 armies, so the answer 3 is refused and the list is shown
  // again. The answer 2 is then taken: 2 + 2 = 4 on the board and 21 - 2 = 19 left.
  g.ui.AnswerArmies({3, 2});
  OnTerritoryClick(g.game, 5);
  EXPECT_EQ(g.state.territories[5].armies, 4);
  EXPECT_EQ(g.state.initialArmiesLeft, 19);
  ASSERT_EQ(g.ui.armyLists.size(), 2u);
  EXPECT_EQ(g.ui.armyLists[0], (std::vector<std::string>{"3", "2", "1", "0"}));
  std::vector<std::string> texts;
  for (const QueuedAction& e : g.game.messages.entries) texts.push_back(e.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "niet meer dan 2 armies.",
                       "Select a territory for initial army placement, available: 19"}));
}

// Choosing the capital raises territory 30 from 1 army to 15 and opens the placement with all 21
// armies still available. The second click is refused with a beep.
TEST(InitialPlacement, CapitalHoldsFifteenAndTakesNoInitialArmies) {
  TestGame g(MapId::World);
  g.Board(3, 1);
  g.state.capitalCities = true;
  g.state.currentPlayer = 1;
  g.state.setupRound = 1;
  g.state.phase = TurnPhase::CapitalSelection;
  OnTerritoryClick(g.game, 30);
  EXPECT_EQ(g.state.territories[30].armies, 15);
  EXPECT_EQ(g.state.players[1].capitalTerritory, 30);
  EXPECT_EQ(g.state.phase, TurnPhase::InitialPlacement);
  EXPECT_EQ(g.state.initialArmiesLeft, 21);
  EXPECT_EQ(g.state.players[1].armyCount, 42);  // the 14 are not counted

  OnTerritoryClick(g.game, 30);
  EXPECT_EQ(g.ui.beeps, 1);
}

TEST(InitialPlacement, TheLastArmyHandsOnToTheComputersAndThenTheTurns) {
  TestGame g(MapId::World);
  g.state.playerCount = 3;
  DealTerritories(g.game);
  g.random.script = {1};  // the human places first
  StartInitialPlacement(g.game);
  g.PlayOut();
  int t = 1;
  while (g.state.territories[t].owner != 1) ++t;
  // Seven answers of 3 use up the 21 armies. Each territory goes from 1 to the limit of 4, so no
  // prompt is repeated and the scan below passes over it next time.
  g.ui.AnswerArmies({3, 3, 3, 3, 3, 3, 3});
  for (int i = 0; i < 7; ++i) {
    // Spread the armies: 3 on each of seven own territories.
    while (g.state.territories[t].owner != 1 || g.state.territories[t].armies != 1) ++t;
    OnTerritoryClick(g.game, t);
  }
  EXPECT_EQ(g.state.initialArmiesLeft, 0);
  EXPECT_EQ(g.state.setupRound, 4);
  EXPECT_EQ(g.state.currentPlayer, 1);  // round complete: player 1 starts
  // The round is already complete at this point; playing out the queues is what brings the human's
  // turn to its start.
  g.PlayOut();
  EXPECT_TRUE(g.state.humanTurnStarted);
  EXPECT_EQ(g.state.phase, TurnPhase::None);
  EXPECT_TRUE(g.state.commands.add);
}

// Each of the four computers queues ten entries, the usual eleven without the status text, and one
// more entry follows: 41 in all.
TEST(InitialPlacement, ComputersOnlyStartsTheComputersAtOnce) {
  TestGame g(MapId::World);
  g.state.gameKind = GameKind::ComputersOnly;
  g.state.gameSpeed.fast = true;
  DealTerritories(g.game);
  StartInitialPlacement(g.game);
  EXPECT_EQ(g.state.currentPlayer, 2);
  EXPECT_EQ(g.state.phase, TurnPhase::None);
  // Computers 2..5 each place 18 although the deal was made for four.
  EXPECT_EQ(g.game.actions.Count(), 4 * 10 + 1);  // quick mode: no status texts
  ASSERT_FALSE(g.game.messages.Empty());
  EXPECT_EQ(g.game.messages.entries.back().kind, static_cast<int>(MessageKind::ComputersTurns));
}

}  // namespace
}  // namespace korvane
