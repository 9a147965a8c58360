// SPDX-License-Identifier: GPL-3.0-or-later
// Receiving on either side: whole messages out of the stream, the refusal
// report, the loading of a snapshot and the memory of hand-overs acted on.
#include "core/net/lan_conversation.h"

#include <string>

#include "core/game.h"
#include "core/net/lan_texts.h"

namespace korvane {

void LanConversation::OnReceived(int slot, std::string_view bytes) {
  if (slot < 1 || slot > kLanSlots || !links_[slot].open || ended_) return;
  // Own drawings go out before anything received is handled: their messages carry the present
  // state, which an incoming snapshot may replace.
  FlushDrawn();
  Link& link = links_[slot];
  link.reassembler.Feed(bytes);
  std::string message;
  // One read may hold several messages or only part of one. Whole ones are handled in turn, and a
  // remainder stays in the reassembler until more bytes come.
  for (;;) {
    const StreamReassembler::Status status = link.reassembler.Next(message);
    if (status == StreamReassembler::Status::NeedMore) return;
    if (status == StreamReassembler::Status::Broken) {
      // Code 0 makes the refusal text leave the number out, since no message could be read.
      handlingCode_ = 0;
      Refuse(slot, "bytes that are no message");
      OnClosed(slot);
      return;
    }
    Handle(slot, message);
    // Handling a message may end the game or close this link; whatever was still buffered is then
    // left alone.
    if (ended_ || !links_[slot].open) return;
  }
}

void LanConversation::Handle(int slot, const std::string& message) {
  const NetMessage parsed = ParseMessage(message);
  handlingCode_ = parsed.code;
  if (IsHost()) {
    HostReceives(slot, parsed);
  } else {
    JoinerReceives(slot, parsed);
  }
}

// Reports once per link until Acted or an accepted roster clears the flag, so a run of bad
// messages doesn't keep overwriting the status line. An unseated link on slot 3 is called
// "connection 3".
void LanConversation::Refuse(int slot, std::string_view what) {
  Link& link = links_[slot];
  if (link.refusalReported) return;
  link.refusalReported = true;
  std::string from = "the host";
  if (IsHost()) {
    from =
        link.seat >= 2 ? game_.state.playerNames[link.seat] : "connection " + std::to_string(slot);
  }
  ShowStatus(ReceiveRefusedText(handlingCode_, from, what));
}

bool LanConversation::Load(int slot, std::string_view payload) {
  const DecodedSnapshot decoded = DecodeSnapshot(payload);
  // A game keeps its map; only the start message may bring another.
  if (started_ || IsHost()) {
    // Checked before the snapshot is applied, so a refusal here leaves the game state untouched.
    if (SnapshotMap(decoded) != game_.state.currentMap) {
      Refuse(slot, "another map");
      return false;
    }
  }
  if (const SnapshotLoad load = ApplySnapshot(game_, received_, payload); !load.loaded) {
    Refuse(slot, load.refusedField);
    return false;
  }
  return true;
}

// Matches only the last hand-over acted on. After a turn with key 4, a resend with key 4 is a
// repeat, while the next turn with key 5 is new.
bool LanConversation::RepeatOfActed(Link& link, std::int32_t code, std::int32_t key) {
  return link.lastActedAck == code && link.lastActedKey == key;
}

void LanConversation::Acted(Link& link, std::int32_t code, std::int32_t key) {
  link.lastActedAck = code;
  link.lastActedKey = key;
  link.refusalReported = false;
}

}  // namespace korvane
