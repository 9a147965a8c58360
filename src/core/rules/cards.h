// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

struct Game;
struct PlayerSlot;

// Up to six trades, each a label such as "2a + 1w = 10 armies"; "" is none.
using TradeOptions = std::array<std::string, 6>;

// One trade as carried out: cards given up by CardKind, armies received.
struct TradeEntry {
  std::array<std::int32_t, 4> cards{};
  std::int32_t armies = 0;
  friend bool operator==(const TradeEntry&, const TradeEntry&) = default;
};
using TradeTable = std::array<TradeEntry, 6>;

TradeOptions GenerateTradeOptions(int artillery, int infantry, int cavalry, int wild);

// Reads a label the way the trade dialog does: the count of a kind is the
// digit just before the first occurrence of its letter, the armies follow
// " = ". An empty label reads as nothing.
TradeEntry ParseTradeLabel(const std::string& label);
TradeTable ParseTradeOptions(const TradeOptions& options);

int CardsInHand(const PlayerSlot& slot);

// 2..4 cards holding a pair of one kind, or a wild card with another card.
bool HandHasPair(const PlayerSlot& slot);

// At the start of a human turn: sets cardsTradable and enables Cards.
void CheckTradableHand(Game& game);

// At the start of a human turn: five cards or more must be traded first.
// Returns whether the trade is owed; `continentArmiesFirst` defers the
// message until the continent armies are placed.
bool CheckMustTrade(Game& game, bool continentArmiesFirst);

// Gives the cards of a trade back to the draw pile.
void ReturnCardsToPile(Game& game, int player, const TradeEntry& trade);

// Copies every player's record to the snapshot the cards pane shows.
void TakeTurnSnapshot(Game& game, int player);

}  // namespace korvane
