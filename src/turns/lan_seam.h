#pragma once

namespace korvane {

struct Game;
struct QueuedAction;

// Where the playback meets a LAN game: the LAN conversation implements this
// and sends what each played entry means to the other machines. A local game
// has none.
class LanPlayback {
 public:
  virtual ~LanPlayback() = default;
  // First thing of every tick: resends and the network-error stop.
  virtual void OnTick(Game& game) = 0;
  virtual void ActionPlayed(Game& game, const QueuedAction& entry) = 0;
  virtual void MessagePlayed(Game& game, const QueuedAction& entry) = 0;
  // The playback has just started the turn of the human at this machine.
  virtual void HumanTurnStarted(Game& game) = 0;
};

}  // namespace korvane
