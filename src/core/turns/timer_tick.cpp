// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turns/timer_tick.h"

#include "core/game.h"
#include "core/platform/lan_playback.h"
#include "core/playback/display.h"
#include "core/rules/computer_placement.h"
#include "core/rules/moves.h"
#include "core/turns/lifecycle.h"

namespace korvane {

namespace {

// Only redraws; unlike MarkMembers it leaves territoryPicked as it is. Member lists count from 1.
void DrawMembers(Game& game, int continent, bool highlighted) {
  const Continent& c = game.map.continents[continent];
  for (int i = 1; i <= c.memberCount; ++i) DrawTerritory(game, c.members[i], highlighted);
}

// Territories with a single army are skipped: of armies 1, 2 and 5, the last two are drawn.
// Highlighting and its undoing must keep the same test, or a highlight would stay behind.
void DrawOwnArmies(Game& game, int player, bool highlighted) {
  GameState& s = game.state;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner != player || s.territories[t].armies <= 1) continue;
    if (highlighted) {
      DrawTerritoryOpenly(game, t, true);
    } else {
      DrawTerritory(game, t, false);
    }
  }
}

void EndOfGameShown(Game& game) {
  GameState& s = game.state;
  MarkAllTerritories(game, true);
  if (!IsLanGame(s)) {
    // Set when the playback reaches the end of the game, not when the game is won. From here
    // StrongTurnsDue and RunsWithoutHumans answer false, and NewGame resets before its dialogs. A
    // LAN game leaves the flag and the two commands alone.
    s.gameOver = true;
    // No game is in progress any more: a saved one may be continued.
    s.commands.newGame = s.commands.open = true;
  }
}

void PlayAction(Game& game, const QueuedAction& e) {
  GameState& s = game.state;
  // The second argument tells the LAN side which queue the entry comes from: true for actions,
  // false in PlayMessage. The call stands before the switch and its counterpart after it, so the
  // cases must break, not return.
  if (game.lan) game.lan->EntryStarting(game, true, e);
  switch (static_cast<ActionKind>(e.kind)) {
    case ActionKind::Territory: {
      // The owner and armies come from the recorded entry, not from the live territories:
      // computers' turns are recorded ahead of their showing, so the live state may already be
      // further on.
      s.displayTable[e.Territory()] = {e.ShownOwner(), e.ShownArmies()};
      DrawTerritoryOpenly(game, e.Territory(), e.Highlighted());
      break;
    }
    case ActionKind::StatusText:
      SetStatusText(game, e.text);
      break;
    case ActionKind::OpenCardWindow:
      game.exchange = {{e.CardsGivenUp(CardKind::Artillery), e.CardsGivenUp(CardKind::Infantry),
                        e.CardsGivenUp(CardKind::Cavalry), e.CardsGivenUp(CardKind::Wild)},
                       e.ArmiesReceived(),
                       e.Trader()};
      game.UI().OpenCardWindow(game.exchange);
      break;
    case ActionKind::CloseCardWindow:
      game.UI().CloseCardWindow();
      break;
    case ActionKind::HighlightContinent:
      DrawMembers(game, e.Continent(), true);
      break;
    case ActionKind::UnhighlightContinent:
      DrawMembers(game, e.Continent(), false);
      break;
    case ActionKind::CurrentPlayer: {
      // The panel shows the player as current; the game's turn stays as it is.
      const int current = s.currentPlayer;
      // The repaint takes no player argument, so the shown player is passed through currentPlayer.
      // It must be put back: OnTimerTick reads it to decide whether a human's turn is due.
      s.currentPlayer = e.Player();
      game.UI().RepaintStatusPanel();
      s.currentPlayer = current;
      break;
    }
    case ActionKind::ComputerPlacement: {
      const int current = s.currentPlayer;
      // Unlike most entries this one changes the game itself: the armies are placed when the
      // playback gets here, for the player lent to currentPlayer during the call.
      s.currentPlayer = e.Player();
      PlaceComputerInitialArmies(game);
      s.currentPlayer = current;
      break;
    }
    case ActionKind::EndOfGame:
      if (game.scores) game.scores->Reload();
      EndOfGameShown(game);
      break;
    case ActionKind::UnhighlightOwnArmies:
      DrawOwnArmies(game, e.Player(), false);
      break;
    case ActionKind::HighlightOwnArmies:
      DrawOwnArmies(game, e.Player(), true);
      break;
    case ActionKind::Pause:
      break;
  }
  if (game.lan) game.lan->ActionPlayed(game, e);
}

void MarkMembers(Game& game, int continent, bool marked) {
  GameState& s = game.state;
  // Once the game is won the picks and the drawing stay untouched, even if mark entries are still
  // queued.
  if (s.gameWon) return;
  const Continent& c = game.map.continents[continent];
  for (int i = 1; i <= c.memberCount; ++i) {
    s.territoryPicked[c.members[i]] = ToYesNo(marked);
    DrawTerritory(game, c.members[i], marked);
  }
}

