#include "core/net/lan_conversation.h"

#include <algorithm>

#include "core/ai/computer_turn.h"
#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/setup.h"
#include "core/turns/lifecycle.h"

namespace korvane {

namespace {

constexpr int kResendAfterTicks = 4;
constexpr int kMostResends = 3;
constexpr int kJoinerInitialArmies = 21;

std::int32_t CodeOf(MsgCode code) {
  return static_cast<std::int32_t>(code);
}

bool IsAck(std::int32_t code) {
  return code == 2004 || code == 2005 || code == 2007 || code == 2011;
}

// The leading decimal digits of an answer; 0 when there are none.
int LeadingNumber(const std::string& text) {
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || v > 100) break;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// While the conversation itself redraws (a received message, an entry whose
// own message tells the others), DrawTerritory must not report the change
// again.
class LanConversation::Quiet {
 public:
  explicit Quiet(LanConversation& c) : c_(c) { ++c_.quiet_; }
  ~Quiet() { --c_.quiet_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  LanConversation& c_;
};

LanConversation::LanConversation(Game& game, LanTransport& transport, int port)
    : game_(game), transport_(transport), port_(port) {
  game_.lan = this;
}

LanConversation::~LanConversation() {
  if (game_.lan == this) game_.lan = nullptr;
}

bool LanConversation::Connected() const {
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open) return true;
  }
  return false;
}

bool LanConversation::IsHost() const {
  return game_.state.ownSeat == 1;
}

int LanConversation::SlotOfSeat(int seat) const {
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open && links_[k].seat == seat) return k;
  }
  return 0;
}

void LanConversation::ShowStatus(const std::string& text) {
  SetStatusText(game_, text);
}

// --- Starting -------------------------------------------------------------

void LanConversation::StartHosting() {
  GameState& s = game_.state;
  game_.UI().StartTimer(768);
  ShowStatus(lan_text::kWaitingForJoiners);
  transport_.Listen(port_);
  registeredPlayers_ = 1;
  waitingForJoiners_ = true;
  s.ownSeat = 1;
  s.joinerCount = 0;
  s.seatCount = 0;
}

void LanConversation::StartJoining(const std::string& hostName) {
  GameState& s = game_.state;
  ShowStatus(lan_text::kWaitingForHost);
  links_[1] = {};
  links_[1].open = true;
  links_[1].seat = 1;
  transport_.Connect(1, hostName, port_);
  registeredPlayers_ = 1;
  AddMessagePause(game_);
  AddMessagePause(game_);
  AddJoinRequest(game_, s.playerNames[1]);
  s.ownSeat = 2;
}

bool LanConversation::OnStartKey() {
  GameState& s = game_.state;
  if (!IsHost() || !waitingForJoiners_ || ended_) return false;
  // A game without a joiner could only end in network errors.
  if (registeredPlayers_ < 2) {
    ShowStatus(lan_text::kNobodyJoined);
    return true;
  }
  waitingForJoiners_ = false;
  ShowStatus(" ");
  int computers = 0;
  if (registeredPlayers_ < kMaxSeats) {
    ShowStatus(lan_text::kPlayerLimits);
    for (;;) {
      const std::string answer = game_.UI().AskName(lan_text::kComputersQuestion).value_or("1");
      computers = LeadingNumber(answer);
      const int total = registeredPlayers_ + computers;
      if (total >= 3 && total <= kMaxSeats && answer >= std::string("0")) break;
    }
  }
  ShowStatus(" ");
  transport_.StopListening();
  for (int k = 1; k <= kLanSlots; ++k) {  // probes that never said who they are
    if (links_[k].open && links_[k].seat == 0) {
      transport_.Close(k);
      links_[k] = {};
      --s.joinerCount;
    }
  }

  s.humanCount = 1;
  s.seatCount = registeredPlayers_;
  s.playerCount = registeredPlayers_ + computers;
  for (int p = s.seatCount + 1; p <= s.playerCount; ++p) s.playerNames[p] = ComputerPlayerName(p);
  DealTerritories(game_);
  // The player to move and the round go into the start message, so they are
  // set before it is built.
  s.currentPlayer = 1;
  s.setupRound = 1;
  {
    Quiet quiet(*this);
    for (int t = 1; t <= s.territoryCount; ++t) ShowTerritoryNow(game_, t, false);
  }
  game_.UI().MarkImageStale();
  game_.UI().RepaintStatusPanel();
  Broadcast(MsgCode::GameStart);

  if (s.capitalCities) {
    s.phase = TurnPhase::CapitalSelection;
    AddMessage(game_, "Select your capital city");
  } else {
    s.phase = TurnPhase::InitialPlacement;
    s.initialArmiesLeft = InitialArmies(s);
    AddMessage(game_, lan_text::kPlacementPrompt + std::to_string(s.initialArmiesLeft));
  }
  return true;
}

