// SPDX-License-Identifier: GPL-3.0-or-later
// Sending: framing, addressing, the one acknowledged message a machine waits
// for and its resends.
#include "core/net/lan_conversation.h"

#include <optional>
#include <string>

#include "core/game.h"
#include "core/net/lan_conversation_internal.h"
#include "core/net/lan_texts.h"

namespace korvane {

using lan_detail::CodeOf;

namespace {

constexpr int kResendAfterTicks = 4;
constexpr int kMostResends = 3;

}  // namespace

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

// Each timer step: the drawing of this machine goes out, an acknowledgement
// that is late brings a resend (and too many the end), and a hand-over waits
// for the host's replay to play out.
void LanConversation::OnTick(Game&) {
  FlushDrawn();
  if (ended_) return;
  CloseSilentLinks();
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

}  // namespace korvane
