// Receiving on either side: whole messages out of the stream, the refusal
// report, the loading of a snapshot and the memory of hand-overs acted on.
#include "core/net/lan_conversation.h"

#include <string>

#include "core/game.h"
#include "core/net/lan_texts.h"

namespace korvane {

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

void LanConversation::Handle(int slot, const std::string& message) {
  const NetMessage parsed = ParseMessage(message);
  if (IsHost()) {
    HostReceives(slot, parsed);
  } else {
    JoinerReceives(slot, parsed);
  }
}

void LanConversation::Refuse(int slot) {
  Link& link = links_[slot];
  if (link.refusalReported) return;
  link.refusalReported = true;
  ShowStatus(ReceiveErrorText());
}

bool LanConversation::Load(int slot, std::string_view payload) {
  const DecodedSnapshot decoded = DecodeSnapshot(payload);
  // A game keeps its map; only the start message may bring another.
  if (started_ || IsHost()) {
    if (SnapshotMap(decoded) != game_.state.currentMap) {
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

bool LanConversation::RepeatOfActed(Link& link, std::int32_t code, std::int32_t key) {
  return link.lastActedAck == code && link.lastActedKey == key;
}

void LanConversation::Acted(Link& link, std::int32_t code, std::int32_t key) {
  link.lastActedAck = code;
  link.lastActedKey = key;
  link.refusalReported = false;
}

}  // namespace korvane
