// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/platform/ui.h"
#include "core/state/enums.h"
#include "core/state/game_state.h"
#include "core/state/table.h"

namespace korvane {

struct Game;

// The fixed-width text image of the game state that most LAN messages carry.
// Every field has a fixed offset, so both ends agree without any delimiter.
namespace snapshot_layout {
constexpr int kPlayers = 5;       // player records always cover five players
constexpr int kTerritories = 48;  // the territory table always covers 48
constexpr int kContinents = 8;    // continent flags per player
constexpr int kNameWidth = 20;

constexpr std::size_t kCurrentPlayer = 0;
constexpr std::size_t kTerritoryTable = 1;  // per territory: armies (4), owner (1)
constexpr std::size_t kTerritoryStride = 5;
constexpr std::size_t kPlayerTable = 241;
constexpr std::size_t kPlayerStride = 32;
constexpr std::size_t kCardDeck = 401;
constexpr std::size_t kHumanCount = 409;
constexpr std::size_t kPlayerCount = 411;
constexpr std::size_t kTurnsTaken = 413;
constexpr std::size_t kAttackMode = 433;
constexpr std::size_t kHiddenTerritories = 434;
constexpr std::size_t kCapitalCities = 435;
constexpr std::size_t kDrawMarked = 436;
constexpr std::size_t kSubjectTerritory = 437;
constexpr std::size_t kSetupRound = 440;
constexpr std::size_t kExchangeRecord = 444;
constexpr std::size_t kShownArmies = 456;
constexpr std::size_t kShownOwner = 460;
constexpr std::size_t kContinentNumber = 461;
constexpr std::size_t kShownHighlight = 463;
constexpr std::size_t kNames = 464;

constexpr std::size_t SnapshotLength(int names) {
  return kNames + static_cast<std::size_t>(kNameWidth * names);
}
constexpr std::size_t kMaxSnapshotLength = SnapshotLength(kPlayers);
}  // namespace snapshot_layout

// What one message is about, beyond the game itself: the sender sets it just
// before building the snapshot, the receiver reads it for the one display
// step the message names. The traded cards travel too, from and into
// Game::exchange, where the card window reads them.
struct MessageSubject {
  bool drawMarked = false;            // the subject territory is drawn marked
  std::int32_t subjectTerritory = 0;  // the territory the message is about
  std::int32_t shownArmies = 0;       // as replayed, which may lag the true state
  std::int32_t shownOwner = 0;
  bool shownHighlight = false;
  std::int32_t continentNumber = 0;  // the continent (un)highlighted
  friend constexpr bool operator==(const MessageSubject&, const MessageSubject&) = default;
};

// Player p of a snapshot: the part of the PlayerSlot that travels.
struct SnapshotPlayer {
  std::int32_t territoryCountOwned = 0;
  std::int32_t armyCount = 0;
  std::int32_t continentBonus = 0;
  std::array<std::int32_t, kCardKinds> cards{};
  Table<std::int32_t, snapshot_layout::kContinents> continentOwned;
  std::int32_t losses = 0;
  std::int32_t capitalTerritory = 0;
  friend constexpr bool operator==(const SnapshotPlayer&, const SnapshotPlayer&) = default;
};

// A snapshot read field by field, before anything is checked.
struct DecodedSnapshot {
  std::int32_t currentPlayer = 0;
  Table<TerritoryState, snapshot_layout::kTerritories> territories;
  Table<SnapshotPlayer, snapshot_layout::kPlayers> players;
  std::array<std::int32_t, kCardKinds> cardDeck{};
  std::int32_t humanCount = 0;
  std::int32_t playerCount = 0;
  Table<std::int32_t, snapshot_layout::kPlayers> turnsTaken;
  AttackMode attackMode = AttackMode::DiceLike;
  bool hiddenTerritories = false;
  bool capitalCities = false;
  MessageSubject subject;
  CardExchange exchange;
  std::int32_t setupRound = 0;
  Table<std::string, snapshot_layout::kPlayers> playerNames;  // 1..playerCount
  friend bool operator==(const DecodedSnapshot&, const DecodedSnapshot&) = default;
};

// Writes the state in the fixed layout: 464 + 20 * playerCount characters;
// names beyond the fifth are not written. No field ever grows or shrinks. A
// value too large for its decimal field (a territory of 10,000 armies in a
// very long game) is written in the same width as '#' and base-64 digits
// counting on from the field's decimal end, so it still arrives whole; only
// beyond that, or in one-character fields, is it capped.
std::string BuildSnapshot(const GameState& state, const CardExchange& exchange,
                          const MessageSubject& subject);
std::string BuildSnapshot(const Game& game, const MessageSubject& subject);

// As BuildSnapshot, but with `currentPlayer` written as `player`: messages
// that name a player other than the one whose turn it is.
std::string BuildSnapshotAs(const GameState& state, const CardExchange& exchange,
                            const MessageSubject& subject, int player);
std::string BuildSnapshotAs(const Game& game, const MessageSubject& subject, int player);

// Reads every field: spaces and missing fields read as 0, '#' fields as
// written above, a flag is set unless it is "0", the attack mode is
// OneForOne only for 'j', names lose their trailing spaces. Never fails;
// CheckSnapshot judges the result.
DecodedSnapshot DecodeSnapshot(std::string_view snapshot);

// A LAN game is on World or Europe; the snapshot tells which by territory 44,
// which only Europe has.
MapId SnapshotMap(const DecodedSnapshot& snapshot);

// Empty when every field lies in its range and the bookkeeping agrees with
// the board (territory counts, army totals, continent flags and bonuses of
// the players in the game), else the name of the first field that does not.
// The rules trust that bookkeeping: counts of 0 on an owned board would
// leave no player to hand the turn to.
std::string_view CheckSnapshot(const DecodedSnapshot& snapshot);

struct SnapshotLoad {
  bool loaded = false;
  std::string_view refusedField;  // set when refused; for logs and tests
};

// Loads a received snapshot into the game (its state and the traded cards)
// and the message's subject, after checking it: a snapshot CheckSnapshot
// refuses leaves all of them untouched (the caller reports it). On loading,
// the display table takes the territory table and `computerAttackMargin`
// follows the attack mode. Nothing outside the snapshot changes.
SnapshotLoad ApplySnapshot(GameState& state, CardExchange& exchange, MessageSubject& subject,
                           std::string_view snapshot);
SnapshotLoad ApplySnapshot(Game& game, MessageSubject& subject, std::string_view snapshot);

}  // namespace korvane
