#pragma once

#include <cstdint>
#include <string>

namespace korvane {

// How a host's send was addressed; it decides whether slot 1 is named in the
// error text.
enum class HostSend {
  Own,         // the host's own messages: slot 1 is not named
  RelayOrAck,  // relays and acknowledgements: slot 1 is named " 1"
};

// A failed send on a joiner (over its link to the host) or of a discovery
// probe: "socket send ERROR " and the code.
std::string SendErrorText(std::int32_t code);

// A failed send on the host to JoinerSlot `slot` (1 to 4). Slots 2 to 4 are
// always named; slot 1 only in relays and acknowledgements.
std::string HostSendErrorText(std::int32_t code, int slot, HostSend kind);

// A read that yielded nothing, or a received snapshot that was refused.
const char* ReceiveErrorText();

}  // namespace korvane
