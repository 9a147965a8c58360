// SPDX-License-Identifier: GPL-3.0-or-later
// One whole single-player game played through the window: clicks at the
// territories' click points, turn commands from the actions, the real
// dialogs answered as a player would, the playback driven tick by tick.
#include <QAction>
#include <QTest>

#include "core/maps/label_layout.h"
#include "window_fixture.h"

namespace korvane {
namespace {

// The deal seeds the generator from the clock: a fixed clock makes the game
// the same on every run.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(std::int64_t seconds) : seconds_(seconds) {}
  std::int64_t NowSeconds() override { return seconds_; }
  LocalTime Now() override { return {2026, 12, 18, 20, 0, 0}; }

 private:
  std::int64_t seconds_;
};

int TurnsTaken(const GameState& s) {
  int turns = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) turns += s.turnsTaken[p];
  return turns;
}

class WholeGame : public testing::WindowFixture {
 protected:
  GameState& s() { return game().state; }

  bool Enabled(CommandId id) { return view().ActionOf(id)->isEnabled(); }
  void Press(CommandId id) { view().ActionOf(id)->trigger(); }

  void Click(int t) {
    const MapPoint at = PointTablesFor(s().currentMap).click[static_cast<std::size_t>(t - 1)];
    QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(at.x, at.y));
  }

  bool Own(int t) { return s().territories[t].owner == s().currentPlayer; }

  // The neighbour of t with the fewest armies that belongs to someone else.
  int WeakestEnemyNeighbour(int t) {
    int best = 0;
    const NeighbourList& nb = game().map.adjacency[t];
    for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
      const int n = nb[i];
      if (Own(n)) continue;
      if (best == 0 || s().territories[n].armies < s().territories[best].armies) best = n;
    }
    return best;
  }

  // An own territory on the front, the strongest first; `placing` skips
  // those the initial placement refuses.
  int Front(bool placing) {
    int best = 0;
    for (int t = 1; t <= s().territoryCount; ++t) {
      if (!Own(t) || WeakestEnemyNeighbour(t) == 0) continue;
      if (placing && (s().territories[t].armies == 4 ||
                      s().players[s().currentPlayer].capitalTerritory == t)) {
        continue;
      }
      if (best == 0 || s().territories[t].armies > s().territories[best].armies) best = t;
    }
    return best;
  }

  // One step of the human player; false when there is nothing to do but
  // wait for the playback.
  bool HumanStep() {
    switch (s().phase) {
      case TurnPhase::CapitalSelection:
      case TurnPhase::InitialPlacement:
      case TurnPhase::ContinentArmies:
      case TurnPhase::TerritoryArmies:
      case TurnPhase::CardArmies: {
        const int t = Front(s().phase == TurnPhase::InitialPlacement);
        if (t == 0) return false;
        Click(t);
        return true;
      }
      case TurnPhase::AttackFrom:
      case TurnPhase::AttackTo:
      case TurnPhase::MoveFrom:
      case TurnPhase::MoveTo:
        // After a battle the next source may be clicked at once.
        if (!Enabled(CommandId::Cancel)) break;
        Press(CommandId::Cancel);
        return true;
      case TurnPhase::None:
        break;
    }
    if (Enabled(CommandId::Cards)) {
      Press(CommandId::Cards);
      return true;
    }
    const bool attacking = s().phase == TurnPhase::AttackFrom;
    if (Enabled(CommandId::Attack) || attacking) {
      const int from = Front(false);
      const int to = from ? WeakestEnemyNeighbour(from) : 0;
      if (from && s().territories[from].armies > s().territories[to].armies + 2) {
        if (!attacking) Press(CommandId::Attack);
        Click(from);
        Click(to);
        if (Enabled(CommandId::Cancel)) Press(CommandId::Cancel);
        ++attacks;
        return true;
      }
    }
    if (Enabled(CommandId::Add) && !s().attackedThisTurn) {
      // The turn has started: the player list stands in the picture, player
      // 1's square (World, large layout) in his colour.
      const MapRenderer& r = host().renderer();
      if (r.imageStale() || r.image().pixel(266, 516) != r.colours.Normal(1)) ++listMissing;
      ++turnsStarted;
      Press(CommandId::Add);
      return true;
    }
    if (Enabled(CommandId::NextPlayer)) {
      Press(CommandId::NextPlayer);
      return true;
    }
    return false;
  }

  int attacks = 0;
  int turnsStarted = 0;
  int listMissing = 0;
};

