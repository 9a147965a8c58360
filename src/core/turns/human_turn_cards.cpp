// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>

#include "core/game.h"
#include "core/platform/lan_playback.h"
#include "core/playback/queues.h"
#include "core/rules/cards.h"
#include "core/turns/human_turn.h"

namespace korvane {

// Carries out the card trade the human chose in the dialog. It generates the options for the
// current hand again, checks the choice against them, returns the cards to the pile and opens the
// CardArmies phase, whose clicks OnCardArmiesClick takes. In a LAN game the trade is then passed
// on.
void OnCardsCommand(Game& game, std::optional<int> choice) {
  GameState& s = game.state;
  const PlayerSlot& me = s.players[s.currentPlayer];
  const TradeOptions options =
      GenerateTradeOptions(me.Cards(CardKind::Artillery), me.Cards(CardKind::Infantry),
                           me.Cards(CardKind::Cavalry), me.Cards(CardKind::Wild));
  s.cardMarker = kCardTradeOffered;
  const TradeTable table = ParseTradeOptions(options);

  // If options 0 and 1 are filled, last is 1 and choice 2 is refused; with none filled it stays -1
  // and no choice passes.
  int last = -1;
  for (int k = 0; k < 6; ++k) {
    if (!options[static_cast<std::size_t>(k)].empty()) last = k;
  }
  if (!choice || *choice < 0 || *choice > last) {
    // Armies of an earlier trade still being placed are kept.
    if (s.phase != TurnPhase::CardArmies) s.cardArmiesLeft = 0;
    return;
  }
  const TradeEntry& trade = table[static_cast<std::size_t>(*choice)];
  ReturnCardsToPile(game, s.currentPlayer, trade);
  s.commands.cards = false;
  // Has to be read before cardsTradable is cleared below.
  if (s.cardsTradable == YesNo::Yes) {
    s.commands.attack = false;
    s.commands.add = false;
  }
  s.phase = TurnPhase::CardArmies;
  s.cardArmiesLeft = trade.armies;
  AddMessage(game, "Add " + std::to_string(trade.armies) +
                       (trade.armies == 1 ? " army based on your cards."
                                          : " armies based on your cards."));
  s.mustTradeCards = 0;
  s.cardsTradable = YesNo::No;
  TakeTurnSnapshot(game, s.currentPlayer);
  if (game.lan) {
    // Filled before the call, which is handed nothing but the game.
    game.exchange = {trade.cards, trade.armies, s.currentPlayer};
    game.lan->CardsTraded(game);
  }
}

}  // namespace korvane
