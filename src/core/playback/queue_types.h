// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/enums.h"
#include "core/state/table.h"

namespace korvane {

// What the screen should show, played back one entry per tick.
enum class ActionKind : std::int32_t {
  Territory = 1,  // 1 territory, 2 armies, 3 owner, 4 highlight (1/0)
  StatusText = 2,
  OpenCardWindow = 3,  // 1..4 cards given up by kind, 5 armies received, 6 player
  CloseCardWindow = 4,
  HighlightContinent = 5,    // 1 continent
  UnhighlightContinent = 6,  // 1 continent
  CurrentPlayer = 7,         // 1 player
  ComputerPlacement = 8,     // 1 player
  EndOfGame = 9,
  UnhighlightOwnArmies = 10,  // 1 player
  HighlightOwnArmies = 11,    // 1 player
  Pause = 12,
};

// What should happen once the screen has caught up.
enum class MessageKind : std::int32_t {
  Text = 1,
  MarkContinent = 2,    // 1 continent
  UnmarkContinent = 3,  // 1 continent
  TurnCommands = 4,     // 1: 1 if Attack is possible
  ComputersTurns = 5,
  UnmarkTerritory = 6,  // 1 territory
  MarkTerritory = 7,    // 1 territory
  EndOfGame = 8,
  EndTurn = 9,
  Pause = 100,
  JoinRequest = 101,  // text
  CloseCardWindow = 102,
};

// One entry of either queue: a kind, six integer arguments (1..6) and a text.
// The arguments are stored as they are recorded and sent; the accessors read
// them by what they mean for the kinds named.
struct QueuedAction {
  std::int32_t kind = 0;
  Table<std::int32_t, 6> args;
  std::string text;

  // ActionKind::Territory; MessageKind::MarkTerritory, UnmarkTerritory.
  std::int32_t Territory() const { return args[1]; }
  // ActionKind::Territory: the owner and armies to show, and the highlight.
  std::int32_t ShownArmies() const { return args[2]; }
  std::int32_t ShownOwner() const { return args[3]; }
  bool Highlighted() const { return args[4] == 1; }
  // ActionKind::HighlightContinent, UnhighlightContinent;
  // MessageKind::MarkContinent, UnmarkContinent.
  std::int32_t Continent() const { return args[1]; }
  // ActionKind::CurrentPlayer, ComputerPlacement, HighlightOwnArmies,
  // UnhighlightOwnArmies.
  std::int32_t Player() const { return args[1]; }
  // ActionKind::OpenCardWindow: the cards given up, the armies received for
  // them and the player who traded.
  std::int32_t CardsGivenUp(CardKind kind) const { return args[static_cast<int>(kind) + 1]; }
  std::int32_t ArmiesReceived() const { return args[5]; }
  std::int32_t Trader() const { return args[6]; }
  // MessageKind::TurnCommands: whether Attack is possible.
  bool AttackPossible() const { return args[1] == 1; }
  friend bool operator==(const QueuedAction&, const QueuedAction&) = default;
};

// A playback queue. A text entry is dropped once the queue holds
// `textLimit` entries of any kind; every other entry is always kept, so a
// long computer turn never loses a move and the board shown always catches
// up.
struct PlaybackQueue {
  explicit PlaybackQueue(int limit) : textLimit(limit) {}

  int textLimit;
  std::vector<QueuedAction> entries;  // entry 1 of the queue is entries[0]
  std::int32_t playPosition = 0;

  std::int32_t Count() const { return static_cast<std::int32_t>(entries.size()); }
  bool Empty() const { return entries.empty(); }
  void Clear() {
    entries.clear();
    playPosition = 0;
  }
  void Append(QueuedAction entry) { entries.push_back(std::move(entry)); }
  // Appends a text entry unless the queue already holds textLimit entries.
  void AppendText(QueuedAction entry) {
    if (Count() < textLimit) Append(std::move(entry));
  }
  // Drops the entries of `kind` not played yet; the ones played stay.
  void DropUnplayed(std::int32_t kind) {
    const auto from = entries.begin() + playPosition;
    entries.erase(std::remove_if(from, entries.end(),
                                 [kind](const QueuedAction& e) { return e.kind == kind; }),
                  entries.end());
  }
};

constexpr int kActionQueueTextLimit = 200;
constexpr int kMessageLogTextLimit = 100;

struct ActionQueue : PlaybackQueue {
  ActionQueue() : PlaybackQueue(kActionQueueTextLimit) {}
};
struct MessageLog : PlaybackQueue {
  MessageLog() : PlaybackQueue(kMessageLogTextLimit) {}
};

}  // namespace korvane
