// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/computer_cards.h"

#include <algorithm>

#include "core/ai/board_queries.h"
#include "core/ai/card_value.h"
#include "core/game.h"
#include "core/playback/queues.h"

namespace korvane {

// Sets the armies the computer starts its turn with and settles its cards. StartTurnCards stores
// the bonus and a snapshot of the hand, then either trades at once or records what a trade could
// bring. TradeCards and ReportCardTrade both work from that snapshot, so it must be taken before
// either runs.
void StartTurnCards(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const PlayerSlot& slot = s.players[s.currentPlayer];
  cs.armiesToPlace = std::max(0, slot.continentBonus);
  cs.cardPotential = 0;
  cs.tradeSnapshot = slot.cards;
  const auto& hand = slot.cards;
  bool traded = false;
  if (hand[0] + hand[1] + hand[2] + hand[3] >= 5) {
    TradeCards(game);
    traded = true;
  } else {
    cs.cardPotential = CardPotentialOf(hand);
  }
  if (!traded && cs.armiesToPlace > 0) {
    QueueStatusText(game, ComputerLabel(game, s.currentPlayer) + " places " +
                              ArmyCountText(cs.armiesToPlace, " army based on continents.",
                                            " armies based on continents."));
  }
}

int TradeCards(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  PlayerSlot& slot = s.players[s.currentPlayer];
  // The trade goes by the hand at the start of the turn; a card earned since
  // stays in the hand.
  std::array<std::int32_t, kCardKinds> handIn{};
  const int value = CardValue(cs.tradeSnapshot, true, &handIn);
  for (std::size_t k = 0; k < kCardKinds; ++k) {
    // The cards come from the snapshot but leave the current hand, so the minimum keeps a count
    // from going below zero.
    const int given = std::min(handIn[k], slot.cards[k]);
    slot.cards[k] -= given;
    s.cardDeck[k] += given;
  }
  // Added to what is still unplaced: a bonus of 3 and a trade of 10 leave 13 to place.
  cs.armiesToPlace += value;
  cs.cardPotential = 0;
  // Must be set before the report, which reads it to choose the cards shown.
  cs.lastTradeValue = value;
  ReportCardTrade(game);
  return value;
}

void ReportCardTrade(Game& game) {
  GameState& s = game.state;
  const ComputerTurnState& cs = game.computer;
  s.cardMarker = kCardTradeOffered;
  const auto& snap = cs.tradeSnapshot;
  const int w = snap[3];
  // The single-wild trade shows the lone card that went with the wild one.
  const int shownFrom = cs.lastTradeValue == 5 && w == 1 ? 1 : 2;
  std::array<std::int32_t, kCardKinds> shown{};
  // A snapshot of 2, 1, 0 and no wild shows only the pair.
  for (std::size_t k = 0; k < 3; ++k) shown[k] = snap[k] >= shownFrom ? snap[k] : 0;
  shown[3] = w > 0 ? w : 0;
  QueueAction(game, ActionKind::OpenCardWindow, shown[0], shown[1], shown[2], shown[3],
              cs.lastTradeValue, s.currentPlayer);
  QueuePause(game);
  QueuePause(game);
  QueuePause(game);
  QueueAction(game, ActionKind::CloseCardWindow);
}

}  // namespace korvane
