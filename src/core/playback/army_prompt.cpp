// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/playback/army_prompt.h"

#include <algorithm>
#include <charconv>

#include "core/game.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"

namespace korvane {

namespace {

// Up to here the list as designed holds at most a hundred numbers; above it
// holds a tenth of the count, which for a stack of millions no window can
// hold or show.
constexpr int kLongestDesignedTop = 1001;

// Below this the long list keeps the designed numbers, ten apart.
constexpr int kDesignedTail = 200;

// Round numbers per power of ten, closer together at the low end of each,
// so the steps of the long list grow with the numbers.
constexpr int kRoundSteps[] = {90, 80, 70, 60, 50, 40, 30, 25, 20, 15, 12, 10};

std::vector<std::string> DesignedChoices(int top) {
  std::vector<std::string> entries;
  int k = 0;
  for (;;) {
    ++k;
    const int value = top - k;
    entries.push_back(std::to_string(value));
    if (entries.size() == 1) entries.push_back("0");
    if (top > 150) {
      k += 9;
      if (top - k - 1 < 1) break;
    } else if (top > 30) {
      k += 4;
      if (top - k - 1 < 1) break;
    }
    if (value <= 1) break;
  }
  return entries;
}

// The top's exact number and "0" first, as designed; then round numbers
// in growing steps down to the designed small end of the list.
std::vector<std::string> BoundedChoices(int top) {
  const int highest = top - 1;
  std::vector<std::string> entries{std::to_string(highest), "0"};
  long long power = 1;
  while (power * 100 <= highest) power *= 10;
  for (; power >= 1; power /= 10) {
    for (const int step : kRoundSteps) {
      const long long value = step * power;
      if (value < highest && value >= kDesignedTail) entries.push_back(std::to_string(value));
    }
  }
  for (int value = kDesignedTail - 10 + highest % 10; value >= 1; value -= 10) {
    entries.push_back(std::to_string(value));
  }
  return entries;
}

}  // namespace

std::vector<std::string> ArmyChoices(bool initialPlacement, int initialArmiesLeft, int top) {
  if (initialPlacement) {
    std::vector<std::string> entries;
    if (initialArmiesLeft > 2) entries.push_back("3");
    if (initialArmiesLeft > 1) entries.push_back("2");
    if (initialArmiesLeft > 0) entries.push_back("1");
    entries.push_back("0");
    return entries;
  }
  return top <= kLongestDesignedTop ? DesignedChoices(top) : BoundedChoices(top);
}

int ArmyListTop(const GameState& s) {
  switch (s.phase) {
    case TurnPhase::AttackFrom:
    case TurnPhase::AttackTo:
      return s.territories[s.sourceTerritory].armies;
    case TurnPhase::MoveFrom:
    case TurnPhase::MoveTo:
      return std::min(s.territories[s.sourceTerritory].armies, s.moveArmiesLeft + 1);
    case TurnPhase::TerritoryArmies:
      return s.territoryArmiesLeft + 1;
    case TurnPhase::ContinentArmies:
      return s.continentArmiesLeft + 1;
    case TurnPhase::CardArmies:
      return s.cardArmiesLeft + 1;
    default:
      return 1;
  }
}

namespace {

std::string Question(const GameState& s, bool occupation) {
  if (s.phase == TurnPhase::AttackTo) {
    return occupation ? "How many armies do you want to move ?"
                      : "How many armies do you want to attack with ?";
  }
  if (s.phase == TurnPhase::MoveTo) return "Move 7 armies across your territories.";
  return s.QuickMode() ? " " : "How many armies ? ";
}

}  // namespace

int AskArmyCount(Game& game, int maximum, bool occupation) {
  const GameState& s = game.state;
  const bool initial = s.phase == TurnPhase::InitialPlacement;
  const std::string prefix = s.phase == TurnPhase::AttackTo
                                 ? "er moet 1 leger achterblijven, niet meer dan "
                                 : "niet meer dan ";
  const std::string question = Question(s, occupation);
  for (;;) {
    if (!initial) SetStatusText(game, question);
    const std::vector<std::string> entries =
        ArmyChoices(initial, s.initialArmiesLeft, ArmyListTop(s));
    const std::optional<std::string> answer = game.UI().AskArmyChoice(entries);
    if (!answer) continue;
    int n = 0;
    const char* end = answer->data() + answer->size();
    const auto [ptr, ec] = std::from_chars(answer->data(), end, n);
    if (ec != std::errc{} || ptr != end || n < 0) continue;
    if (n > maximum) {
      const std::string refusal =
          prefix + std::to_string(maximum) + (maximum == 1 ? " army." : " armies.");
      AddMessage(game, refusal);
      // The window holds the playback back while the list is open, so the
      // queued text would show only after the answer. Where no question
      // stands in the pane (the initial placement) it shows at once too.
      if (initial) SetStatusText(game, refusal);
      continue;
    }
    if (n == 0 && !initial) AddMessage(game, " ");
    return n;
  }
}

}  // namespace korvane
