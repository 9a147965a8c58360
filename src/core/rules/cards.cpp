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

}  // namespace

TradeOptions GenerateTradeOptions(int a, int i, int c, int w) {
  TradeOptions o;
  const int n = a + i + c + w;
  const int counts[] = {a, i, c};

  // Small hands with wild cards: the wild cards go with the single card.
  if ((n == 2 && w == 1) || (n == 3 && w == 2) ||
      (n == 5 && w == 2 && a == 1 && i == 1 && c == 1)) {
    std::string x;
    for (int k = 0; k < 3; ++k) {
      if (counts[k] != 0) x = Term(counts[k], kLetters[k]);
    }
    const std::string ww = Term(w, 'w');
    o[0] = Label({x, ww}, w == 2 ? 10 : 5);
    if (w == 2) o[1] = Label({Recount(x, 1), "1w"}, 5);
    return o;
  }

  std::string x, y, wt;
  for (int k = 0; k < 3; ++k) {
    if (counts[k] < 2) continue;
    if (x.empty()) {
      x = Term(counts[k], kLetters[k]);
    } else {
      y = Term(counts[k], kLetters[k]);
    }
  }
  if (w >= 1) wt = Term(w, 'w');
  if (w >= 1 && x.empty()) {
    for (int k = 0; k < 3; ++k) {
      if (counts[k] != 0) {
        x = Term(counts[k], kLetters[k]);
        break;
      }
    }
    if (x.empty()) {
      // Wild cards alone: only the two wild cards make a set.
      if (w == 2 && n == 2) o[0] = Label({"2w"}, 5);
    } else if (w != 2) {
      o[0] = Label({x, wt}, 5);
    } else {
      o[0] = Label({Recount(x, 1), "2w"}, 10);
      o[1] = Label({x, "1w"}, 5);
    }
    return o;
  }

  if (!x.empty() && !y.empty() && !wt.empty()) {
    o[0] = Label({x, y, wt}, 15);
    o[1] = Label({x, y}, 10);
    o[2] = Label({x}, 5);
    o[3] = Label({y}, 5);
    o[4] = Label({x, wt}, 10);
    o[5] = Label({y, wt}, 10);
  } else if (!x.empty() && !y.empty()) {
    const int gx = GroupSize(x), gy = GroupSize(y);
    o[0] = Label({x, y}, gx == 3 || gy == 3 ? 15 : 10);
    o[1] = Label({x}, gx == 3 ? 10 : 5);
    o[2] = Label({y}, gy == 3 ? 10 : 5);
  } else if (!x.empty() && !wt.empty()) {
    const int g = GroupSize(x);
    o[0] = Label({x, wt}, (g + w) * 5 - 5);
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
      if (n == 5) {
        std::string z;
        for (int k = 0; k < 3; ++k) {
          if (counts[k] == 1) z = Term(1, kLetters[k]);
        }
        if (!z.empty()) o[5] = Label({z, "1w"}, 5);
      }
    } else if (g == 4) {
      o[2] = Label({Recount(x, 3)}, 10);
      o[3] = Label({Recount(x, 2)}, 5);
      o[4] = Label({Recount(x, 3), "1w"}, 15);
      o[5] = Label({Recount(x, 2), "1w"}, 10);
    }
  } else if (!x.empty()) {
    const int g = GroupSize(x);
    o[0] = Label({x}, g * 5 - 5);
    for (int k = g - 1, slot = 1; k >= 2 && slot < 6; --k, ++slot) {
      o[static_cast<std::size_t>(slot)] = Label({Recount(x, k)}, k * 5 - 5);
    }
  }
  return o;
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
