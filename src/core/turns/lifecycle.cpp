// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turns/lifecycle.h"

#include <algorithm>

#include "core/ai_strong/strong_turn.h"
#include "core/game.h"
#include "core/platform/lan_playback.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/cards.h"
#include "core/rules/moves.h"
#include "core/rules/player_labels.h"
#include "core/rules/reinforcements.h"
#include "core/rules/setup.h"
#include "core/turns/human_turn.h"

namespace korvane {

namespace {

// Runs the order of turns, from the initial placement to the first turn and from one player to the
// next. StartHumanTurn prepares the state and commands for a human; EndTurn closes them and either
// hands over to the LAN or queues a ComputersTurns entry. RunComputersUntilHuman plays computers
// and moves currentPlayer on, until a human is next, a computer has won or the humans are out.
// EndTurn itself leaves currentPlayer unchanged, and the loop relies on that.
bool IsHumanSeat(const GameState& s, int player) {
  return player == 1 || (player == 2 && s.gameKind == GameKind::Hotseat);
}

bool ShowsFastest(const GameState& s) {
  return s.gameSpeed.fastest && !s.hiddenTerritories;
}

// The Fastest speed skips the playback of a computer's turn, but a winning
// turn keeps its end-of-game entry and the texts after it: without them the
// game would never be over and New would stay disabled.
void DiscardAllButTheEnd(ActionQueue& actions) {
  // Without an end-of-game entry the search gives entries.end() and the whole queue is erased.
  // From move, battle, end, text, the last two remain.
  const auto end = std::find_if(actions.entries.begin(), actions.entries.end(), [](const auto& e) {
    return e.kind == static_cast<std::int32_t>(ActionKind::EndOfGame);
  });
  actions.entries.erase(actions.entries.begin(), end);
  actions.playPosition = 0;
}

// The turn of `player` ends here; the board shows it once the playback has
// played what the turn queued.
void RecordTurnEnd(Game& game, int player) {
  game.history.RecordTurnEnd(game.state, player, game.actions.Count(), game.actions.playPosition);
}

}  // namespace

bool IsLanGame(const GameState& s) {
  return s.gameKind == GameKind::LanHost || s.gameKind == GameKind::LanJoin;
}

bool HumansOut(const GameState& s) {
  return s.players[1].territoryCountOwned == 0 &&
         (s.gameKind != GameKind::Hotseat || s.players[2].territoryCountOwned == 0);
}

void StartHumanTurn(Game& game) {
  GameState& s = game.state;
  const int p = s.currentPlayer;
  s.humanTurnStarted = true;
  if (!s.QuickMode()) {
    const std::string label =
        s.ownSeat != 0 && p == s.ownSeat ? s.playerNames[p] : PlayerLabel(s, p);
    AddMessage(game, label + " is next.");
  }
  game.UI().RepaintStatusPanel();
  // For a human at another machine the announcement is all that happens here.
  if (!IsHumanHere(s, p)) return;

  s.shownLosses = s.players[p].losses;
  TakeTurnSnapshot(game, p);
  // At the fastest speed the playback that would have updated the map was dropped, so the whole
  // board is shown now.
  if (ShowsFastest(s) || s.hiddenTerritories) {
    if (s.hiddenTerritories) s.hidingApplied = true;
    for (int t = 1; t <= s.territoryCount; ++t) ShowTerritoryNow(game, t, false);
  }

  // These phases wait for a second click and need a source picked in this turn.
  if (s.phase == TurnPhase::AttackTo || s.phase == TurnPhase::MoveTo) s.phase = TurnPhase::None;
  // A resumed turn keeps what it had already earned and done.
  if (s.resumedTurn == YesNo::No) {
    s.cardEarnedThisTurn = YesNo::No;
    s.attackedThisTurn = false;
  }
  s.cardsTradable = YesNo::No;
  s.commands.save = s.commands.saveAs = false;
  s.commands.move = s.commands.cancel = s.commands.nextPlayer = false;
  s.moveArmiesLeft = 0;
  s.territoryArmiesLeft = TerritoryReinforcement(s.players[p].territoryCountOwned);
  s.mustTradeCards = 0;
  CheckTradableHand(game);

  if (s.resumedTurn == YesNo::No) {
    const bool continent = StartContinentArmies(game);
    // Called even when continent armies are due, because OnContinentArmiesClick reads
    // mustTradeCards after the last of them.
    const bool mustTrade = CheckMustTrade(game, continent);
    if (continent || mustTrade) return;
  }

  // Used up here, so the next turn starts as an ordinary one.
  s.resumedTurn = YesNo::No;
  TurnCheck(game);
  // Attack and Add are not switched on directly; the queued entry carries 1 or 0 for whether an
  // attack is possible.
  AddMessageEntry(game, MessageKind::TurnCommands, s.canAttack == CanAttack::Yes ? 1 : 0);
  s.commands.save = s.commands.saveAs = true;
  if (!s.QuickMode()) AddMessage(game, "press Attack/Add etc.");
}

void EndTurn(Game& game) {
  GameState& s = game.state;
  CommandState& c = s.commands;
  c.nextPlayer = c.cards = c.move = c.add = c.attack = c.cancel = false;
  c.save = c.saveAs = false;
  c.speedSlow = c.speedFast = false;
  s.phase = TurnPhase::None;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territoryMark[t] == YesNo::Yes) DrawTerritory(game, t, false);
  }
  if (IsLanGame(s)) {  // the LAN conversation hands the turn on
    if (game.lan) game.lan->TurnEnded(game);
    return;
  }
  if (s.QuickMode()) AddMessage(game, " ");
  // The computers wait for this entry's place in the queue, behind the messages already there.
  AddMessageEntry(game, MessageKind::ComputersTurns);
}

