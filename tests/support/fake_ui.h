// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/null_ui.h"
#include "core/window_model/card_views.h"
#include "core/window_model/colour_edit.h"

namespace korvane {

// A window that records what the rules show and answers dialogs from a
// script, so a test reads like the game being played.
class FakeUi : public NullUi {
 public:
  struct Drawn {
    int territory;
    bool highlighted;
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };

  // What was shown.
  int beeps = 0;
  std::vector<std::string> statusTexts;
  std::vector<std::string> paneMessages;
  std::vector<std::string> infos;
  std::vector<std::string> errors;
  std::vector<std::string> gameEnds;   // also in errors
  std::vector<std::string> questions;  // AskYesNo
  std::vector<Drawn> drawn;
  int imageStale = 0;
  int playerListRedraws = 0;
  int statusPanelRepaints = 0;
  std::vector<CardExchange> cardWindows;
  int cardWindowCloses = 0;
  int timerInterval = 0;  // 0 while stopped
  bool busy = false;
  std::vector<std::vector<std::string>> armyLists;  // every list offered
  int scoresShown = 0;
  std::vector<TradeView> tradeViews;  // every trade dialog shown
  std::vector<int> tradeInitials;
  std::vector<CardsOverview> overviews;
  std::vector<std::string> hostInitials;
  int aboutShown = 0;
  int helpShown = 0;
  int statisticsShown = 0;
  bool quit = false;

  // What the user answers, in order. An empty script fails the test and
  // answers "0" / No / cancel, so a wrong turn of the rules cannot hang.
  std::deque<std::optional<std::string>> armyAnswers;
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  // The new-game dialogs, in the order they are asked.
  std::deque<std::optional<int>> kindAnswers, computerAnswers, mapAnswers;
  std::deque<std::optional<GameOptionsChoice>> optionAnswers;
  std::deque<std::optional<std::string>> nameAnswers;
  std::vector<int> kindInitials;  // what each kind dialog opened with
  std::vector<GameOptionsChoice> optionInitials;
  std::vector<std::string> namePrompts;
  std::vector<std::string> nameRefusals;  // shown with a name asked again
  std::deque<std::optional<int>> tradeAnswers;
  std::deque<std::optional<std::string>> hostAnswers;
  // The colours dialog: each answer works on the model like the buttons and
  // returns whether OK closed it.
  std::deque<std::function<bool(ColourEdit&)>> colourAnswers;

  // Convenience: queue army answers given as numbers.
  void AnswerArmies(std::initializer_list<int> numbers);

  std::string LastStatus() const { return statusTexts.empty() ? "" : statusTexts.back(); }

  void Beep() override { ++beeps; }
  void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
  void AddPaneMessage(const std::string& text) override { paneMessages.push_back(text); }
  void ShowInfo(const std::string& text) override { infos.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void ShowGameEnd(const std::string& text) override {
    errors.push_back(text);
    gameEnds.push_back(text);
  }
  bool AskYesNo(const std::string& question) override;
  void DrawTerritory(int territory, bool highlighted) override {
    drawn.push_back({territory, highlighted});
  }
  void MarkImageStale() override { ++imageStale; }
  void RedrawPlayerList() override { ++playerListRedraws; }
  void RepaintStatusPanel() override { ++statusPanelRepaints; }
  void OpenCardWindow(const CardExchange& exchange) override { cardWindows.push_back(exchange); }
  void CloseCardWindow() override { ++cardWindowCloses; }
  void StartTimer(int intervalMs) override { timerInterval = intervalMs; }
  void StopTimer() override { timerInterval = 0; }
  void SetBusy(bool b) override { busy = b; }
  std::optional<std::string> AskArmyChoice(const std::vector<std::string>& entries) override;
  std::optional<int> AskGameKind(int initial) override;
  std::optional<GameOptionsChoice> AskGameOptions(const GameOptionsChoice& initial,
                                                  bool lan) override;
  std::optional<int> AskComputerPlayers(bool world2, int initial) override;
  std::optional<int> AskMap(int initial) override;
  std::optional<std::string> AskName(const std::string& prompt) override;
  std::optional<std::string> AskNameAgain(const std::string& prompt,
                                          const std::string& refusal) override;
  std::optional<std::string> AskOpenFile(const std::string& folder,
                                         const std::string& filter) override;
  std::optional<std::string> AskSaveFile(const std::string& folder, const std::string& defaultName,
                                         const std::string& filter) override;
  void ShowScores(ScoresBrowser&) override { ++scoresShown; }
  std::optional<int> AskTradeChoice(const TradeView& trade, int initial) override;
  void ShowCardsOverview(const CardsOverview& overview) override { overviews.push_back(overview); }
  bool AskColours(ColourEdit& colours) override;
  std::optional<std::string> AskHostName(const std::string& initial) override;
  void ShowAbout() override { ++aboutShown; }
  void ShowHelp() override { ++helpShown; }
  void ShowStatistics() override { ++statisticsShown; }
  void Quit() override { quit = true; }
};

}  // namespace korvane
