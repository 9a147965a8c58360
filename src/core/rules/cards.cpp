// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/cards.h"

#include <charconv>
#include <string_view>

#include "core/game.h"
#include "core/playback/queues.h"

namespace korvane {

namespace {

constexpr char kLetters[] = {'a', 'i', 'c', 'w'};

std::string Term(int count, char letter) {
  return std::to_string(count) + letter;
}

// Joins terms into a label: "2a + 1w = 10 armies".
std::string Label(std::initializer_list<std::string> terms, int armies) {
  std::string label;
  for (const std::string& t : terms) {
    if (!label.empty()) label += " + ";
    label += t;
  }
  return label + " = " + std::to_string(armies) + " armies";
}

// A group term with another count: "2a" from "3a".
std::string Recount(const std::string& term, int count) {
  return Term(count, term.back());
}

int GroupSize(const std::string& term) {
  return term.front() - '0';
}

// A hand by kind: artillery, infantry and cavalry, then the wild cards.
struct Hand {
  int counts[3];
  int wild;
  int total;
};

// The term of the first, or the last, kind of card held (wild cards aside);
// "" when the hand holds none.
std::string TermOfHeldKind(const Hand& hand, bool last) {
  std::string term;
  for (int k = 0; k < 3; ++k) {
    if (hand.counts[k] == 0) continue;
    term = Term(hand.counts[k], kLetters[k]);
    if (!last) break;
  }
  return term;
}

// Small hands with wild cards: the wild cards go with the single card.
bool IsSmallHandWithWilds(const Hand& hand) {
  const int n = hand.total;
  const int w = hand.wild;
  return (n == 2 && w == 1) || (n == 3 && w == 2) ||
         (n == 5 && w == 2 && hand.counts[0] == 1 && hand.counts[1] == 1 && hand.counts[2] == 1);
}

TradeOptions SmallHandOptions(const Hand& hand) {
  TradeOptions o;
  const std::string x = TermOfHeldKind(hand, true);
  const int w = hand.wild;
  o[0] = Label({x, Term(w, 'w')}, w == 2 ? 10 : 5);
  if (w == 2) o[1] = Label({Recount(x, 1), "1w"}, 5);
  return o;
}

// Wild cards and no pair of a kind: a wild card makes a set with a single
// card, two wild cards alone make one too.
TradeOptions WildsWithSingles(const Hand& hand, const std::string& wildTerm) {
  TradeOptions o;
  const std::string x = TermOfHeldKind(hand, false);
  const int w = hand.wild;
  if (x.empty()) {
    if (w == 2 && hand.total == 2) o[0] = Label({"2w"}, 5);
  } else if (w != 2) {
    o[0] = Label({x, wildTerm}, 5);
  } else {
    o[0] = Label({Recount(x, 1), "2w"}, 10);
    o[1] = Label({x, "1w"}, 5);
  }
  return o;
}

// Two kinds of which two cards or more are held, `x` and `y`, with the wild
// cards `wildTerm` ("" for none).
TradeOptions TwoGroupOptions(const std::string& x, const std::string& y,
                             const std::string& wildTerm) {
  TradeOptions o;
  if (!wildTerm.empty()) {
    o[0] = Label({x, y, wildTerm}, 15);
    o[1] = Label({x, y}, 10);
    o[2] = Label({x}, 5);
    o[3] = Label({y}, 5);
    o[4] = Label({x, wildTerm}, 10);
    o[5] = Label({y, wildTerm}, 10);
    return o;
  }
  const int gx = GroupSize(x), gy = GroupSize(y);
  o[0] = Label({x, y}, gx == 3 || gy == 3 ? 15 : 10);
  o[1] = Label({x}, gx == 3 ? 10 : 5);
  o[2] = Label({y}, gy == 3 ? 10 : 5);
  return o;
}

// One kind `x` of which two cards or more are held, with wild cards.
TradeOptions GroupAndWildOptions(const Hand& hand, const std::string& x,
                                 const std::string& wildTerm) {
  TradeOptions o;
  const int g = GroupSize(x);
  const int w = hand.wild;
  o[0] = Label({x, wildTerm}, (g + w) * 5 - 5);
  o[1] = Label({x}, g * 5 - 5);
  if (w == 2) {
    o[2] = Label({Recount(x, 2), "1w"}, 10);
    o[3] = Label({Recount(x, 1), "1w"}, 5);
  } else if (g == 2 && w == 1) {
    o[2] = Label({Recount(x, 1), "1w"}, 5);
  } else if (g == 3 && w == 1) {
    o[2] = Label({Recount(x, 2), "1w"}, 10);
    o[3] = Label({Recount(x, 2)}, 5);
    o[4] = Label({Recount(x, 1), "1w"}, 5);
    if (hand.total == 5) {
      std::string z;
      for (int k = 0; k < 3; ++k) {
        if (hand.counts[k] == 1) z = Term(1, kLetters[k]);
      }
      if (!z.empty()) o[5] = Label({z, "1w"}, 5);
    }
  } else if (g == 4) {
    o[2] = Label({Recount(x, 3)}, 10);
    o[3] = Label({Recount(x, 2)}, 5);
    o[4] = Label({Recount(x, 3), "1w"}, 15);
    o[5] = Label({Recount(x, 2), "1w"}, 10);
  }
  return o;
}

// One kind `x` of which two cards or more are held, alone: the whole group
// and every smaller one down to a pair.
TradeOptions OneGroupOptions(const std::string& x) {
  TradeOptions o;
  const int g = GroupSize(x);
  o[0] = Label({x}, g * 5 - 5);
  for (int k = g - 1, slot = 1; k >= 2 && slot < 6; --k, ++slot) {
    o[static_cast<std::size_t>(slot)] = Label({Recount(x, k)}, k * 5 - 5);
  }
  return o;
}

}  // namespace

TradeOptions GenerateTradeOptions(int artillery, int infantry, int cavalry, int wild) {
  const Hand hand{{artillery, infantry, cavalry}, wild, artillery + infantry + cavalry + wild};
  if (IsSmallHandWithWilds(hand)) return SmallHandOptions(hand);

  // The first kind of which two cards or more are held, and the last other.
  std::string x, y;
  for (int k = 0; k < 3; ++k) {
    if (hand.counts[k] < 2) continue;
    (x.empty() ? x : y) = Term(hand.counts[k], kLetters[k]);
  }
  const std::string wildTerm = wild >= 1 ? Term(wild, 'w') : "";
  if (wild >= 1 && x.empty()) return WildsWithSingles(hand, wildTerm);
  if (!x.empty() && !y.empty()) return TwoGroupOptions(x, y, wildTerm);
  if (!x.empty() && !wildTerm.empty()) return GroupAndWildOptions(hand, x, wildTerm);
  if (!x.empty()) return OneGroupOptions(x);
  return {};
}

TradeEntry ParseTradeLabel(const std::string& label) {
  TradeEntry e;
  if (label.empty()) return e;
  for (int k = 0; k < 4; ++k) {
    const std::size_t at = label.find(kLetters[k]);
    if (at != std::string::npos && at > 0 && label[at - 1] >= '0' && label[at - 1] <= '9') {
      e.cards[static_cast<std::size_t>(k)] = label[at - 1] - '0';
    }
  }
  const std::size_t eq = label.find(" = ");
  if (eq != std::string::npos) {
    const char* first = label.data() + eq + 3;
    std::from_chars(first, label.data() + label.size(), e.armies);
  }
  return e;
}

TradeTable ParseTradeOptions(const TradeOptions& options) {
  TradeTable table;
  for (std::size_t k = 0; k < options.size(); ++k) table[k] = ParseTradeLabel(options[k]);
  return table;
}

int CardsInHand(const PlayerSlot& slot) {
  int n = 0;
  for (std::int32_t c : slot.cards) n += c;
  return n;
}

bool HandHasPair(const PlayerSlot& slot) {
  const int n = CardsInHand(slot);
  if (n < 2 || n > 4) return false;
  for (std::int32_t c : slot.cards) {
    if (c >= 2) return true;
  }
  return slot.Cards(CardKind::Wild) >= 1 && n - slot.Cards(CardKind::Wild) >= 1;
}

void CheckTradableHand(Game& game) {
  GameState& s = game.state;
  if (HandHasPair(s.players[s.currentPlayer]) && !s.attackedThisTurn) {
    s.cardsTradable = YesNo::Yes;
    s.commands.cards = true;
  }
}

bool CheckMustTrade(Game& game, bool continentArmiesFirst) {
  GameState& s = game.state;
  if (CardsInHand(s.players[s.currentPlayer]) < 5) return false;
  s.mustTradeCards = 5;
  if (!continentArmiesFirst) {
    AddMessage(game, "You must turn in at least one set of cards.");
    s.commands.attack = false;
    s.commands.cards = true;
  }
  return true;
}

void ReturnCardsToPile(Game& game, int player, const TradeEntry& trade) {
  GameState& s = game.state;
  for (std::size_t k = 0; k < 4; ++k) {
    s.players[player].cards[k] -= trade.cards[k];
    s.cardDeck[k] += trade.cards[k];
  }
}

void TakeTurnSnapshot(Game& game, int player) {
  GameState& s = game.state;
  s.turnSnapshot = s.players;
  s.snapshotPlayer = player;
}

}  // namespace korvane
