// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/lan_texts.h"

namespace korvane {

std::string SendErrorText(std::int32_t code) {
  return "socket send ERROR " + std::to_string(code);
}

std::string HostSendErrorText(std::int32_t code, int slot, HostSend kind) {
  std::string text = SendErrorText(code);
  // With code 12, slot 1 gives "socket send ERROR 12" for an own message and "socket send ERROR 12
  // 1" for a relay; slot 3 gives "socket send ERROR 12 3" either way.
  if (slot != 1 || kind == HostSend::RelayOrAck) text += " " + std::to_string(slot);
  return text;
}

std::string MoveRefusedText(const std::string& name, std::int32_t code, std::string_view what) {
  // The closing full stop is added here, so `what` comes without one.
  return "Refused from " + name + " (" + std::to_string(code) + "): " + std::string(what) + ".";
}

const char* ReceiveErrorText() {
  return "socket receive ERROR";
}

std::string ReceiveRefusedText(std::int32_t code, const std::string& from, std::string_view what) {
  std::string text = ReceiveErrorText();
  // With code 0 the text reads, for example, "socket receive ERROR from the host: bytes that are
  // no message".
  if (code != 0) text += " " + std::to_string(code);
  return text + " from " + from + ": " + std::string(what);
}

}  // namespace korvane

namespace korvane::lan_text {

std::string WonText(const std::string& name, int losses) {
  return name + " has won the game ! , " + std::to_string(losses) + " losses. ";
}

}  // namespace korvane::lan_text
