// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the files of LanConversation share; nothing outside core/net/
// includes this header.

#include <cstdint>

#include "core/net/lan_conversation.h"
#include "core/net/net_message.h"

namespace korvane {

namespace lan_detail {

inline std::int32_t CodeOf(MsgCode code) {
  return static_cast<std::int32_t>(code);
}

// The acknowledgements of the four hand-over messages.
inline bool IsAck(std::int32_t code) {
  return code == 2004 || code == 2005 || code == 2007 || code == 2011;
}

}  // namespace lan_detail

// While the conversation itself redraws (a received message, an entry whose
// own message tells the others), DrawTerritory must not report the change
// again.
class LanConversation::Quiet {
 public:
  explicit Quiet(LanConversation& conversation) : conversation_(conversation) {
    ++conversation_.quiet_;
  }
  ~Quiet() { --conversation_.quiet_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  LanConversation& conversation_;
};

}  // namespace korvane
