// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

struct Game;
struct QueuedAction;

// Where the rules and the playback meet a LAN game: the LAN conversation
// implements this and tells the other machines what each step means. A
// local game has none.
class LanPlayback {
 public:
  virtual ~LanPlayback() = default;
  // First thing of every tick: resends and the network-error stop.
  virtual void OnTick(Game& game) = 0;
  // An entry of the ActionQueue (`action`) or the MessageLog is about to
  // play, and has just played.
  virtual void EntryStarting(Game& game, bool action, const QueuedAction& entry) = 0;
  virtual void ActionPlayed(Game& game, const QueuedAction& entry) = 0;
  virtual void MessagePlayed(Game& game, const QueuedAction& entry) = 0;
  // The playback has just started the turn of the human at this machine.
  virtual void HumanTurnStarted(Game& game) = 0;
  // A territory was drawn after a change of its owner, armies or mark.
  virtual void TerritoryDrawn(Game& game, int territory, bool highlighted) = 0;
  // The human at this machine placed his last initial army: the LAN decides
  // who places next.
  virtual void InitialPlacementDone(Game& game) = 0;
  // The human at this machine ended his turn (Next player).
  virtual void TurnEnded(Game& game) = 0;
  // The human at this machine traded cards; Game::exchange holds the trade.
  virtual void CardsTraded(Game& game) = 0;
};

}  // namespace korvane
