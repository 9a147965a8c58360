// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/game_state.h"

#include <bit>

namespace korvane {

// Small helpers over the game record: conversion of a player slot to and from its stored words,
// default tables, and the questions of who sits here and what is hidden. The conversions copy the
// bits unchanged, so the field order of PlayerSlot is the stored order.
PlayerSlotWords ToWords(const PlayerSlot& slot) {
  return std::bit_cast<PlayerSlotWords>(slot);
}

PlayerSlot FromWords(const PlayerSlotWords& words) {
  return std::bit_cast<PlayerSlot>(words);
}

const char* ComputerPlayerName(int player) {
  static constexpr const char* kNames[] = {"",      "",       "pc II",   "pc III", "pc IV", "pc V",
                                           "pc VI", "pc VII", "pc VIII", "pc IX",  "pc X"};
  return player >= 2 && player <= kMaxPlayers ? kNames[player] : "";
}

Table<std::string, kMaxPlayers> GameState::DefaultPlayerNames() {
  Table<std::string, kMaxPlayers> names;
  // Player 1 has no fixed label, so that entry stays empty.
  for (int p = 2; p <= kMaxPlayers; ++p) names[p] = ComputerPlayerName(p);
  return names;
}

Table<YesNo, kMaxTerritories> GameState::AllNo() {
  Table<YesNo, kMaxTerritories> t;
  t.Fill(YesNo::No);
  return t;
}

bool IsHumanHere(const GameState& state, int player) {
  return player == 1 || (state.ownSeat != 0 && player == state.ownSeat) ||
         (player == 2 && state.humanCount == 2);
}

bool IsHiddenHere(const GameState& state, int owner) {
  if (!state.hiddenTerritories || !state.hidingApplied) return false;
  return owner >= 1 && !IsHumanHere(state, owner);
}

// Territory 0 is refused first, because players without a capital hold 0 and would match it.
bool IsCapital(const GameState& state, int territory) {
  if (!state.capitalCities || territory < 1) return false;
  for (int p = 1; p <= state.playerCount && p <= kMaxPlayers; ++p) {
    if (state.players[p].capitalTerritory == territory) return true;
  }
  return false;
}

}  // namespace korvane
