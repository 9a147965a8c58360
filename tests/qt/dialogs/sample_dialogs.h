// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/files/settings.h"
#include "core/rules/cards.h"
#include "core/state/game_state.h"
#include "core/window_model/card_views.h"
#include "qt/dialogs/card_exchange_window.h"
#include "qt/dialogs/card_trade_dialog.h"
#include "qt/dialogs/cards_overview_dialog.h"
#include "qt/dialogs/colours_dialog.h"

namespace korvane::dialogs {

// The dialogs that paint card pictures and colour swatches, filled as a game
// of three shows them, for the checks of what they paint.
struct SampleDialogs {
  std::shared_ptr<CardTradeDialog> trade;
  std::shared_ptr<CardsOverviewDialog> overview;
  std::shared_ptr<CardExchangeWindow> window;
  std::shared_ptr<ColoursDialog> colours;
};

inline SampleDialogs MakeSampleDialogs() {
  GameState s;
  s.playerCount = 3;
  s.currentPlayer = 1;
  s.players[1].cards = {2, 1, 1, 1};
  s.playerNames[2] = "pc II";
  // The colours dialog edits this for as long as it lives.
  static ColourEdit colours{ColourSet{}};
  return {
      std::make_shared<CardTradeDialog>(nullptr, TradeViewOf(GenerateTradeOptions(2, 2, 0, 1)), 0),
      std::make_shared<CardsOverviewDialog>(nullptr, CardsOverviewOf(s, DefaultPlayerColours())),
      std::make_shared<CardExchangeWindow>(
          nullptr, CardWindowOf(s, {{2, 2, 0, 1}, 15, 2}, DefaultPlayerColours())),
      std::make_shared<ColoursDialog>(nullptr, colours),
  };
}

}  // namespace korvane::dialogs
