// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/card_value.h"

namespace korvane {

// Prices a hand from the kinds held at least twice plus the wilds, as 5 for each counted card less
// 5. CardPotentialOf asks for this estimate only when the hand has a pair, or a wild with another
// card.
int CardValue(const std::array<std::int32_t, kCardKinds>& hand, bool trading,
              std::array<std::int32_t, kCardKinds>* handIn) {
  std::array<std::int32_t, kCardKinds> in{};
  const int wilds = hand[3];
  int counted = 0;  // the cards of the kinds held twice or more, and the wilds
  for (std::size_t kind = 0; kind < 3; ++kind) {
    if (hand[kind] >= 2) {
      counted += hand[kind];
      in[kind] = hand[kind];
    }
  }
  counted += wilds;
  in[3] = wilds;
  const auto anyEquals = [&](int n) { return hand[0] == n || hand[1] == n || hand[2] == n; };
  int value = 5 * counted - 5;
  // Two pairs count four cards but are worth 10, not 15.
  if (counted == 4 && wilds != 2 && anyEquals(2)) value = 10;
  // Only a lone wild can count as 1; it takes the first kind held once along.
  if (counted == 1) {
    for (std::size_t kind = 0; kind < 3; ++kind) {
      if (hand[kind] == 1) {
        in[kind] = 1;
        break;
      }
    }
    value = 5;
  }
  if (trading) {
    // Five cards as 3 and 2 drop from 20 to 15, as do two pairs with a wild below.
    if (value == 20 && wilds != 2 && anyEquals(3)) value = 15;
    if (counted == 5 && value == 20 && wilds == 1 && anyEquals(2)) value = 15;
  }
  if (counted == 0) {
    value = 0;
    in = {};
  }
  if (handIn) *handIn = in;
  return value;
}

int CardPotentialOf(const std::array<std::int32_t, kCardKinds>& hand) {
  const int artillery = hand[0], infantry = hand[1], cavalry = hand[2], wilds = hand[3];
  const int total = artillery + infantry + cavalry + wilds;
  if (total >= 2 && (artillery >= 2 || infantry >= 2 || cavalry >= 2 ||
                     (wilds >= 1 && (artillery >= 1 || infantry >= 1 || cavalry >= 1)))) {
    return CardValue(hand, false);
  }
  return 0;
}

}  // namespace korvane
