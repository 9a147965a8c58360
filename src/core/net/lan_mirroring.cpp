// SPDX-License-Identifier: GPL-3.0-or-later
// Mirroring: the host's replay, and whatever a rule of this machine draws,
// told to the other machines as it plays.
#include "core/net/lan_conversation.h"

#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/net/lan_conversation_internal.h"
#include "core/net/lan_texts.h"
#include "core/playback/queues.h"

namespace korvane {

using lan_detail::CodeOf;

namespace {

// Entries that tell the others with a message of their own.
bool IsMirrored(bool action, bool host, std::int32_t kind) {
  // These host entries draw on the board and are announced by ActionPlayed with a message of their
  // own. Their drawings must stay out of drawn_, or the joiners would hear of each one twice.
  if (action && host) {
    switch (static_cast<ActionKind>(kind)) {
      case ActionKind::Territory:
      case ActionKind::HighlightContinent:
      case ActionKind::UnhighlightContinent:
      case ActionKind::HighlightOwnArmies:
      case ActionKind::UnhighlightOwnArmies:
      case ActionKind::EndOfGame:
        return true;
      default:
        return false;
    }
  }
  // On a joiner no action counts as mirrored, matching ActionPlayed, which sends only on the host.
  if (action) return false;
  switch (static_cast<MessageKind>(kind)) {
    case MessageKind::MarkContinent:
    case MessageKind::UnmarkContinent:
    case MessageKind::EndOfGame:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Raises quiet_ for the length of one entry, so that TerritoryDrawn records nothing while it
// plays. entryQuiet_ remembers the raise, so ActionPlayed or MessagePlayed lowers the count
// exactly once; quiet_ is a count because other quiet scopes may overlap.
void LanConversation::EntryStarting(Game&, bool action, const QueuedAction& entry) {
  if (IsMirrored(action, IsHost(), entry.kind) && !entryQuiet_) {
    entryQuiet_ = true;
    ++quiet_;
  }
}

void LanConversation::ActionPlayed(Game&, const QueuedAction& entry) {
  GameState& s = game_.state;
  // Lowered ahead of the returns below: a raise left standing would mute TerritoryDrawn from then
  // on.
  if (entryQuiet_) {
    entryQuiet_ = false;
    --quiet_;
  }
  if (!IsHost() || ended_) return;
  switch (static_cast<ActionKind>(entry.kind)) {
    case ActionKind::Territory:
      // The subject is filled before the broadcast because the message is built from it. The
      // joiner puts the shown owner and armies into its display table, not into its territories.
      subject_.subjectTerritory = entry.Territory();
      subject_.shownOwner = entry.ShownOwner();
      subject_.shownArmies = entry.ShownArmies();
      subject_.shownHighlight = entry.Highlighted();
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
      subject_.continentNumber = entry.Continent();
      Broadcast(entry.kind == static_cast<std::int32_t>(ActionKind::HighlightContinent)
                    ? MsgCode::ContinentMarked
                    : MsgCode::ContinentUnmarked);
      break;
    case ActionKind::CurrentPlayer:
      if (waitingForJoiners_) break;
      // The message is built for the entry's player, while the state's current player stays as it
      // is. A joiner shows that name and then restores the current player it had.
      BroadcastAs(MsgCode::CurrentPlayerShown, entry.Player());
      ShowStatus(s.playerNames[entry.Player()] + lan_text::kToPlay);
      break;
    case ActionKind::HighlightOwnArmies:
      BroadcastAs(MsgCode::ComputerPlacementShown, entry.Player());
      ShowStatus(s.playerNames[entry.Player()] + lan_text::kPlacing);
      break;
    case ActionKind::UnhighlightOwnArmies:
      BroadcastAs(MsgCode::ComputerPlacementEnded, entry.Player());
      break;
    case ActionKind::EndOfGame:
      Broadcast(MsgCode::GameWon);
      break;
    default:
      break;
  }
}

void LanConversation::MessagePlayed(Game&, const QueuedAction& entry) {
  GameState& s = game_.state;
  // Drawings recorded before this entry go out ahead of the entry's own message, so the other side
  // sees them in the order they were made.
  FlushDrawn();
  if (entryQuiet_) {
    entryQuiet_ = false;
    --quiet_;
  }
  if (ended_) return;
  const bool host = IsHost();
  switch (static_cast<MessageKind>(entry.kind)) {
    case MessageKind::MarkContinent:
    case MessageKind::UnmarkContinent: {
      if (s.gameWon) break;
      const bool marked = entry.kind == static_cast<std::int32_t>(MessageKind::MarkContinent);
      subject_.continentNumber = entry.Continent();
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
    // Plays on a joiner after the two pauses StartJoining queued before it. The hello goes over
    // slot 1, the link to the host, and carries the entry's text instead of a snapshot. When it
    // can't be sent, both commands are switched on again along with the error text.
    case MessageKind::JoinRequest: {
      if (host) break;
      const std::string hello = BuildHelloMessage(entry.text);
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
  // The moves of the turn before must reach the joiners before the message that opens the host's
  // turn.
  FlushDrawn();
  GameState& s = game_.state;
  if (!IsHost() || ended_) return;
  ShowStatus(s.playerNames[1] + lan_text::kToPlay);
  Broadcast(MsgCode::HostTurnBegins);
}

// Notes a territory to be told at the next FlushDrawn instead of sending at once. Nothing is noted
// while quiet, after the end, or while the setup round is still 0.
void LanConversation::TerritoryDrawn(Game&, int territory, bool highlighted) {
  const GameState& s = game_.state;
  if (quiet_ > 0 || ended_ || s.setupRound == 0) return;
  // Each change is told by one machine only. With seatCount 3 and five players, the host tells for
  // players 1, 4 and 5, and the joiners in seats 2 and 3 tell their own. Without this, a change
  // received from another machine would be echoed back.
  const bool tell = IsHost() ? s.currentPlayer == 1 || s.currentPlayer > s.seatCount
                             : s.ownSeat >= 2 && s.currentPlayer == s.ownSeat && started_;
  if (!tell) return;
  // A territory drawn again before the flush keeps its place and takes the latest highlight: 7
  // marked, 9 unmarked, 7 unmarked goes out as two messages, 7 then 9, both unmarked.
  for (auto& [drawnTerritory, marked] : drawn_) {
    if (drawnTerritory == territory) {
      marked = highlighted;
      return;
    }
  }
  drawn_.emplace_back(territory, highlighted);
}

void LanConversation::FlushDrawn() {
  std::vector<std::pair<int, bool>> drawn;
  // Swapping empties drawn_ before the first send, so a drawing noted meanwhile waits for the next
  // flush and the loop runs over a list that can't change. After the end the swapped-out entries
  // are simply dropped.
  drawn.swap(drawn_);
  if (ended_) return;
  for (const auto& [territory, marked] : drawn) {
    subject_.subjectTerritory = territory;
    subject_.drawMarked = marked;
    if (IsHost()) {
      Broadcast(MsgCode::TerritoryChanged);
    } else {
      SendToHost(MsgCode::JoinerTerritoryChanged);
    }
  }
}

void LanConversation::CardsTraded(Game&) {
  // Territory changes made before the trade are sent first, so the trade arrives after them.
  FlushDrawn();
  if (ended_) return;
  if (IsHost()) {
    Broadcast(MsgCode::CardsTraded);
  } else {
    SendToHost(MsgCode::JoinerCardsTraded);
  }
}

}  // namespace korvane
