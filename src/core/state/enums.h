// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace korvane {

// Several yes/no fields travel as the characters 'j' and 'n' in saved games
// and LAN messages; keeping that form in memory means those bytes pass
// through untouched.
enum class YesNo : char { No = 'n', Yes = 'j' };

constexpr YesNo ToYesNo(bool yes) {
  return yes ? YesNo::Yes : YesNo::No;
}

enum class MapId { World, Europe, World2 };

// Stored form of MapId: two byte flags; both clear means Europe.
struct MapFlags {
  bool world = false;
  bool world2 = false;
  friend constexpr bool operator==(const MapFlags&, const MapFlags&) = default;
};

constexpr MapFlags ToMapFlags(MapId map) {
  return {map == MapId::World, map == MapId::World2};
}

// Both flags set names no map: the caller refuses such input.
constexpr std::optional<MapId> MapFromFlags(MapFlags flags) {
  if (flags.world && flags.world2) return std::nullopt;
  if (flags.world) return MapId::World;
  if (flags.world2) return MapId::World2;
  return MapId::Europe;
}

enum class GameKind : std::int32_t {
  SinglePlayer = 1,
  LanHost = 2,
  LanJoin = 3,
  Hotseat = 4,  // two humans and two computers
  ComputersOnly = 5,
};

constexpr bool IsValidGameKind(std::int32_t stored) {
  return stored >= 1 && stored <= 5;
}

enum class AttackMode { DiceLike, OneForOne };

constexpr char ToStoredChar(AttackMode mode) {
  return mode == AttackMode::OneForOne ? 'j' : 'n';
}

// Only 'j' means the deterministic exchange; every other byte reads as dice.
constexpr AttackMode AttackModeFromChar(char stored) {
  return stored == 'j' ? AttackMode::OneForOne : AttackMode::DiceLike;
}

// In this order in a player's hand and in the draw pile.
enum class CardKind { Artillery = 0, Infantry = 1, Cavalry = 2, Wild = 3 };
constexpr int kCardKinds = 4;

enum class GameSpeed { Slow, Fast, VeryFast, Fastest };

// Stored form of GameSpeed. The rules read and set the flags one by one (the
// fast flag alone is the quick mode), so the flags are what the state keeps.
struct SpeedFlags {
  bool fast = false;
  bool veryFast = false;
  bool fastest = false;
  friend constexpr bool operator==(const SpeedFlags&, const SpeedFlags&) = default;
};

constexpr SpeedFlags ToSpeedFlags(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Slow:
      return {false, false, false};
    case GameSpeed::Fast:
      return {true, false, false};
    case GameSpeed::VeryFast:
      return {true, true, false};
    case GameSpeed::Fastest:
      return {true, false, true};
  }
  return {};
}

constexpr GameSpeed SpeedOf(SpeedFlags flags) {
  if (!flags.fast) return GameSpeed::Slow;
  if (flags.fastest) return GameSpeed::Fastest;
  if (flags.veryFast) return GameSpeed::VeryFast;
  return GameSpeed::Fast;
}

enum class TurnPhase {
  None,
  CapitalSelection,
  InitialPlacement,
  ContinentArmies,
  TerritoryArmies,
  CardArmies,
  AttackFrom,
  AttackTo,
  MoveFrom,
  MoveTo,
};

// Written by the turn check: 'a' when an attack is possible, 'p' otherwise.
enum class CanAttack : char { Yes = 'a', No = 'p' };

}  // namespace korvane
