// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/net_message.h"

#include <algorithm>
#include <cassert>

#include "core/platform/text.h"

namespace korvane {

namespace {

// Turns LAN messages into text and back. A message is a four-digit code followed at once by its
// payload, and ShapeOf tells from the code which kind of payload to expect. The roster is laid out
// by byte position, so BuildRosterMessage and ReadRoster must agree on widths, and ApplyRoster
// then copies the result into the game state. The state messages all end in WithSnapshot. The
// territory and continent builders first record their subject in the caller's MessageSubject, so
// it stays set for later messages built from the same object.
bool IsSnapshotCode(std::int32_t code) {
  return (code >= 1002 && code <= 1028) || code == 2004 || code == 2005 || code == 2007 ||
         code == 2011;
}

std::string CodeText(MsgCode code) {
  return std::to_string(static_cast<std::int32_t>(code));
}

std::string WithSnapshot(MsgCode code, std::string snapshot) {
  // Holds callers to codes that ShapeOf maps to Snapshot, so 1000, 1001 and 9999 never go out with
  // one. The check vanishes when NDEBUG is defined.
  assert(ShapeOf(static_cast<std::int32_t>(code)) == PayloadShape::Snapshot);
  return CodeText(code) + snapshot;
}

// A one-digit field of the roster; anything else reads as 0.
std::int32_t Digit(std::string_view payload, std::size_t at) {
  if (at >= payload.size()) return 0;
  const char c = payload[at];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

char DigitChar(int v) {
  return static_cast<char>('0' + std::clamp(v, 0, 9));
}

std::string StripTrailingSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

PayloadShape ShapeOf(std::int32_t code) {
  switch (code) {
    case static_cast<std::int32_t>(MsgCode::Probe):
      return PayloadShape::None;
    case static_cast<std::int32_t>(MsgCode::Hello):
      return PayloadShape::Name;
    case static_cast<std::int32_t>(MsgCode::Roster):
      return PayloadShape::Roster;
    default:
      return IsSnapshotCode(code) ? PayloadShape::Snapshot : PayloadShape::Unknown;
  }
}

NetMessage ParseMessage(std::string_view message) {
  NetMessage m;
  // The substr clamps to the message's length, so a text shorter than four characters gives a
  // short head and, further down, an empty payload instead of an exception.
  const std::string_view head = message.substr(0, kCodeWidth);
  std::size_t i = 0;
  while (i < head.size() && head[i] == ' ') ++i;
  // Reading stops at the first character that is not a digit, so "12x4" gives 12. Four digits at
  // most cannot overflow the code.
  for (; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i) {
    m.code = m.code * 10 + (head[i] - '0');
  }
  m.payload = std::string(message.substr(head.size()));
  return m;
}

std::string BuildHelloMessage(std::string_view name) {
  return CodeText(MsgCode::Hello) + std::string(Utf8Prefix(name, kMaxNameLength));
}

std::string ReadHelloName(std::string_view payload) {
  return std::string(Utf8Prefix(payload, kMaxNameLength));
}

std::string BuildRosterMessage(const GameState& state, int registeredPlayers, int recipientSeat) {
  const int n = std::clamp(registeredPlayers, 0, kMaxSeats);
  std::string out = CodeText(MsgCode::Roster);
  out.push_back(DigitChar(recipientSeat));
  out.push_back(DigitChar(n));
  for (int p = 1; p <= n; ++p) {
    const std::string_view name = Utf8Prefix(state.playerNames[p], kMaxNameLength);
    out.append(name);
    // Widths count bytes. The name must already be cut to kMaxNameLength here, or the unsigned
    // subtraction would wrap to a huge fill.
    out.append(static_cast<std::size_t>(kMaxNameLength) - name.size(), ' ');
  }
  return out;
}

std::optional<Roster> ReadRoster(std::string_view payload) {
  Roster r;
  r.ownSeat = Digit(payload, 0);
  r.count = Digit(payload, 1);
  if (r.ownSeat < 2 || r.ownSeat > kMaxSeats) return std::nullopt;
  if (r.count < 2 || r.count > kMaxSeats) return std::nullopt;
  for (int p = 1; p <= r.count; ++p) {
    // Two digits come before the names, so player 1 starts at 2 and player 3 at 2 + 20 * 2 = 42.
    // The test below keeps substr from throwing when the payload ends early.
    const auto at = static_cast<std::size_t>(2 + kMaxNameLength * (p - 1));
    if (at < payload.size()) r.names[p] = StripTrailingSpaces(payload.substr(at, kMaxNameLength));
  }
  return r;
}

void ApplyRoster(GameState& state, const Roster& roster) {
  state.ownSeat = roster.ownSeat;
  // Names past the roster's count keep what they held.
  for (int p = 1; p <= roster.count; ++p) state.playerNames[p] = roster.names[p];
  state.playerCount = std::max(state.playerCount, roster.count);
}

std::string BuildProbeMessage() {
  return CodeText(MsgCode::Probe);
}

std::string BuildStateMessage(MsgCode code, const Game& game, const MessageSubject& shown) {
  return WithSnapshot(code, BuildSnapshot(game, shown));
}

std::string BuildTerritoryMessage(MsgCode code, const Game& game, MessageSubject& shown,
                                  int territory, bool marked) {
  shown.subjectTerritory = territory;
  shown.drawMarked = marked;
  return BuildStateMessage(code, game, shown);
}

std::string BuildReplayTerritoryMessage(const Game& game, MessageSubject& shown, int territory,
                                        TerritoryState shownState, bool highlight) {
  shown.subjectTerritory = territory;
  shown.shownOwner = shownState.owner;
  shown.shownArmies = shownState.armies;
  shown.shownHighlight = highlight;
  return BuildStateMessage(MsgCode::TerritoryReplayed, game, shown);
}

std::string BuildContinentMessage(MsgCode code, const Game& game, MessageSubject& shown,
                                  int continent) {
  shown.continentNumber = continent;
  return BuildStateMessage(code, game, shown);
}

std::string BuildPlayerMessage(MsgCode code, const Game& game, const MessageSubject& shown,
                               int player) {
  // The number goes to the snapshot writer as an argument, which is why the game can stay const.
  return WithSnapshot(code, BuildSnapshotAs(game, shown, player));
}

}  // namespace korvane