void LanConversation::OnQuitConfirmed() {
  const GameState& s = game_.state;
  FlushDrawn();
  if (ended_ || s.gameWon) return;
  if (IsHost() && s.joinerCount > 0) {
    Broadcast(MsgCode::HostQuit);
  } else if (s.ownSeat >= 2 && started_) {
    SendToHost(MsgCode::JoinerQuit);
  }
  ended_ = true;
}

// --- Sending --------------------------------------------------------------

bool LanConversation::SendRaw(int slot, const std::string& message, std::int32_t code,
                              HostSend kind) {
  const std::optional<std::string> framed = FrameMessage(message);
  const bool sent = framed && slot >= 1 && slot <= kLanSlots && links_[slot].open &&
                    transport_.Send(slot, *framed);
  if (!sent) {
    ShowStatus(IsHost() ? HostSendErrorText(code, slot, kind) : SendErrorText(code));
  }
  return sent;
}

void LanConversation::SendTo(int slot, MsgCode code, HostSend kind) {
  SendRaw(slot, BuildStateMessage(code, game_, subject_), CodeOf(code), kind);
}

void LanConversation::SendToHost(MsgCode code) {
  SendTo(1, code);
}

void LanConversation::Broadcast(MsgCode code, int exceptSeat, HostSend kind) {
  const std::string message = BuildStateMessage(code, game_, subject_);
  for (int k = 1; k <= kLanSlots; ++k) {
    if (!links_[k].open || links_[k].seat < 2 || links_[k].seat == exceptSeat) continue;
    SendRaw(k, message, CodeOf(code), kind);
  }
}

void LanConversation::BroadcastAs(MsgCode code, int player, int exceptSeat) {
  const std::string message = BuildPlayerMessage(code, game_, subject_, player);
  for (int k = 1; k <= kLanSlots; ++k) {
    if (!links_[k].open || links_[k].seat < 2 || links_[k].seat == exceptSeat) continue;
    SendRaw(k, message, CodeOf(code), HostSend::Own);
  }
}

void LanConversation::SendAcknowledged(int slot, MsgCode code) {
  pending_ = {slot, CodeOf(code), 0, 0};
  SendTo(slot, code);
}

void LanConversation::Resend() {
  pending_.ticks = 0;
  ++pending_.resends;
  // A resend carries the state as it is now.
  SendTo(pending_.destination, static_cast<MsgCode>(pending_.code));
}

// --- Receiving ------------------------------------------------------------

void LanConversation::OnConnectionWaiting() {
  GameState& s = game_.state;
  if (!IsHost() || ended_) return;
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open) continue;
    if (!transport_.Accept(k)) return;
    links_[k] = {};
    links_[k].open = true;
    ++s.joinerCount;
    return;
  }
  // All four slots taken: the connection stays waiting.
}

void LanConversation::OnClosed(int slot) {
  GameState& s = game_.state;
  if (slot < 1 || slot > kLanSlots || !links_[slot].open) return;
  if (IsHost() && links_[slot].seat == 0) {
    // Nobody had joined over it (a probe, or a peer that gave up): only its
    // slot is freed.
    transport_.Close(slot);
    links_[slot] = {};
    --s.joinerCount;
    return;
  }
  // A player's connection is gone: every connection closes.
  for (int k = 1; k <= kLanSlots; ++k) {
    if (!links_[k].open) continue;
    transport_.Close(k);
    links_[k].open = false;
  }
  if (ended_) return;
  if (IsHost() && waitingForJoiners_) {
    // The others' links went too: a roster that still named them would
    // start a game with seats nobody plays.
    ReopenLobby();
    return;
  }
  // Nobody can play the lost player's part. Waiting for an acknowledgement
  // to fail would end the game too, but the machine that waits for a turn
  // to come back has none pending and would wait for ever.
  const bool running = IsHost() ? s.setupRound > 0 : started_;
  if (running && !s.gameWon) End(lan_text::kNetworkErrors);
}