void StartInitialPlacement(Game& game) {
  if (BeginInitialPlacement(game)) StartFirstTurn(game);
}

void AdvanceInitialPlacement(Game& game) {
  if (MoveInitialPlacementOn(game)) StartFirstTurn(game);
}

void StartFirstTurn(Game& game) {
  if (IsHumanHere(game.state, game.state.currentPlayer)) {
    StartHumanTurn(game);
  } else {
    // No turn has been played yet, but since currentPlayer stays, the loop begins with this very
    // computer.
    EndTurn(game);
  }
}

void RunComputersUntilHuman(Game& game) {
  GameState& s = game.state;
  for (;;) {
    const int p = s.currentPlayer;
    // A human seat met here has just ended its turn, so it is counted, recorded and passed over.
    if (!IsHumanSeat(s, p)) {
      PlayComputerTurn(game);
      if (s.gameSpeed.fastest) {
        DiscardAllButTheEnd(game.actions);
        // The dropped playback can no longer bring the displayed table up to date, so it is
        // copied.
        for (int t = 1; t <= s.territoryCount; ++t) s.displayTable[t] = s.territories[t];
      }
      if (s.gameKind == GameKind::ComputersOnly) {
        s.shownLosses = s.players[p].losses;
        TakeTurnSnapshot(game, p);
        if (ShowsFastest(s)) RedrawAllTerritories(game);
      }
      // The playback that would have marked this player in the list is gone.
      if (s.gameSpeed.fastest) game.UI().RepaintStatusPanel();
      if (s.gameWon) {
        RecordTurnEnd(game, p);
        // Leaves before the seat moves on, so currentPlayer is still the winner.
        return;
      }
    }

    ++s.turnsTaken[s.currentPlayer];
    // Recorded before the seat changes, so the entry belongs to the player who has finished.
    RecordTurnEnd(game, s.currentPlayer);
    do {
      // Seats run from 1: with 3 players, 2 gives 3 and 3 gives 1. Players without territories are
      // skipped, so at least one must own some or the loop would not end.
      s.currentPlayer = s.currentPlayer % s.playerCount + 1;
    } while (s.players[s.currentPlayer].territoryCountOwned == 0);
    if (IsHumanSeat(s, s.currentPlayer)) s.humanTurnStarted = false;

    // With no human left the loop would run on to the end of the game; instead it returns after
    // each turn and queues its own continuation.
    if (HumansOut(s)) {
      // Nobody plays this game to its end: New Game and Open may leave it.
      if (!IsLanGame(s)) s.commands.newGame = s.commands.open = true;
      // Cleared first, or the new entry would be lost with the old ones.
      game.messages.Clear();
      AddMessageEntry(game, MessageKind::ComputersTurns);
      return;
    }
    if (IsHumanSeat(s, s.currentPlayer)) return;
  }
}

}  // namespace korvane
