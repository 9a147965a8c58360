// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_ui.h"

#include <gtest/gtest.h>

namespace korvane {

// Answers the dialogs from queues that the test fills beforehand, one queue per kind of question,
// taken from the front. Many of the methods first record what they were asked, so even an
// unexpected question can be looked up later. An empty queue records a test failure that does not
// stop the test, so the methods still return a harmless answer and the calling code can run on.
void FakeUi::AnswerArmies(std::initializer_list<int> numbers) {
  for (int n : numbers) armyAnswers.push_back(std::to_string(n));
}

bool FakeUi::AskYesNo(const std::string& question) {
  questions.push_back(question);
  if (yesNoAnswers.empty()) {
    ADD_FAILURE() << "unexpected question: " << question;
    return false;
  }
  const bool answer = yesNoAnswers.front();
  yesNoAnswers.pop_front();
  return answer;
}

// Does not go through Next, because the answer to an empty script is "0" here and not a cancel. A
// test can still queue an empty optional to cancel.
std::optional<std::string> FakeUi::AskArmyChoice(const std::vector<std::string>& entries) {
  armyLists.push_back(entries);
  if (armyAnswers.empty()) {
    ADD_FAILURE() << "unexpected army-count prompt";
    return "0";
  }
  std::optional<std::string> answer = armyAnswers.front();
  armyAnswers.pop_front();
  return answer;
}

namespace {

// Scripted answers: an exhausted script fails the test and cancels.
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& script, const char* what) {
  if (script.empty()) {
    ADD_FAILURE() << "unexpected " << what;
    return std::nullopt;
  }
  std::optional<T> answer = script.front();
  script.pop_front();
  return answer;
}

}  // namespace

std::optional<int> FakeUi::AskGameKind(int initial) {
  kindInitials.push_back(initial);
  return Next(kindAnswers, "players dialog");
}

std::optional<GameOptionsChoice> FakeUi::AskGameOptions(const GameOptionsChoice& initial, bool) {
  optionInitials.push_back(initial);
  return Next(optionAnswers, "options dialog");
}

std::optional<int> FakeUi::AskComputerPlayers(bool, int) {
  return Next(computerAnswers, "computer players dialog");
}

std::optional<int> FakeUi::AskMap(int) {
  return Next(mapAnswers, "map dialog");
}

std::optional<std::string> FakeUi::AskName(const std::string& prompt) {
  namePrompts.push_back(prompt);
  return Next(nameAnswers, "name dialog");
}

// Goes on through AskName, so the prompt is recorded in namePrompts again and the answer comes
// from the same queue as the first one.
std::optional<std::string> FakeUi::AskNameAgain(const std::string& prompt,
                                                const std::string& refusal) {
  nameRefusals.push_back(refusal);
  return AskName(prompt);
}

std::optional<std::string> FakeUi::AskOpenFile(const std::string&, const std::string&) {
  return Next(fileAnswers, "open dialog");
}

// Shares fileAnswers with AskOpenFile, so a test must queue both kinds in the order the dialogs
// appear.
std::optional<std::string> FakeUi::AskSaveFile(const std::string&, const std::string&,
                                               const std::string&) {
  return Next(fileAnswers, "save dialog");
}

std::optional<int> FakeUi::AskTradeChoice(const TradeView& trade, int initial) {
  tradeViews.push_back(trade);
  tradeInitials.push_back(initial);
  return Next(tradeAnswers, "trade dialog");
}

bool FakeUi::AskColours(ColourEdit& colours) {
  if (colourAnswers.empty()) {
    ADD_FAILURE() << "unexpected colours dialog";
    return false;
  }
  // Copied before the pop, which destroys the queued function.
  const std::function<bool(ColourEdit&)> answer = colourAnswers.front();
  colourAnswers.pop_front();
  return answer(colours);
}

std::optional<std::string> FakeUi::AskHostName(const std::string& initial) {
  hostInitials.push_back(initial);
  return Next(hostAnswers, "host name dialog");
}

}  // namespace korvane