void LanConversation::ReopenLobby() {
  GameState& s = game_.state;
  for (int k = 1; k <= kLanSlots; ++k) links_[k] = {};
  s.joinerCount = 0;
  registeredPlayers_ = 1;
  for (int p = 2; p <= kMaxSeats; ++p) s.playerNames[p].clear();
  game_.UI().RepaintStatusPanel();
  ShowStatus(lan_text::kWaitingForJoiners);
}

void LanConversation::OnReceived(int slot, std::string_view bytes) {
  if (slot < 1 || slot > kLanSlots || !links_[slot].open || ended_) return;
  FlushDrawn();
  Link& link = links_[slot];
  link.reassembler.Feed(bytes);
  std::string message;
  for (;;) {
    const StreamReassembler::Status status = link.reassembler.Next(message);
    if (status == StreamReassembler::Status::NeedMore) return;
    if (status == StreamReassembler::Status::Broken) {
      Refuse(slot);
      OnClosed(slot);
      return;
    }
    Handle(slot, message);
    if (ended_ || !links_[slot].open) return;
  }
}

void LanConversation::Refuse(int slot) {
  Link& link = links_[slot];
  if (link.refusalReported) return;
  link.refusalReported = true;
  ShowStatus(ReceiveErrorText());
}

bool LanConversation::Load(int slot, std::string_view payload) {
  const DecodedSnapshot d = DecodeSnapshot(payload);
  // A game keeps its map; only the start message may bring another.
  if (started_ || IsHost()) {
    if (SnapshotMap(d) != game_.state.currentMap) {
      Refuse(slot);
      return false;
    }
  }
  if (!ApplySnapshot(game_, received_, payload).loaded) {
    Refuse(slot);
    return false;
  }
  return true;
}

void LanConversation::Handle(int slot, const std::string& message) {
  const NetMessage m = ParseMessage(message);
  if (IsHost()) {
    HostReceives(slot, m);
  } else {
    JoinerReceives(slot, m);
  }
}

bool LanConversation::RepeatOfActed(Link& link, std::int32_t code, std::int32_t key) {
  return link.lastActedAck == code && link.lastActedKey == key;
}

void LanConversation::Acted(Link& link, std::int32_t code, std::int32_t key) {
  link.lastActedAck = code;
  link.lastActedKey = key;
  link.refusalReported = false;
}

bool LanConversation::HostMayTake(const Link& link, std::int32_t code) const {
  if (link.seat == 0) {
    return (code == CodeOf(MsgCode::Hello) && waitingForJoiners_) || code == CodeOf(MsgCode::Probe);
  }
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::PlacementBeginsAck:
    case MsgCode::TurnBeginsAck:
    case MsgCode::JoinerQuit:
      return true;
    case MsgCode::PlacementDone:
      return awaiting_ == Awaiting::Placement && awaitingSeat_ == link.seat && !handOverDue_;
    case MsgCode::TurnDone:
      return awaiting_ == Awaiting::Turn && awaitingSeat_ == link.seat && !handOverDue_;
    case MsgCode::JoinerTerritoryChanged:
    case MsgCode::JoinerCardsTraded:
    case MsgCode::JoinerContinentMarked:
    case MsgCode::JoinerContinentUnmarked:
    case MsgCode::JoinerGameWon:
      return awaiting_ != Awaiting::Nothing && awaitingSeat_ == link.seat && !handOverDue_;
    default:
      return false;
  }
}

void LanConversation::HostHello(int slot, const std::string& payload) {
  GameState& s = game_.state;
  Link& link = links_[slot];
  const std::string name = ReadHelloName(payload);
  if (name.empty() || registeredPlayers_ >= kMaxSeats) {
    Refuse(slot);
    return;
  }
  ++registeredPlayers_;
  link.seat = registeredPlayers_;
  link.refusalReported = false;
  s.playerNames[link.seat] = name;
  s.playerCount = std::max(s.playerCount, registeredPlayers_);
  game_.UI().RepaintStatusPanel();
  for (int k = 1; k <= kLanSlots; ++k) {
    if (!links_[k].open || links_[k].seat < 2) continue;
    SendRaw(k, BuildRosterMessage(s, registeredPlayers_, links_[k].seat), CodeOf(MsgCode::Roster),
            HostSend::Own);
  }
  ShowStatus(lan_text::kPressF2);
}

