// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/state/attack_margins.h"
#include "core/state/enums.h"
#include "core/state/table.h"

namespace korvane {

constexpr int kMaxTerritories = 117;
constexpr int kMaxPlayers = 10;
constexpr int kMaxContinents = 11;
// The value cardMarker takes whenever a card trade is offered; it is kept
// for the saved game and read by no rule.
constexpr std::int32_t kCardTradeOffered = 177;

struct TerritoryState {
  std::int32_t owner = 0;   // player 1..playerCount; 0 only before dealing
  std::int32_t armies = 0;  // at least 1 on an owned territory
  friend constexpr bool operator==(const TerritoryState&, const TerritoryState&) = default;
};

// Words 20..29 of a PlayerSlot: counted, saved and sent, read by no rule.
struct PlayerStats {
  std::int32_t battles = 0;
  std::int32_t attacksMade = 0;
  std::int32_t reinforcementTurns = 0;
  std::int32_t armiesSentToAttack = 0;
  std::int32_t battlesLost = 0;
  std::int32_t battlesWon = 0;
  std::int32_t continentArmiesReceived = 0;
  std::int32_t cardArmiesReceived = 0;
  std::int32_t continentsBroken = 0;
  std::int32_t continentsGained = 0;
  friend constexpr bool operator==(const PlayerStats&, const PlayerStats&) = default;
};

// One player's record: 31 signed 32-bit words in a fixed order, because saved
// games and LAN messages carry it whole. Word 0 is slot 0 of continentOwned.
struct PlayerSlot {
  Table<std::int32_t, kMaxContinents> continentOwned;  // words 0..11; [c] is 1 or 0
  std::int32_t territoryCountOwned = 0;                // 0 means out of the game
  std::int32_t armyCount = 0;
  std::int32_t continentBonus = 0;
  std::array<std::int32_t, kCardKinds> cards{};  // by CardKind
  std::int32_t losses = 0;
  PlayerStats stats;
  std::int32_t capitalTerritory = 0;  // 0: none chosen, option off, or fallen

  std::int32_t& Cards(CardKind kind) { return cards[static_cast<std::size_t>(kind)]; }
  std::int32_t Cards(CardKind kind) const { return cards[static_cast<std::size_t>(kind)]; }

  friend constexpr bool operator==(const PlayerSlot&, const PlayerSlot&) = default;
};

constexpr int kPlayerSlotWords = 31;
using PlayerSlotWords = std::array<std::int32_t, kPlayerSlotWords>;

static_assert(std::is_standard_layout_v<PlayerSlot>);
static_assert(std::is_trivially_copyable_v<PlayerSlot>);
static_assert(sizeof(PlayerSlot) == kPlayerSlotWords * sizeof(std::int32_t));
static_assert(offsetof(PlayerSlot, territoryCountOwned) == 12 * 4);
static_assert(offsetof(PlayerSlot, cards) == 15 * 4);
static_assert(offsetof(PlayerSlot, losses) == 19 * 4);
static_assert(offsetof(PlayerSlot, stats) == 20 * 4);
static_assert(offsetof(PlayerSlot, capitalTerritory) == 30 * 4);

PlayerSlotWords ToWords(const PlayerSlot& slot);
PlayerSlot FromWords(const PlayerSlotWords& words);

// The computer player's memory of whom it last ganged up on.
struct GangUpMemory {
  std::int32_t leader = 0;  // the player last ganged up on
  std::int32_t turn = 0;    // this player's turnsTaken at that time
  friend constexpr bool operator==(const GangUpMemory&, const GangUpMemory&) = default;
};

// Enable flags of the turn commands and of the file, speed and map menus.
struct CommandState {
  bool nextPlayer = false;
  bool cards = false;
  bool move = false;
  bool add = false;
  bool attack = false;
  bool cancel = false;
  bool newGame = true;
  bool open = true;
  bool save = false;
  bool saveAs = false;
  bool speedSlow = true;
  bool speedFast = true;  // one flag for Fast, Very Fast and Fastest
  bool mapMenu = true;
  friend constexpr bool operator==(const CommandState&, const CommandState&) = default;
};

// The one game-wide record. Plain data; the rules are free functions over it.
struct GameState {
  // Options and setup.
  MapId currentMap = MapId::World;
  std::int32_t territoryCount = 0;
  std::int32_t continentCount = 0;
  std::int32_t playerCount = 3;  // 3..10
  std::int32_t humanCount = 1;   // 2 only in a Hotseat game
  GameKind gameKind = GameKind::SinglePlayer;
  AttackMode attackMode = AttackMode::DiceLike;
  std::int32_t computerAttackMargin = ComputerAttackMargin(AttackMode::DiceLike);
  bool hiddenTerritories = false;
  bool hidingApplied = false;  // cleared briefly to draw one territory openly
  bool capitalCities = false;
  SpeedFlags gameSpeed;
  Table<std::string, kMaxPlayers> playerNames = DefaultPlayerNames();
  std::string humanNameOne;  // as typed by the first human
  std::string humanNameTwo;  // as typed by the second human (Hotseat)

