// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/platform/ui.h"

namespace korvane {

// A window that shows nothing and cancels every dialog (No to a question,
// no file, nothing picked): the base of windows that need only a few calls.
class NullUi : public Ui {
 public:
  void Beep() override {}
  void SetStatusText(const std::string&) override {}
  void AddPaneMessage(const std::string&) override {}
  void ShowInfo(const std::string&) override {}
  void ShowError(const std::string&) override {}
  void ShowGameEnd(const std::string&) override {}
  // A plain bool has no third state, so a caller cannot tell this answer from a user who really
  // chose No.
  bool AskYesNo(const std::string&) override { return false; }

  void DrawTerritory(int, bool) override {}
  void MarkImageStale() override {}
  void RedrawPlayerList() override {}
  void RepaintStatusPanel() override {}
  void OpenCardWindow(const CardExchange&) override {}
  void CloseCardWindow() override {}

  // Nothing is scheduled, so no tick ever results from this call; a derived window that needs
  // ticks must override it together with StopTimer.
  void StartTimer(int) override {}
  void StopTimer() override {}
  void SetBusy(bool) override {}

  // An empty optional differs from a choice of 0, so callers must test it before reading a value.
  std::optional<int> AskGameKind(int) override { return std::nullopt; }
  // The proposed options are not echoed back: cancelling returns no choice at all, not the
  // defaults.
  std::optional<GameOptionsChoice> AskGameOptions(const GameOptionsChoice&, bool) override {
    return std::nullopt;
  }
  std::optional<int> AskComputerPlayers(bool, int) override { return std::nullopt; }
  std::optional<int> AskMap(int) override { return std::nullopt; }
  // Cancelling is nullopt, not an empty string, which would count as an entered text.
  std::optional<std::string> AskName(const std::string&) override { return std::nullopt; }
  std::optional<std::string> AskArmyChoice(const std::vector<std::string>&) override {
    return std::nullopt;
  }
  std::optional<std::string> AskOpenFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                         const std::string&) override {
    return std::nullopt;
  }
  void ShowScores(ScoresBrowser&) override {}
  std::optional<int> AskTradeChoice(const TradeView&, int) override { return std::nullopt; }
  void ShowCardsOverview(const CardsOverview&) override {}
  // The ColourEdit arrives by mutable reference but is left untouched, so false goes with
  // unchanged colours.
  bool AskColours(ColourEdit&) override { return false; }
  std::optional<std::string> AskHostName(const std::string&) override { return std::nullopt; }
  void ShowAbout() override {}
  void ShowHelp() override {}
  void ShowStatistics() override {}

  // This returns to the caller like an ordinary call, so the code after a Quit still runs under
  // this window.
  void Quit() override {}
};

}  // namespace korvane