void LanConversation::HostReceives(int slot, const NetMessage& m) {
  GameState& s = game_.state;
  Link& link = links_[slot];
  const std::int32_t code = m.code;

  if (!HostMayTake(link, code)) {
    // A resend of a hand-over already acted on is answered again, nothing
    // more: the joiner waits for that answer.
    if (link.seat != 0 &&
        (code == CodeOf(MsgCode::PlacementDone) || code == CodeOf(MsgCode::TurnDone))) {
      if (RepeatOfActed(link, code, 0)) {
        SendTo(slot, static_cast<MsgCode>(code + 1000), HostSend::RelayOrAck);
        return;
      }
    }
    Refuse(slot);
    return;
  }
  if (code == CodeOf(MsgCode::Probe)) {
    transport_.Close(slot);
    links_[slot] = {};
    --s.joinerCount;
    return;
  }
  if (code == CodeOf(MsgCode::Hello)) {
    HostHello(slot, m.payload);
    return;
  }
  if (IsAck(code)) {
    if (pending_.code != 0 && code == pending_.code + 1000 && slot == pending_.destination) {
      pending_ = {};
    }
    return;
  }
  const int seat = link.seat;
  if (code == CodeOf(MsgCode::JoinerQuit)) {
    // The quit stands even with a snapshot that cannot be taken.
    Load(slot, m.payload);
    const std::string text = s.playerNames[seat] + lan_text::kJoinerQuit;
    ShowStatus(text);
    AddMessage(game_, text);
    BroadcastAs(MsgCode::OtherJoinerQuit, seat, seat);
    End(text);
    return;
  }
  if (!Load(slot, m.payload)) return;
  link.refusalReported = false;
  Quiet quiet(*this);
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::PlacementDone:
      Acted(link, code, 0);
      SendTo(slot, MsgCode::PlacementDoneAck, HostSend::RelayOrAck);
      awaiting_ = Awaiting::Nothing;
      PassPlacement();
      break;
    case MsgCode::JoinerTerritoryChanged: {
      const int t = received_.subjectTerritory;
      if (t >= 1 && t <= s.territoryCount) DrawTerritory(game_, t, received_.drawMarked);
      subject_.subjectTerritory = t;
      subject_.drawMarked = received_.drawMarked;
      Broadcast(MsgCode::TerritoryChanged, seat, HostSend::RelayOrAck);
      break;
    }
    case MsgCode::TurnDone:
      Acted(link, code, 0);
      SendTo(slot, MsgCode::TurnDoneAck, HostSend::RelayOrAck);
      awaiting_ = Awaiting::Nothing;
      HandTurnOn();
      break;
    case MsgCode::JoinerCardsTraded:
      OpenCardWindowForAWhile();
      Broadcast(MsgCode::CardsTraded, seat, HostSend::RelayOrAck);
      break;
    case MsgCode::JoinerContinentMarked:
    case MsgCode::JoinerContinentUnmarked: {
      const bool marked = code == CodeOf(MsgCode::JoinerContinentMarked);
      MarkContinent(received_.continentNumber, marked);
      subject_.continentNumber = received_.continentNumber;
      Broadcast(marked ? MsgCode::ContinentMarked : MsgCode::ContinentUnmarked, seat,
                HostSend::RelayOrAck);
      break;
    }
    case MsgCode::JoinerGameWon:
      GameWon();
      Broadcast(MsgCode::GameWon, seat, HostSend::RelayOrAck);
      awaiting_ = Awaiting::Nothing;
      break;
    default:
      break;
  }
}

bool LanConversation::JoinerMayTake(std::int32_t code) const {
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::Roster:
    case MsgCode::GameStart:
      return !started_;
    case MsgCode::HostQuit:
      return true;
    case MsgCode::TerritoryChanged:
    case MsgCode::PlacementBegins:
    case MsgCode::TurnBegins:
    case MsgCode::ComputerPlacementShown:
    case MsgCode::ComputerPlacementEnded:
    case MsgCode::HostTurnBegins:
    case MsgCode::CurrentPlayerShown:
    case MsgCode::CardWindowOpened:
    case MsgCode::CardWindowClosed:
    case MsgCode::CardsTraded:
    case MsgCode::TerritoryReplayed:
    case MsgCode::PlacementPasses:
    case MsgCode::OtherJoinerQuit:
    case MsgCode::JoinerTurnBegins:
    case MsgCode::ContinentMarked:
    case MsgCode::ContinentUnmarked:
    case MsgCode::GameWon:
    case MsgCode::PlacementDoneAck:
    case MsgCode::TurnDoneAck:
      return started_;
    default:
      return false;
  }
}

