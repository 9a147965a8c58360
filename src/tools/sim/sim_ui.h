#pragma once

#include <cstdio>
#include <string>

#include "core/game.h"

namespace korvane {

// The window of a headless run: it answers the new-game dialogs for a
// computers-only game on one map and, with a transcript, prints what the
// playback shows.
class SimUi : public Ui {
 public:
  SimUi(const Game& game, int mapChoice, bool transcript)
      : game_(game), mapChoice_(mapChoice), transcript_(transcript) {}

  void Beep() override {}
  void SetStatusText(const std::string& text) override {
    if (transcript_) std::printf("  status %s\n", text.c_str());
  }
  void AddPaneMessage(const std::string&) override {}
  void ShowInfo(const std::string&) override {}
  void ShowError(const std::string&) override {}
  void ShowGameEnd(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
  void DrawTerritory(int territory, bool highlighted) override {
    if (!transcript_) return;
    const TerritoryState& t = game_.state.displayTable[territory];
    std::printf("  territory %d owner %d armies %d%s\n", territory, t.owner, t.armies,
                highlighted ? " marked" : "");
  }
  void MarkImageStale() override {}
  void RedrawPlayerList() override {}
  void RepaintStatusPanel() override {}
  void OpenCardWindow(const CardExchange&) override {}
  void CloseCardWindow() override {}
  void StartTimer(int) override {}
  void StopTimer() override {}
  void SetBusy(bool) override {}
  std::optional<int> AskGameKind(int) override { return 2; }  // computers only
  std::optional<GameOptionsChoice> AskGameOptions(const GameOptionsChoice&, bool) override {
    return std::nullopt;
  }
  std::optional<int> AskComputerPlayers(bool, int) override { return std::nullopt; }
  std::optional<int> AskMap(int) override { return mapChoice_; }
  std::optional<std::string> AskName(const std::string&) override { return std::nullopt; }
  std::optional<std::string> AskArmyChoice(const std::vector<std::string>&) override { return "0"; }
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
  bool AskColours(ColourEdit&) override { return false; }
  std::optional<std::string> AskHostName(const std::string&) override { return std::nullopt; }
  void ShowAbout() override {}
  void ShowHelp() override {}
  void Quit() override {}

 private:
  const Game& game_;
  int mapChoice_;
  bool transcript_;
};

}  // namespace korvane
