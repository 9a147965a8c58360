#include "core/state/game_state.h"

#include <bit>

namespace korvane {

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

}  // namespace korvane