void LanConversation::JoinerReceives(int slot, const NetMessage& m) {
  GameState& s = game_.state;
  Link& link = links_[slot];
  const std::int32_t code = m.code;
  if (slot != 1 || !JoinerMayTake(code)) {
    Refuse(slot);
    return;
  }
  if (code == CodeOf(MsgCode::Roster)) {
    const std::optional<Roster> roster = ReadRoster(m.payload);
    if (!roster) {
      Refuse(slot);
      return;
    }
    ApplyRoster(s, *roster);
    registeredPlayers_ = roster->count;
    link.refusalReported = false;
    game_.UI().RepaintStatusPanel();
    return;
  }
  if (IsAck(code)) {
    if (pending_.code != 0 && code == pending_.code + 1000) pending_ = {};
    return;
  }

  // A resend of a hand-over already acted on is answered, not acted on again:
  // its snapshot is older than the moves made since.
  const DecodedSnapshot peek = DecodeSnapshot(m.payload);
  if (code == CodeOf(MsgCode::PlacementBegins) || code == CodeOf(MsgCode::TurnBegins)) {
    const std::int32_t key = code == CodeOf(MsgCode::PlacementBegins)
                                 ? peek.setupRound
                                 : peek.turnsTaken[std::clamp(s.ownSeat, 1, 5)];
    if (RepeatOfActed(link, code, key)) {
      SendToHost(static_cast<MsgCode>(code + 1000));
      return;
    }
  }

  if (code == CodeOf(MsgCode::HostQuit)) {  // stands even before the game or when damaged
    Load(slot, m.payload);
    End(lan_text::kHostQuit);
    return;
  }
  const int current = s.currentPlayer;
  if (!Load(slot, m.payload)) return;
  Quiet quiet(*this);
  const MessageSubject& r = received_;
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::GameStart: {
      if (SnapshotMap(peek) != s.currentMap) {
        // Selecting a map resets the board: the snapshot goes in again.
        SelectMap(game_, SnapshotMap(peek));
        game_.UI().MarkImageStale();
        ApplySnapshot(game_, received_, m.payload);
      }
      started_ = true;
      for (int t = 1; t <= s.territoryCount; ++t) DrawTerritory(game_, t, false);
      game_.UI().RepaintStatusPanel();
      ShowStatus(s.playerNames[1] + lan_text::kPlacing);
      break;
    }
    case MsgCode::TerritoryChanged:
      if (r.subjectTerritory >= 1 && r.subjectTerritory <= s.territoryCount) {
        DrawTerritory(game_, r.subjectTerritory, r.drawMarked);
      }
      break;
    case MsgCode::PlacementBegins:
      Acted(link, code, peek.setupRound);
      game_.UI().RepaintStatusPanel();
      BeginJoinerPlacement();
      SendToHost(MsgCode::PlacementBeginsAck);
      break;
    case MsgCode::TurnBegins:
      Acted(link, code, peek.turnsTaken[std::clamp(s.ownSeat, 1, 5)]);
      // A turn handed over answers any wait for the end of the last one.
      pending_ = {};
      ClearMarksAndRedraw();
      SendToHost(MsgCode::TurnBeginsAck);
      s.humanTurnStarted = false;
      break;
    case MsgCode::ComputerPlacementShown:
    case MsgCode::ComputerPlacementEnded: {
      const bool shown = code == CodeOf(MsgCode::ComputerPlacementShown);
      if (shown) ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kPlacing);
      for (int t = 1; t <= s.territoryCount; ++t) {
        if (s.territories[t].owner == s.currentPlayer && s.territories[t].armies > 1) {
          DrawTerritory(game_, t, shown);
        }
      }
      break;
    }
    case MsgCode::HostTurnBegins:
    case MsgCode::JoinerTurnBegins:
      ClearMarksAndRedraw();
      ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kToPlay);
      break;
    case MsgCode::PlacementPasses:
      ClearMarksAndRedraw();
      ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kPlacing);
      break;
    case MsgCode::CurrentPlayerShown:
      game_.UI().RepaintStatusPanel();
      ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kToPlay);
      s.currentPlayer = current;
      break;
    case MsgCode::CardWindowOpened:
      game_.UI().OpenCardWindow(game_.exchange);
      break;
    case MsgCode::CardWindowClosed:
      game_.UI().CloseCardWindow();
      break;
    case MsgCode::CardsTraded:
      OpenCardWindowForAWhile();
      break;
    case MsgCode::TerritoryReplayed:
      if (r.subjectTerritory >= 1 && r.subjectTerritory <= s.territoryCount) {
        s.displayTable[r.subjectTerritory] = {r.shownOwner, r.shownArmies};
        DrawTerritoryOpenly(game_, r.subjectTerritory, r.shownHighlight);
      }
      break;
    case MsgCode::ContinentMarked:
    case MsgCode::ContinentUnmarked:
      MarkContinent(r.continentNumber, code == CodeOf(MsgCode::ContinentMarked));
      break;
    case MsgCode::GameWon:
      GameWon();
      break;
    case MsgCode::OtherJoinerQuit: {
      const std::string text = s.playerNames[s.currentPlayer] + lan_text::kOtherJoinerQuit;
      ShowStatus(text);
      s.currentPlayer = current;
      End(text);
      break;
    }
    default:
      break;
  }
}