TEST_F(WholeGame, SinglePlayerOnWorldToTheEnd) {
  testing::AcceptEveryDialog answers;
  // With this seed the game ends after 64 turns, in about 400 steps.
  constexpr std::int64_t seed = 9;
  static FixedClock clock(seed);  // outlives the window
  game().clock = &clock;
  Press(CommandId::SpeedFastest);
  Press(CommandId::NewGame);
  ASSERT_EQ(s().gameKind, GameKind::SinglePlayer);
  ASSERT_EQ(s().playerCount, 3);
  EXPECT_EQ(s().playerNames[1], "Ada");

  // A fault that keeps the game from ending (or a change of the rules that
  // makes this seed's game much longer: then pick a seed that ends soon)
  // fails at the bounds within seconds instead of running on.
  constexpr int kTurnLimit = 200;
  constexpr int kStepLimit = 5000;
  int steps = 0;
  while (!s().gameOver && TurnsTaken(s()) < kTurnLimit && steps < kStepLimit) {
    ++steps;
    const bool playing = !game().actions.Empty() || !game().messages.Empty();
    if (playing || !HumanStep()) host().TimerTick();
  }
  EXPECT_TRUE(s().gameOver) << "seed " << seed << " turns " << TurnsTaken(s()) << " after " << steps
                            << " steps, attacks " << attacks << " answered " << answers.answered
                            << " phase " << int(s().phase) << " player " << s().currentPlayer
                            << " status " << s().statusText << " cancel " << s().commands.cancel
                            << Enabled(CommandId::Cancel) << " queues " << game().actions.Count()
                            << "/" << game().messages.Count();
  EXPECT_TRUE(s().gameWon);
  int owners = 0;
  for (int p = 1; p <= s().playerCount; ++p) {
    if (s().players[p].territoryCountOwned == s().territoryCount) ++owners;
  }
  EXPECT_EQ(owners, 1) << "one player owns the whole board";
  EXPECT_GT(attacks, 0);
  EXPECT_GT(turnsStarted, 0);
  EXPECT_EQ(listMissing, 0);
  EXPECT_GT(answers.answered, 3);
  // The end of the game offers a new one and nothing of the turn.
  EXPECT_TRUE(Enabled(CommandId::NewGame));
  EXPECT_FALSE(Enabled(CommandId::Attack));
  EXPECT_FALSE(Enabled(CommandId::NextPlayer));
}

// Against Strong computers the window works their turns out on a thread of
// their own, showing the wait cursor meanwhile, and the game goes on as the
// turns come back.
TEST_F(WholeGame, StrongComputersTurnsAreWorkedOutOffTheWindowsThread) {
  testing::AcceptEveryDialog answers;
  static FixedClock clock(9);  // outlives the window
  game().clock = &clock;
  game().strong.chosen = ComputerStrength::Strong;
  Press(CommandId::SpeedFastest);
  Press(CommandId::NewGame);
  ASSERT_TRUE(game().strong.seats[2]);
  int workedOut = 0, steps = 0;
  while (!s().gameOver && TurnsTaken(s()) < 40 && steps < 5000) {
    ++steps;
    const bool playing = !game().actions.Empty() || !game().messages.Empty();
    if (playing || !HumanStep()) host().TimerTick();
    if (!host().workingOutStrongTurns()) continue;
    ++workedOut;
    EXPECT_EQ(frame->cursor().shape(), Qt::WaitCursor);
    const int turns = TurnsTaken(s());
    host().TimerTick();  // waits, as every tick until the turns are back
    EXPECT_EQ(TurnsTaken(s()), turns);
    while (host().workingOutStrongTurns()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_TRUE(game().strong.ready.empty()) << "the tick took every choice worked out";
  }
  EXPECT_TRUE(s().gameOver || TurnsTaken(s()) >= 40);
  EXPECT_GT(workedOut, 5);
}

}  // namespace
}  // namespace korvane
