// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/state_snapshot.h"
#include "core/state/game_state.h"
#include "core/state/table.h"

namespace korvane {

// Every code a LAN message can carry. The four digits lead each message.
enum class MsgCode : std::int32_t {
  Hello = 1000,                    // J->H: a joiner's name
  Roster = 1001,                   // H->J: the recipient's seat and every name so far
  GameStart = 1002,                // H->J: dealt, the game begins
  TerritoryChanged = 1003,         // H->J: redraw the subject territory
  PlacementBegins = 1004,          // H->J: the recipient places its initial armies
  PlacementDone = 1005,            // J->H: all initial armies placed
  JoinerTerritoryChanged = 1006,   // J->H: a territory changed in the joiner's turn
  TurnBegins = 1007,               // H->J: the recipient's turn begins
  ComputerPlacementShown = 1008,   // H->J: highlight a computer's initial armies
  ComputerPlacementEnded = 1009,   // H->J: and take the highlight away again
  HostTurnBegins = 1010,           // H->J: the host player's turn begins
  TurnDone = 1011,                 // J->H: the joiner ended its turn
  CurrentPlayerShown = 1012,       // H->J: a computer player's turn is replayed
  CardWindowOpened = 1013,         // H->J: a computer's trade is replayed
  CardWindowClosed = 1014,         // H->J
  CardsTraded = 1015,              // H->J: a human traded cards
  JoinerCardsTraded = 1016,        // J->H
  TerritoryReplayed = 1017,        // H->J: draw the shown owner and armies
  PlacementPasses = 1018,          // H->J: another player's initial placement begins
  HostQuit = 1019,                 // H->J
  JoinerQuit = 1020,               // J->H
  OtherJoinerQuit = 1021,          // H->J: relay of 1020, naming the quitting player
  JoinerTurnBegins = 1022,         // H->J: another joiner's turn begins
  ContinentMarked = 1023,          // H->J
  ContinentUnmarked = 1024,        // H->J
  JoinerContinentMarked = 1025,    // J->H
  JoinerContinentUnmarked = 1026,  // J->H
  GameWon = 1027,                  // H->J
  JoinerGameWon = 1028,            // J->H
  PlacementBeginsAck = 2004,
  PlacementDoneAck = 2005,
  TurnBeginsAck = 2007,
  TurnDoneAck = 2011,
  Probe = 9999,  // J->H over a discovery connection
};

enum class PayloadShape { Unknown, None, Name, Roster, Snapshot };

// Unknown for a code outside the table; the receiver ignores such messages.
PayloadShape ShapeOf(std::int32_t code);

constexpr int kCodeWidth = 4;
constexpr int kMaxNameLength = 20;
constexpr int kMaxSeats = 5;  // the host and up to four joiners
constexpr std::size_t kMaxMessageLength = kCodeWidth + snapshot_layout::kMaxSnapshotLength;

struct NetMessage {
  std::int32_t code = 0;  // 0 when the first four characters hold no number
  std::string payload;
  friend bool operator==(const NetMessage&, const NetMessage&) = default;
};

// Splits one whole message into its code (the leading four characters read
// as a decimal number, spaces skipped) and the rest.
NetMessage ParseMessage(std::string_view message);

// 1000: the name as typed, cut to 20 characters, not filled.
std::string BuildHelloMessage(std::string_view name);
std::string ReadHelloName(std::string_view payload);

// 1001, to the joiner of seat `recipientSeat`: its seat, the count of names
// and the names of players 1..registeredPlayers, each filled to 20.
std::string BuildRosterMessage(const GameState& state, int registeredPlayers, int recipientSeat);

struct Roster {
  std::int32_t ownSeat = 0;
  std::int32_t count = 0;  // the host's registered players
  Table<std::string, kMaxSeats> names;
  friend bool operator==(const Roster&, const Roster&) = default;
};

// Empty when the seat or the count is not a digit from 2 to 5: neither could
// come from a host, and a wrong own seat would let this machine play another
// player's turn. Missing names read as empty; trailing spaces are stripped.
std::optional<Roster> ReadRoster(std::string_view payload);

// The joiner takes its seat and the names; the player count grows to the
// roster's if smaller. The caller keeps the roster's count as its number of
// registered players.
void ApplyRoster(GameState& state, const Roster& roster);

// 9999: a discovery probe, nothing after the code.
std::string BuildProbeMessage();

// Any code of the snapshot shape, with the snapshot of the state as it is.
std::string BuildStateMessage(MsgCode code, const Game& game, const MessageSubject& shown);

// 1003 and 1006: the territory just drawn becomes the subject, `marked` as
// it was drawn.
std::string BuildTerritoryMessage(MsgCode code, const Game& game, MessageSubject& shown,
                                  int territory, bool marked);

// 1017: a replayed territory update, with the owner, armies and highlight the
// replay shows, which may lag the true state.
std::string BuildReplayTerritoryMessage(const Game& game, MessageSubject& shown, int territory,
                                        TerritoryState shownState, bool highlight);

// 1023 to 1026: the continent the highlight is about.
std::string BuildContinentMessage(MsgCode code, const Game& game, MessageSubject& shown,
                                  int continent);

// 1008, 1009, 1012 and 1021 name a player other than the current one: the
// snapshot carries `player` as current player; the state keeps its own.
std::string BuildPlayerMessage(MsgCode code, const Game& game, const MessageSubject& shown,
                               int player);

}  // namespace korvane
