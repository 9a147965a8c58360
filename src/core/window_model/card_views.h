// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/files/settings.h"
#include "core/rules/cards.h"
#include "core/state/enums.h"

namespace korvane {

struct CardExchange;
struct Game;
struct GameState;

// Card icons in the order they are drawn: Cavalry, Infantry, Artillery, Wild.
using CardIcons = std::vector<CardKind>;

// The trade dialog: one row per option from the top while the options show
// a set; the rows below stay disabled and empty.
struct TradeRow {
  CardIcons icons;
  std::string armiesText;  // " = 10 armies"
  friend bool operator==(const TradeRow&, const TradeRow&) = default;
};
struct TradeView {
  std::vector<TradeRow> rows;
};
TradeView TradeViewOf(const TradeOptions& options);

// The cards overview: the viewer's own cards and one line per other player
// in his colour.
struct CardsOverview {
  struct Line {
    int player = 0;
    std::string text;  // "pc II : 3 cards "
    std::uint32_t colour = 0;
    friend bool operator==(const Line&, const Line&) = default;
  };
  CardIcons viewerCards;  // at most five
  std::vector<Line> opponents;
};
CardsOverview CardsOverviewOf(const GameState& state, const PlayerColourSet& colours);

// The modeless card window of a trade someone else made.
struct CardWindowView {
  std::string heading;  // "pc II exchanges this set : "
  std::string footer;   // "pc II gets 10 armies."
  std::uint32_t colour = 0;
  CardIcons icons;  // at most five
};
CardWindowView CardWindowOf(const GameState& state, const CardExchange& exchange,
                            const PlayerColourSet& colours);

// The Cards turn command's dialog: it opens on the last confirmed row, and
// the row picked goes to OnCardsCommand of the human turn.
void OpenTradeDialog(Game& game);

// The Cards menu command.
void ShowCardsOverview(Game& game, const PlayerColourSet& colours);

}  // namespace korvane