  // Board.
  Table<TerritoryState, kMaxTerritories> territories;
  Table<PlayerSlot, kMaxPlayers> players;
  Table<std::int32_t, kMaxPlayers> turnsTaken;
  std::array<std::int32_t, kCardKinds> cardDeck{};  // draw pile by CardKind
  std::int32_t cardMarker = 0;                      // kCardTradeOffered once a trade was offered

  // Turn state.
  std::int32_t currentPlayer = 0;  // 0 only when no game is loaded
  std::int32_t setupRound = 0;
  TurnPhase phase = TurnPhase::None;
  std::int32_t selectedTerritory = 0;
  std::int32_t sourceTerritory = 0;
  std::int32_t targetTerritory = 0;
  std::int32_t lastArmyCount = 0;
  std::int32_t initialArmiesLeft = 0;
  std::int32_t territoryArmiesLeft = 0;
  std::int32_t continentArmiesLeft = 0;
  std::int32_t cardArmiesLeft = 0;
  std::int32_t moveArmiesLeft = 0;
  std::int32_t mustTradeCards = 0;  // 5 while a trade is owed, else 0
  YesNo cardEarnedThisTurn = YesNo::No;
  bool attackedThisTurn = false;
  YesNo cardsTradable = YesNo::No;
  YesNo resumedTurn = YesNo::No;
  CanAttack canAttack = CanAttack::No;
  YesNo canMove = YesNo::No;
  bool humanTurnStarted = true;  // set while no human turn is due
  bool gameWon = false;
  bool gameOver = false;
  std::int32_t humanContinentGained = 0;
  Table<PlayerSlot, kMaxPlayers> turnSnapshot;
  std::int32_t snapshotPlayer = 0;

  // Presentation state kept with the game.
  Table<TerritoryState, kMaxTerritories> displayTable;  // as currently drawn
  Table<YesNo, kMaxTerritories> territoryMark = AllNo();
  Table<YesNo, kMaxTerritories> territoryPicked = AllNo();
  std::string statusText = " ";
  bool drawMarked = false;       // switch: territory updates queued now are highlighted
  std::int32_t shownLosses = 0;  // the losses the status panel shows

  CommandState commands;

  // LAN seat: 0 = not a LAN game, 1 = host, 2..5 = joiner.
  std::int32_t ownSeat = 0;
  std::int32_t seatCount = 0;
  std::int32_t joinerCount = 0;

  Table<GangUpMemory, kMaxPlayers> gangUpMemory;

  bool QuickMode() const { return gameSpeed.fast; }

  std::int32_t& Deck(CardKind kind) { return cardDeck[static_cast<std::size_t>(kind)]; }
  std::int32_t Deck(CardKind kind) const { return cardDeck[static_cast<std::size_t>(kind)]; }

  static Table<std::string, kMaxPlayers> DefaultPlayerNames();
  static Table<YesNo, kMaxTerritories> AllNo();
};

// The fixed labels of the computer seats: "pc II" .. "pc X" for players 2..10.
const char* ComputerPlayerName(int player);

// Whether the player is played at this machine: player 1, the own LAN seat, or
// player 2 in a game with two humans. Every rule that decides between showing
// a result at once and recording it for playback asks exactly this.
bool IsHumanHere(const GameState& state, int player);

// Whether a territory of `owner` is shown grey at this machine: the game hides
// territories, the hiding is applied, and the owner is a player not played
// here. Nothing is hidden before the deal (owner 0).
bool IsHiddenHere(const GameState& state, int owner);

// Whether `territory` is a player's capital in a game played with capitals.
bool IsCapital(const GameState& state, int territory);

}  // namespace korvane
