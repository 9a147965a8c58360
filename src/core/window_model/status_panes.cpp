// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/status_panes.h"

#include <cstdio>

#include "core/game.h"
#include "core/maps/map_names.h"
#include "core/maps/map_selection.h"
#include "core/state/game_state.h"
#include "core/turns/new_game.h"

namespace korvane {

// Builds the texts for the cards pane, the losses pane and the territory tooltip from the current
// game state. The card text takes both the hand and the totals from turnSnapshot, so it stays the
// same until that snapshot changes, while the tooltip takes owner and armies from displayTable.
// Each function returns a fresh string and leaves the game untouched.
std::string CardsPaneText(const GameState& s) {
  std::string hand = " ";
  // Two humans share the screen: neither may see the other's hand.
  if (s.humanCount != 2 && s.snapshotPlayer >= 1 && s.snapshotPlayer <= kMaxPlayers) {
    const PlayerSlot& p = s.turnSnapshot[s.snapshotPlayer];
    const std::pair<CardKind, char> letters[] = {{CardKind::Cavalry, 'C'},
                                                 {CardKind::Infantry, 'I'},
                                                 {CardKind::Artillery, 'A'},
                                                 {CardKind::Wild, 'W'}};
    // The leading space counts towards the size of 6, so at most five letters fit, and kinds later
    // in this list are dropped first. Two cavalry and one wild give " CCW" before padding.
    for (const auto& [kind, letter] : letters) {
      for (int i = 0; i < p.Cards(kind) && hand.size() < 6; ++i) hand += letter;
    }
  }
  // Padding to a fixed width keeps the totals starting at the same place whatever the hand holds.
  hand.resize(6, ' ');

  std::string totals;
  const int n = s.playerCount;
  if (n == 3 || n == 4 || n == 5 || n == 8 || n == 10) {
    for (int k = 1; k <= n; ++k) {
      const PlayerSlot& p = s.turnSnapshot[k];
      const int cards = p.cards[0] + p.cards[1] + p.cards[2] + p.cards[3];
      char digits[16];
      std::snprintf(digits, sizeof digits, "%1d", cards);
      if (k > 1) totals += ' ';
      totals += digits;
    }
  } else {
    totals = "    ";
  }
  return "Cards :" + hand + " - " + totals;
}

std::string LossesPaneText(const GameState& s) {
  char text[32];
  // The number is right-aligned in six places; a longer one widens the text but still fits the
  // buffer.
  std::snprintf(text, sizeof text, "Losses : %6d", s.shownLosses);
  return text;
}

std::string TerritoryTooltip(const Game& game, int territory) {
  const GameState& s = game.state;
  if (territory < 1 || territory > s.territoryCount) return {};
  const MapNames& names = MapNamesFor(s.currentMap);
  // Territory numbers start at 1 while the name lists start at 0; territoryCode below is indexed
  // by the number itself.
  std::string text = names.territories[static_cast<std::size_t>(territory - 1)];
  text += " (" + std::string(game.map.territoryCode[territory]) + ")";
  if (const int c = ContinentOf(game, territory); c >= 1) {
    text += ", ";
    text += names.continents[static_cast<std::size_t>(c - 1)];
  }
  const TerritoryState& shown = s.displayTable[territory];
  if (!GameInProgress(s) || shown.owner < 1 || shown.owner > kMaxPlayers ||
      IsHiddenHere(s, shown.owner)) {
    return text;
  }
  text += " \u2014 " + s.playerNames[shown.owner] + ", " + std::to_string(shown.armies) +
          (shown.armies == 1 ? " army" : " armies");
  return text;
}

}  // namespace korvane