void PlayMessage(Game& game, const QueuedAction& e) {
  GameState& s = game.state;
  if (game.lan) game.lan->EntryStarting(game, false, e);
  switch (static_cast<MessageKind>(e.kind)) {
    case MessageKind::Text:
      SetStatusText(game, e.text);
      break;
    case MessageKind::MarkContinent:
      MarkMembers(game, e.Continent(), true);
      break;
    case MessageKind::UnmarkContinent:
      MarkMembers(game, e.Continent(), false);
      break;
    case MessageKind::TurnCommands:
      s.commands.attack = e.AttackPossible();
      if (s.attackedThisTurn) {
        // TurnCheck has to come first, since canMove is read straight after it. With canMove at
        // Yes the full kArmiesMovedPerTurn is granted and Move enabled; otherwise the allowance is
        // 0. Next player is enabled either way. Before any attack this turn, Add is enabled
        // instead.
        TurnCheck(game);
        s.moveArmiesLeft = s.canMove == YesNo::Yes ? kArmiesMovedPerTurn : 0;
        s.commands.move = s.canMove == YesNo::Yes;
        s.commands.nextPlayer = true;
      } else {
        s.commands.add = true;
      }
      break;
    case MessageKind::ComputersTurns:
      // This one message can fill the action queue with recorded turns. The following ticks play
      // all of those before they return to the next message.
      RunComputersUntilHuman(game);
      break;
    case MessageKind::UnmarkTerritory:
      s.territoryPicked[e.Territory()] = YesNo::No;
      DrawTerritory(game, e.Territory(), false);
      break;
    case MessageKind::MarkTerritory:
      s.territoryPicked[e.Territory()] = YesNo::Yes;
      DrawTerritory(game, e.Territory(), true);
      break;
    case MessageKind::EndOfGame:
      EndOfGameShown(game);
      break;
    case MessageKind::EndTurn:
      EndTurn(game);
      break;
    case MessageKind::Pause:
    case MessageKind::JoinRequest:  // played by the LAN conversation
      break;
    case MessageKind::CloseCardWindow:
      game.UI().CloseCardWindow();
      break;
  }
  if (game.lan) game.lan->MessagePlayed(game, e);
}

}  // namespace

int PlaybackInterval(const Game& game) {
  switch (SpeedOf(game.state.gameSpeed)) {
    case GameSpeed::Slow:
      return 1024;
    case GameSpeed::Fast:
      return 768;
    case GameSpeed::VeryFast:
    case GameSpeed::Fastest:
      return 384;
  }
  // Reached only by a value outside the four speeds, which then runs at the Fast interval.
  return 768;
}

bool NextPlayerEnabled(const Game& game) {
  // A queue keeps its entries after the last one has played until the next tick clears it, so the
  // command comes free on that tick and not with the last entry.
  return game.state.commands.nextPlayer && game.actions.Empty() && game.messages.Empty();
}

// Plays at most one entry per tick, actions before messages. With two actions and one message
// queued, ticks one and two play the actions, tick three clears them and plays the message, and
// tick four clears the messages and ends the busy state.
void OnTimerTick(Game& game) {
  GameState& s = game.state;
  if (game.lan) game.lan->OnTick(game);

  ActionQueue& actions = game.actions;
  if (actions.playPosition < actions.Count()) {
    // Advanced before the entry plays, so the position counts from 1 and the entry sits at
    // position minus 1. Position 1 marks the start of a batch, the moment to show the busy state.
    ++actions.playPosition;
    if (actions.playPosition == 1) {
      game.busy = true;
      game.UI().SetBusy(true);
    }
    // Copied: playing an entry may append to the queue.
    const QueuedAction entry = actions.entries[static_cast<std::size_t>(actions.playPosition - 1)];
    PlayAction(game, entry);
    game.history.PlaybackReached(actions.playPosition);
    return;
  }

  actions.Clear();
  game.history.PlaybackDone();
  // Checked only after the last action has been shown, so the human does not take over in the
  // middle of the playback. There is no return here: a waiting message still plays in this same
  // tick.
  if (IsHumanHere(s, s.currentPlayer) && !s.humanTurnStarted) {
    StartHumanTurn(game);
    s.commands.speedSlow = s.commands.speedFast = true;
    // The window is repainted as it stands: rebuilding the picture here
    // would wipe the player list the turn start has just drawn.
    game.UI().RedrawPlayerList();
    if (game.lan) game.lan->HumanTurnStarted(game);
  }

  MessageLog& messages = game.messages;
  if (messages.playPosition < messages.Count()) {
    ++messages.playPosition;
    // A copy again, because EndTurn or RunComputersUntilHuman may change the queues while the
    // entry is still needed for MessagePlayed.
    const QueuedAction entry =
        messages.entries[static_cast<std::size_t>(messages.playPosition - 1)];
    PlayMessage(game, entry);
    return;
  }

  messages.Clear();
  // Busy lasts through the messages too and ends only on a tick that finds nothing left in either
  // queue.
  if (game.busy) {
    game.busy = false;
    game.UI().SetBusy(false);
  }
}

}  // namespace korvane
