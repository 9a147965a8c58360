// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "core/playback/army_prompt.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Checks the list of army counts offered to the player and the question built on it. ArmyChoices
// makes the entries as text, and AskArmyCount shows them through the test ui until it gets an
// answer it can accept. The ui takes its answers from a script that has to be filled before the
// call, one for each time the list is shown.
TEST(ArmyPrompt, Lists) {
  using V = std::vector<std::string>;
  // The top entry is one below the last argument, then comes "0", then the rest downwards from the
  // top: in ones here, in fives from 39 and 30, in tens from 171.
  EXPECT_EQ(ArmyChoices(false, 0, 5), (V{"4", "0", "3", "2", "1"}));
  EXPECT_EQ(ArmyChoices(false, 0, 2), (V{"1", "0"}));
  // The top is 0 itself here and the "0" still follows it, so the entry appears twice.
  EXPECT_EQ(ArmyChoices(false, 0, 1), (V{"0", "0"}));
  EXPECT_EQ(ArmyChoices(false, 0, 40), (V{"39", "0", "34", "29", "24", "19", "14", "9", "4"}));
  EXPECT_EQ(ArmyChoices(false, 0, 31), (V{"30", "0", "25", "20", "15", "10", "5"}));
  EXPECT_EQ(ArmyChoices(false, 0, 172),
            (V{"171", "0", "161", "151", "141", "131", "121", "111", "101", "91", "81", "71", "61",
               "51", "41", "31", "21", "11", "1"}));
  EXPECT_EQ(ArmyChoices(true, 2, 0), (V{"2", "1", "0"}));
  // With true the second argument sets the top, and 9 is capped at 3.
  EXPECT_EQ(ArmyChoices(true, 9, 0), (V{"3", "2", "1", "0"}));
}

// Every number of the list after the "0", as ints.
std::vector<long long> NumbersAfterZero(const std::vector<std::string>& entries) {
  // Starts at 2 to skip the top entry and the "0", which stand outside the falling order.
  std::vector<long long> numbers;
  for (std::size_t i = 2; i < entries.size(); ++i) numbers.push_back(std::stoll(entries[i]));
  return numbers;
}

TEST(ArmyPrompt, ListsUpToAThousandAsDesigned) {
  const std::vector<std::string> entries = ArmyChoices(false, 0, 1001);
  // The top, the "0" and the 99 numbers from 990 down to 10.
  ASSERT_EQ(entries.size(), 101u);
  EXPECT_EQ(entries[0], "1000");
  EXPECT_EQ(entries[1], "0");
  const std::vector<long long> numbers = NumbersAfterZero(entries);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], 990 - 10 * static_cast<long long>(i));
  }
}

TEST(ArmyPrompt, AHugeStackGetsAShortListWithItsTopAndTheSmallNumbers) {
  using V = std::vector<std::string>;
  EXPECT_EQ(
      ArmyChoices(false, 0, 2500),
      (V{"2499", "0",   "2000", "1500", "1200", "1000", "900", "800", "700", "600", "500", "400",
         "300",  "250", "200",  "199",  "189",  "179",  "169", "159", "149", "139", "129", "119",
         "109",  "99",  "89",   "79",   "69",   "59",   "49",  "39",  "29",  "19",  "9"}));
  // From just above the designed lists to the largest count a board holds.
  for (const int top : {1002, 123'457, 20'000'000, INT_MAX}) {
    SCOPED_TRACE(top);
    const std::vector<std::string> entries = ArmyChoices(false, 0, top);
    ASSERT_LE(entries.size(), 110u);
    EXPECT_EQ(entries[0], std::to_string(top - 1));
    EXPECT_EQ(entries[1], "0");
    const std::vector<long long> numbers = NumbersAfterZero(entries);
    ASSERT_FALSE(numbers.empty());
    EXPECT_LT(numbers.front(), top - 1);
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_LT(numbers[i], numbers[i - 1]);
    // The small end is the designed one: ten apart, down to the last above 0.
    const long long last = (top - 1) % 10 == 0 ? 10 : (top - 1) % 10;
    // A top entry of 123456 ends in 6, so the list closes with 16 and 6.
    EXPECT_EQ(numbers.back(), last);
    EXPECT_EQ(numbers[numbers.size() - 2], last + 10);
  }
}

TEST(ArmyPrompt, CancelAndTooManyAskAgain) {
  TestGame g;
  g.Board(3, 1, {{1, {1, 6}}});
  g.state.phase = TurnPhase::AttackTo;
  g.state.sourceTerritory = 1;
  // No answer, then one above the limit of 4, then a good one: the list is shown three times.
  g.ui.armyAnswers = {std::nullopt, "5", "3"};
  EXPECT_EQ(AskArmyCount(g.game, 4, false), 3);
  EXPECT_EQ(g.ui.armyLists.size(), 3u);
  EXPECT_EQ(g.ui.armyLists[0].front(), "5");
  EXPECT_EQ(g.ui.LastStatus(), "How many armies do you want to attack with ?");
  // The cancelled list leaves no message; just the refused 5 does.
  ASSERT_EQ(g.game.messages.Count(), 1);
  EXPECT_EQ(g.game.messages.entries[0].text,
            "er moet 1 leger achterblijven, niet meer dan 4 armies.");

  g.state.phase = TurnPhase::TerritoryArmies;
  g.state.territoryArmiesLeft = 1;
  // The 2 is above the limit of 1 and is refused; the 0 is accepted and returned.
  g.ui.AnswerArmies({2, 0});
  EXPECT_EQ(AskArmyCount(g.game, 1, false), 0);
  EXPECT_EQ(g.game.messages.entries[1].text, "niet meer dan 1 army.");
  EXPECT_EQ(g.game.messages.entries[2].text, " ");  // a zero leaves a blank line
}

TEST(ArmyPrompt, InitialPlacementRefusalShowsWhileTheListIsAskedAgain) {
  TestGame g;
  g.Board(3, 1, {{1, {1, 2}}});
  g.state.phase = TurnPhase::InitialPlacement;
  // Ten armies are left, yet the refusal names the limit passed in the call, 2.
  g.state.initialArmiesLeft = 10;
  g.ui.AnswerArmies({3, 2});
  EXPECT_EQ(AskArmyCount(g.game, 2, false), 2);
  // Shown at once, since the playback waits until the list is answered.
  EXPECT_EQ(g.ui.statusTexts, std::vector<std::string>{"niet meer dan 2 armies."});
  ASSERT_EQ(g.game.messages.Count(), 1);
  EXPECT_EQ(g.game.messages.entries[0].text, "niet meer dan 2 armies.");
}

}  // namespace
}  // namespace korvane
