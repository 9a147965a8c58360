// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// A failed send on the host to the joiner on slot `slot` (1 to 4). Slots 2
// to 4 are always named; slot 1 only in relays and acknowledgements.
std::string HostSendErrorText(std::int32_t code, int slot, HostSend kind);

// A joiner's change the host's rules do not allow: who sent it, the
// message's code and what was wrong.
std::string MoveRefusedText(const std::string& name, std::int32_t code, std::string_view what);

// A read that yielded nothing, or a received snapshot that was refused.
const char* ReceiveErrorText();
// The same, saying what was refused and from whom: "socket receive ERROR",
// then " ", the code (when the bytes had one), " from ", who, ": ", what.
std::string ReceiveRefusedText(std::int32_t code, const std::string& from, std::string_view what);

}  // namespace korvane

namespace korvane::lan_text {
inline constexpr const char* kWaitingForJoiners = "Waiting for others to join... ";
inline constexpr const char* kPressF2 =
    "Waiting for others to join...   Press F2 to begin with current players.";
inline constexpr const char* kWaitingForHost = "Waiting for host to start game... ";
inline constexpr const char* kNoServer =
    "ERROR - Couldn't find Korvane server game. Be sure to start the server first.";
// The host answered (a roster came) but closed the link before the start:
// it quit, or another joiner left and the lobby opened again.
inline constexpr const char* kHostClosedLobby =
    "The host closed the connection before the game began. Join again with New Game.";
inline constexpr const char* kSearching = "Searching for available games... ";
inline constexpr const char* kPlayerLimits =
    "Maximum amount of players allowed - 5, minimum amount of players allowed - 3";
inline constexpr const char* kComputersQuestion = "How many computer players do you want?";
inline constexpr const char* kNobodyJoined = "No player has joined yet.";
inline constexpr const char* kPlacing = ", initial army placement.";
inline constexpr const char* kToPlay = " to play..";
inline constexpr const char* kPlacementPrompt =
    "Select a territory for initial army placement, available: ";
inline constexpr const char* kCapitalPrompt = "Select your capital city.";
inline constexpr const char* kNetworkErrors = "Network errors, End of Game.";
inline constexpr const char* kHostQuit = "Server player has quit the game, End of Game.";
inline constexpr const char* kJoinerQuit = " has quit the game, End of Game.";
inline constexpr const char* kOtherJoinerQuit = ", has quit the game, End of Game.";
// The name, then " has won the game ! , ", the losses and " losses. ".
std::string WonText(const std::string& name, int losses);
}  // namespace korvane::lan_text