// --- The game ---------------------------------------------------------------

void LanConversation::ClearMarksAndRedraw() {
  GameState& s = game_.state;
  s.territoryMark.Fill(YesNo::No);
  for (int t = 1; t <= s.territoryCount; ++t) DrawTerritory(game_, t, false);
  game_.UI().RepaintStatusPanel();
}

void LanConversation::MarkContinent(int continent, bool marked) {
  GameState& s = game_.state;
  if (continent < 1 || continent > s.continentCount || s.gameWon) return;
  const Continent& c = game_.map.continents[continent];
  for (int i = 1; i <= c.memberCount; ++i) {
    s.territoryPicked[c.members[i]] = ToYesNo(marked);
    DrawTerritory(game_, c.members[i], marked);
  }
}

void LanConversation::GameWon() {
  GameState& s = game_.state;
  MarkAllTerritories(game_, true);
  const int p = s.currentPlayer;
  ShowStatus(lan_text::WonText(s.playerNames[p], s.players[p].losses));
  s.gameWon = true;
}

void LanConversation::OpenCardWindowForAWhile() {
  game_.UI().OpenCardWindow(game_.exchange);
  for (int i = 0; i < 3; ++i) AddMessagePause(game_);
  AddMessageEntry(game_, MessageKind::CloseCardWindow);
}

void LanConversation::End(const std::string& text) {
  ended_ = true;
  pending_ = {};
  game_.UI().StopTimer();
  // Closed before the box waits for its OK: whoever said goodbye learns at
  // once that it was heard.
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open) transport_.Close(k);
    links_[k].open = false;
  }
  game_.UI().ShowGameEnd(text);
  game_.UI().Quit();
}

void LanConversation::BeginJoinerPlacement() {
  GameState& s = game_.state;
  if (s.capitalCities) {
    s.phase = TurnPhase::CapitalSelection;
    AddMessage(game_, lan_text::kCapitalPrompt);
    return;
  }
  s.phase = TurnPhase::InitialPlacement;
  s.initialArmiesLeft = kJoinerInitialArmies;
  AddMessage(game_, lan_text::kPlacementPrompt + std::to_string(kJoinerInitialArmies));
}

void LanConversation::HandToJoiner(int seat, Awaiting what) {
  awaiting_ = what;
  awaitingSeat_ = seat;
  handOverDue_ = true;
}

// Sends the hand-over decided earlier, once the host's replay is done.
void LanConversation::SendHandOver() {
  GameState& s = game_.state;
  handOverDue_ = false;
  const int seat = awaitingSeat_;
  const int slot = SlotOfSeat(seat);
  if (awaiting_ == Awaiting::Placement) {
    SendAcknowledged(slot, MsgCode::PlacementBegins);
    // The list marks whoever places now, here as on the others' screens.
    game_.UI().RepaintStatusPanel();
    ShowStatus(s.playerNames[seat] + lan_text::kPlacing);
    Broadcast(MsgCode::PlacementPasses, seat);
  } else {
    SendAcknowledged(slot, MsgCode::TurnBegins);
    Broadcast(MsgCode::JoinerTurnBegins, seat);
  }
}

