// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ai_strong/strong_state.h"
#include "core/net/lan_texts.h"
#include "core/net/move_check.h"
#include "core/net/net_message.h"
#include "core/net/state_snapshot.h"
#include "core/net/stream_reassembler.h"
#include "core/platform/lan_playback.h"
#include "core/platform/lan_transport.h"
#include "core/state/game_state.h"
#include "core/state/table.h"

namespace korvane {

struct Game;

// The one message a machine waits to have acknowledged.
struct PendingAck {
  int destination = 0;    // the slot it went to (1 = the host link on a joiner)
  std::int32_t code = 0;  // 0: nothing pending
  int ticks = 0;          // since the last sending
  int resends = 0;
};

// How host and joiners keep one game: the lobby, the start, the hand-overs
// of the placement and the turns, the mirroring of the host's replay, the
// acknowledgements and resends, the end. One per Game; the transport's
// events and the game's LAN points both come in here.
//
// Every received message is checked before it acts: it must come from a
// connection allowed to send it (the host takes changes only from the
// joiner whose placement or turn it is, a joiner only from its host), and
// its snapshot must pass CheckSnapshot. A refused message changes nothing
// and is reported once per connection in the message pane.
class LanConversation final : public LanPlayback, public LanEvents {
 public:
  LanConversation(Game& game, LanTransport& transport, int port = kLanPort);
  ~LanConversation() override;
  LanConversation(const LanConversation&) = delete;
  LanConversation& operator=(const LanConversation&) = delete;

  // After New Game chose "Start network game" and the name: the lobby opens.
  void StartHosting();
  // After New Game chose "Join network game", the name and the host: the
  // connection starts and the hello follows two timer steps later.
  void StartJoining(const std::string& hostName);
  // F2 on the host. Returns false when the key is not for the lobby.
  bool OnStartKey();
  // The window closes after the quit question was answered Yes: the others
  // learn that the game ends.
  void OnQuitConfirmed();

  bool Ended() const { return ended_; }

  // A host whose window works Strong turns out off its own thread asks the
  // hand-overs to wait for it: with this on, a hand-over with a Strong
  // computer still in is left due until HandOverNow plays it.
  void WorkStrongTurnsAhead(bool on) { workStrongAhead_ = on; }
  bool StrongHandOverDue() const { return strongHandOverDue_; }
  void HandOverNow();
  // Whether any connection is open.
  bool Connected() const;
  bool WaitingForJoiners() const { return waitingForJoiners_; }
  int RegisteredPlayers() const { return registeredPlayers_; }
  const PendingAck& Pending() const { return pending_; }

  // LanEvents.
  void OnConnectionWaiting() override;
  void OnReceived(int slot, std::string_view bytes) override;
  void OnClosed(int slot) override;

  // LanPlayback.
  void OnTick(Game& game) override;
  void EntryStarting(Game& game, bool action, const QueuedAction& entry) override;
  void ActionPlayed(Game& game, const QueuedAction& entry) override;
  void MessagePlayed(Game& game, const QueuedAction& entry) override;
  void HumanTurnStarted(Game& game) override;
  void TerritoryDrawn(Game& game, int territory, bool highlighted) override;
  void InitialPlacementDone(Game& game) override;
  void TurnEnded(Game& game) override;
  void CardsTraded(Game& game) override;

 private:
  enum class Awaiting { Nothing, Placement, Turn };
  struct Link {
    bool open = false;
    int seat = 0;  // host: the player whose hello came over it; 0 before
    StreamReassembler reassembler;
    bool refusalReported = false;
    std::int32_t lastActedAck = 0;  // the acknowledged code it last acted on
    std::int32_t lastActedKey = -1;
    int ticksWithoutHello = 0;  // host, in the lobby: since the connection came in
    int refusedMoves = 0;       // host: the joiner's moves the rules did not allow
    bool moveRefusalReported = false;
  };
  class Quiet;

  bool IsHost() const;
  int SlotOfSeat(int seat) const;
  void End(const std::string& text);
  void ShowStatus(const std::string& text);

  // The lobby.
  int AskComputerCount();
  void CloseUnnamedLinks();
  // Waiting connections, into every free slot.
  void AcceptWaiting();
  // A connection of the lobby ended, whichever way: it alone goes, the seats
  // behind it move up one, and everyone still there hears the new roster.
  void LeaveLobby(int slot);
  // Without sending: its slot is freed and the seats renumbered.
  void RemoveFromLobby(int slot);
  // The roster to every seated joiner; a joiner it cannot reach leaves too.
  void SendRosters();
  // Connections that said no hello in time make room.
  void CloseSilentLinks();

  // Sending.
  bool SendRaw(int slot, const std::string& message, std::int32_t code, HostSend kind);
  void SendTo(int slot, MsgCode code, HostSend kind = HostSend::Own);
  void SendToHost(MsgCode code);
  // To every registered joiner but the one of `exceptSeat` (0: all).
  void Broadcast(MsgCode code, int exceptSeat = 0, HostSend kind = HostSend::Own);
  void BroadcastAs(MsgCode code, int player, int exceptSeat = 0);
  void SendAcknowledged(int slot, MsgCode code);
  void Resend();

  // Receiving, on either side.
  void Handle(int slot, const std::string& message);
  // Reports once per connection what was refused (`what`) and from whom.
  void Refuse(int slot, std::string_view what);
  bool Load(int slot, std::string_view payload);
  bool RepeatOfActed(Link& link, std::int32_t code, std::int32_t key);
  void Acted(Link& link, std::int32_t code, std::int32_t key);

