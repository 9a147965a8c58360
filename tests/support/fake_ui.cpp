#include "support/fake_ui.h"

#include <gtest/gtest.h>

namespace korvane {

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

std::optional<std::string> FakeUi::AskOpenFile(const std::string&, const std::string&) {
  if (fileAnswers.empty()) {
    ADD_FAILURE() << "unexpected open dialog";
    return std::nullopt;
  }
  std::optional<std::string> answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<std::string> FakeUi::AskSaveFile(const std::string&, const std::string&,
                                               const std::string&) {
  if (fileAnswers.empty()) {
    ADD_FAILURE() << "unexpected save dialog";
    return std::nullopt;
  }
  std::optional<std::string> answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

}  // namespace korvane
