// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "core/net/state_snapshot.h"

namespace korvane {

struct Game;

// What the host allows the joiner whose placement or turn it is, beyond
// what one step of the rules may do to the board.
struct MoveAllowance {
  int mover = 0;
  bool placement = false;       // the initial placement (or capital choice)
  std::int32_t armiesLeft = 0;  // still to be added to the board
  bool cardEarned = false;      // this turn's conquest card is drawn
};

// The kind of message a joiner's change came in: a win must show the whole
// board as the mover's. A trade may come in any of them, since the board
// changes flushed just after it carry it too.
enum class MoveMessage { Board, CardsTraded, TurnDone, GameWon };

// Whether `after`, the board a joiner sent, follows from the host's game by
// one step the message may report: a placement of armies still due on the
// mover's own territories; an attack between two adjacent territories, the
// source the mover's, that changes only those two (and, when a capital
// falls, the defender's whole board), with losses no greater than the armies
// there and an owner change only when the defender's armies are all gone;
// a move between the mover's own adjacent territories that leaves an army
// behind; a trade the trade table offers for the mover's hand. Everything
// else (the other players' cards, names, options, turns) stays. Empty when
// it does; else what is wrong. On success `allowance` is updated (armies
// placed, armies a trade brought, the card drawn).
std::string_view CheckJoinerMove(const Game& before, const DecodedSnapshot& after,
                                 MoveMessage message, MoveAllowance& allowance);

}  // namespace korvane