  // The host's receiving: a handler per message code or group of codes.
  bool HostMayTake(const Link& link, std::int32_t code) const;
  void HostReceives(int slot, const NetMessage& message);
  bool HostAnswersRepeat(int slot, std::int32_t code);
  // The host runs the game: a joiner's change must be one its step allows.
  bool HostChecksMove(int slot, std::int32_t code, std::string_view payload);
  void HostOnProbe(int slot);
  void HostOnHello(int slot, const std::string& payload);
  void HostOnAck(int slot, std::int32_t code);
  void HostOnJoinerQuit(int slot, std::string_view payload);
  void HostOnPlacementDone(int slot);
  void HostOnTurnDone(int slot);
  void HostOnJoinerTerritoryChanged(int seat);
  void HostOnJoinerCardsTraded(int seat);
  void HostOnJoinerContinent(int seat, bool marked);
  void HostOnJoinerGameWon(int seat);

  // The joiner's receiving, likewise.
  bool JoinerMayTake(std::int32_t code) const;
  void JoinerReceives(int slot, const NetMessage& message);
  void JoinerActs(std::int32_t code, const DecodedSnapshot& peek, std::string_view payload,
                  int current);
  std::int32_t HandOverKey(std::int32_t code, const DecodedSnapshot& peek) const;
  bool JoinerAnswersRepeat(std::int32_t code, const DecodedSnapshot& peek);
  void JoinerOnRoster(int slot, std::string_view payload);
  void JoinerOnGameStart(const DecodedSnapshot& peek, std::string_view payload);
  void JoinerOnTerritoryChanged();
  void JoinerOnPlacementBegins(std::int32_t key);
  void JoinerOnTurnBegins(std::int32_t key);
  void JoinerOnComputerPlacement(bool shown);
  void JoinerOnOthersTurn();
  void JoinerOnPlacementPasses();
  void JoinerOnCurrentPlayerShown(int current);
  void JoinerOnTerritoryReplayed();
  void JoinerOnOtherJoinerQuit(int current);

  // The hand-overs.
  void PassPlacement();
  void BeginJoinerPlacement();
  void HandTurnOn();
  void HandTurnOnAtOnce();
  void HandToJoiner(int seat, Awaiting what);
  void SendHandOver();

  // The display steps messages ask for.
  void ClearMarksAndRedraw();
  void MarkContinent(int continent, bool marked);
  void GameWon();
  void OpenCardWindowForAWhile();

  // Mirroring.
  void FlushDrawn();

  // The joiner's course of the game, from what its own board shows.
  void CourseBegins();
  // The board shows `player` to play; `caughtUp`: the host's replay has
  // played out, so the snapshot just loaded is the board.
  void CourseTurnShown(int player, bool caughtUp);
  void CourseTerritoryShown(int territory, const TerritoryState& shown);
  void CourseOwnTurnEnded();
  void CourseGameWon();
  void CourseRecord(bool caughtUp, std::int32_t shownAt, std::int32_t played);
  int CourseNextPlayer() const;

  Game& game_;
  LanTransport& transport_;
  int port_;
  std::array<Link, kLanSlots + 1> links_{};  // [0] unused
  MessageSubject subject_;                   // what the next message sent is about
  MessageSubject received_;                  // what the message being handled is about
  std::int32_t handlingCode_ = 0;            // the code of the message being handled
  PendingAck pending_;
  int registeredPlayers_ = 1;
  int lobbyPlayerCount_ = 0;  // the host's player count as its lobby opened
  bool waitingForJoiners_ = false;
  bool started_ = false;  // a joiner: the game start message has come
  bool ended_ = false;
  bool workStrongAhead_ = false;
  bool strongHandOverDue_ = false;  // a hand-over waiting for its Strong turns
  int quiet_ = 0;  // draws while handling a message or a mirrored entry send nothing
  // The host hands a placement or a turn to a joiner only once its own
  // replay has played out, so no replayed snapshot can overwrite the moves
  // that joiner makes in the meantime.
  Awaiting awaiting_ = Awaiting::Nothing;
  int awaitingSeat_ = 0;
  MoveAllowance allowance_;  // what the joiner of awaitingSeat_ may still do
  // The territory redraws relayed since that joiner's board last changed:
  // a repeat shows the others nothing new and is not relayed again.
  std::vector<std::pair<int, bool>> relayed_;
  bool handOverDue_ = false;
  bool entryQuiet_ = false;
  // Territories drawn by a rule of this machine, told to the others once the
  // rule is done: halfway through (a conquest before the move in) the board
  // would not pass the receiver's checks.
  std::vector<std::pair<int, bool>> drawn_;
  // A joiner records the course of the game itself, at the turn ends its
  // board shows. Its snapshots carry the host's state, which runs ahead of
  // the board while the host's replay plays, so the board is kept here as
  // the replay and the live moves drew it.
  struct ShownCourse {
    Table<TerritoryState, kMaxTerritories> territories;
    Table<std::int32_t, kMaxPlayers> cards;  // in hand, as of the player's last turn shown
    Table<std::int32_t, kMaxPlayers> turns;  // turns shown to have ended
    int player = 0;                          // whose turn the board shows; 0 before the first
    bool open = false;                       // that turn's end is still to be recorded
  };
  ShownCourse course_;
};

// The next player after `player` who still owns territory; 0 when none.
int NextOwnerAfter(const GameState& state, int player);
// Whether the computers a hand-over from the current player plays, up to
// the next human, include a Strong one.
bool StrongComputersNext(const Game& game);
// The computers' turns of the hand-over left due, played on `copy` (a copy
// of the host's game with a Ui, clock and random stream of its own, the
// stream a copy of the game's), and the Strong choices they made: with these
// in `strong.ready`, HandOverNow on the real game plays the same turns
// without their playouts.
std::vector<StrongChoice> WorkOutHandOver(Game& copy);

}  // namespace korvane