void LanConversation::PassPlacement() {
  GameState& s = game_.state;
  ++s.setupRound;
  s.currentPlayer = s.currentPlayer % s.playerCount + 1;
  const int p = s.currentPlayer;
  if (p >= 2 && p <= s.seatCount) {
    HandToJoiner(p, Awaiting::Placement);
    return;
  }
  for (int q = s.seatCount + 1; q <= s.playerCount && s.setupRound <= s.playerCount; ++q) {
    QueueComputerSetup(game_, q);
    ++s.setupRound;
  }
  s.currentPlayer = 1;
  s.phase = TurnPhase::None;
  QueueCurrentPlayer(game_);
  s.humanTurnStarted = false;
}

// The turn of currentPlayer is over: on to the next player who still owns
// territory, running the computers' turns at once, until a human is due.
// One pass over the players at most: should every human be out, an end-turn
// entry carries the computers on after the playback, as in a local game.
void LanConversation::HandTurnOn() {
  GameState& s = game_.state;
  Quiet quiet(*this);
  const int n = s.playerCount;
  for (int step = 0; step < n; ++step) {
    ++s.turnsTaken[s.currentPlayer];
    int p = s.currentPlayer;
    bool found = false;
    for (int i = 0; i < n && !found; ++i) {
      p = p % n + 1;
      found = s.players[p].territoryCountOwned > 0;
    }
    if (!found) return;  // nobody owns anything: no turn to hand on
    s.currentPlayer = p;
    if (p == 1) {
      s.territoryMark.Fill(YesNo::No);
      s.territoryPicked.Fill(YesNo::No);
      RedrawAllTerritories(game_);
      s.humanTurnStarted = false;
      return;
    }
    if (p <= s.seatCount) {
      QueueCurrentPlayer(game_);
      HandToJoiner(p, Awaiting::Turn);
      return;
    }
    RunComputerTurn(game_);
    if (s.gameWon) return;
  }
  game_.messages.Clear();
  AddMessageEntry(game_, MessageKind::EndTurn);
}

// --- The game's LAN points ----------------------------------------------------

void LanConversation::OnTick(Game&) {
  FlushDrawn();
  if (ended_) return;
  if (pending_.code != 0) {
    ++pending_.ticks;
    if (pending_.resends > kMostResends) {
      End(lan_text::kNetworkErrors);
      return;
    }
    if (pending_.ticks > kResendAfterTicks) Resend();
  }
  if (handOverDue_ && game_.actions.playPosition >= game_.actions.Count()) SendHandOver();
}

void LanConversation::EntryStarting(Game&, bool action, const QueuedAction& e) {
  // Entries that tell the others with a message of their own.
  bool mirrored = false;
  if (action && IsHost()) {
    switch (static_cast<ActionKind>(e.kind)) {
      case ActionKind::Territory:
      case ActionKind::HighlightContinent:
      case ActionKind::UnhighlightContinent:
      case ActionKind::HighlightOwnArmies:
      case ActionKind::UnhighlightOwnArmies:
      case ActionKind::EndOfGame:
        mirrored = true;
        break;
      default:
        break;
    }
  } else if (!action) {
    switch (static_cast<MessageKind>(e.kind)) {
      case MessageKind::MarkContinent:
      case MessageKind::UnmarkContinent:
      case MessageKind::EndOfGame:
        mirrored = true;
        break;
      default:
        break;
    }
  }
  if (mirrored && !entryQuiet_) {
    entryQuiet_ = true;
    ++quiet_;
  }
}

void LanConversation::ActionPlayed(Game&, const QueuedAction& e) {
  GameState& s = game_.state;
  if (entryQuiet_) {
    entryQuiet_ = false;
    --quiet_;
  }
  if (!IsHost() || ended_) return;
  switch (static_cast<ActionKind>(e.kind)) {
    case ActionKind::Territory:
      subject_.subjectTerritory = e.Territory();
      subject_.shownOwner = e.ShownOwner();
      subject_.shownArmies = e.ShownArmies();
      subject_.shownHighlight = e.Highlighted();
      Broadcast(MsgCode::TerritoryReplayed);
      break;
    case ActionKind::OpenCardWindow:
      Broadcast(MsgCode::CardWindowOpened);
      break;
    case ActionKind::CloseCardWindow:
      Broadcast(MsgCode::CardWindowClosed);
      break;
    case ActionKind::HighlightContinent:
    case ActionKind::UnhighlightContinent:
      subject_.continentNumber = e.Continent();
      Broadcast(e.kind == static_cast<std::int32_t>(ActionKind::HighlightContinent)
                    ? MsgCode::ContinentMarked
                    : MsgCode::ContinentUnmarked);
      break;
    case ActionKind::CurrentPlayer:
      if (waitingForJoiners_) break;
      BroadcastAs(MsgCode::CurrentPlayerShown, e.Player());
      ShowStatus(s.playerNames[e.Player()] + lan_text::kToPlay);
      break;
    case ActionKind::HighlightOwnArmies:
      BroadcastAs(MsgCode::ComputerPlacementShown, e.Player());
      ShowStatus(s.playerNames[e.Player()] + lan_text::kPlacing);
      break;
    case ActionKind::UnhighlightOwnArmies:
      BroadcastAs(MsgCode::ComputerPlacementEnded, e.Player());
      break;
    case ActionKind::EndOfGame:
      Broadcast(MsgCode::GameWon);
      break;
    default:
      break;
  }
}

void LanConversation::MessagePlayed(Game&, const QueuedAction& e) {
  GameState& s = game_.state;
  FlushDrawn();
  if (entryQuiet_) {
    entryQuiet_ = false;
    --quiet_;
  }
  if (ended_) return;
  const bool host = IsHost();
  switch (static_cast<MessageKind>(e.kind)) {
    case MessageKind::MarkContinent:
    case MessageKind::UnmarkContinent: {
      if (s.gameWon) break;
      const bool marked = e.kind == static_cast<std::int32_t>(MessageKind::MarkContinent);
      subject_.continentNumber = e.Continent();
      if (host) {
        Broadcast(marked ? MsgCode::ContinentMarked : MsgCode::ContinentUnmarked);
      } else {
        SendToHost(marked ? MsgCode::JoinerContinentMarked : MsgCode::JoinerContinentUnmarked);
      }
      break;
    }
    case MessageKind::EndOfGame:
      if (host) {
        Broadcast(MsgCode::GameWon);
      } else {
        SendToHost(MsgCode::JoinerGameWon);
      }
      break;
    case MessageKind::JoinRequest: {
      if (host) break;
      const std::string hello = BuildHelloMessage(e.text);
      if (!SendRaw(1, hello, CodeOf(MsgCode::Hello), HostSend::Own)) {
        ShowStatus(lan_text::kNoServer);
        s.commands.newGame = s.commands.open = true;
      }
      break;
    }
    default:
      break;
  }
}

void LanConversation::HumanTurnStarted(Game&) {
  FlushDrawn();
  GameState& s = game_.state;
  if (!IsHost() || ended_) return;
  ShowStatus(s.playerNames[1] + lan_text::kToPlay);
  Broadcast(MsgCode::HostTurnBegins);
}

void LanConversation::TerritoryDrawn(Game&, int territory, bool highlighted) {
  const GameState& s = game_.state;
  if (quiet_ > 0 || ended_ || s.setupRound == 0) return;
  const bool tell = IsHost() ? s.currentPlayer == 1 || s.currentPlayer > s.seatCount
                             : s.ownSeat >= 2 && s.currentPlayer == s.ownSeat && started_;
  if (!tell) return;
  for (auto& [t, marked] : drawn_) {
    if (t == territory) {
      marked = highlighted;
      return;
    }
  }
  drawn_.emplace_back(territory, highlighted);
}

void LanConversation::FlushDrawn() {
  std::vector<std::pair<int, bool>> drawn;
  drawn.swap(drawn_);
  if (ended_) return;
  for (const auto& [t, marked] : drawn) {
    subject_.subjectTerritory = t;
    subject_.drawMarked = marked;
    if (IsHost()) {
      Broadcast(MsgCode::TerritoryChanged);
    } else {
      SendToHost(MsgCode::JoinerTerritoryChanged);
    }
  }
}

void LanConversation::InitialPlacementDone(Game&) {
  FlushDrawn();
  if (ended_) return;
  if (IsHost()) {
    PassPlacement();
  } else {
    SendAcknowledged(1, MsgCode::PlacementDone);
  }
}

void LanConversation::TurnEnded(Game&) {
  FlushDrawn();
  if (ended_) return;
  if (IsHost()) {
    HandTurnOn();
  } else {
    SendAcknowledged(1, MsgCode::TurnDone);
  }
}

void LanConversation::CardsTraded(Game&) {
  FlushDrawn();
  if (ended_) return;
  if (IsHost()) {
    Broadcast(MsgCode::CardsTraded);
  } else {
    SendToHost(MsgCode::JoinerCardsTraded);
  }
}

}  // namespace korvane
