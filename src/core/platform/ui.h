// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct ScoresBrowser;
struct TradeView;
struct CardsOverview;
struct ColourEdit;

// The choices of the game options dialog.
struct GameOptionsChoice {
  int map = 0;     // 0 World, 1 Europe, 2 World 2 (never offered)
  int attack = 0;  // 0 dice-like, 1 one-for-one
  bool hidden = false;
  bool capitals = false;  // never offered
  friend bool operator==(const GameOptionsChoice&, const GameOptionsChoice&) = default;
};

// The six values the modeless "Cards" window shows for a computer's trade.
struct CardExchange {
  std::array<std::int32_t, 4> cardsGivenUp{};  // by CardKind
  std::int32_t armiesReceived = 0;
  std::int32_t player = 0;
  friend bool operator==(const CardExchange&, const CardExchange&) = default;
};

// Everything the rules ask of the window. The core calls it and never waits
// except inside a modal dialog; the window implements it and holds no rules.
// A dialog answer of std::nullopt means the user cancelled or closed it.
class Ui {
 public:
  virtual ~Ui() = default;

  // Feedback.
  virtual void Beep() = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void AddPaneMessage(const std::string& text) = 0;  // the message area
  virtual void ShowInfo(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
  // The box that ends a LAN game for good: titled "Error", with the stop icon.
  virtual void ShowGameEnd(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& question) = 0;

  // Drawing. The window reads the display table, the marks and the options
  // from the game it was given; these calls only say what to bring up to date.
  virtual void DrawTerritory(int territory, bool highlighted) = 0;
  virtual void MarkImageStale() = 0;    // rebuild the whole map image at next paint
  virtual void RedrawPlayerList() = 0;  // the list drawn into the map image
  virtual void RepaintStatusPanel() = 0;
  virtual void OpenCardWindow(const CardExchange& exchange) = 0;
  virtual void CloseCardWindow() = 0;

  // Playback: the periodic timer that drives ticks, and the wait cursor with
  // mouse capture while the recorded moves play.
  virtual void StartTimer(int intervalMs) = 0;
  virtual void StopTimer() = 0;
  virtual void SetBusy(bool busy) = 0;

  // Modal dialogs. Each opens with the given choice selected.
  // The kind of game: 0 single player, 1 two humans and two computers,
  // 2 computers only, 3 start a network game, 4 join one.
  virtual std::optional<int> AskGameKind(int initial) = 0;
  // Map, attack mode and options; `lan` hides "Hidden territories".
  virtual std::optional<GameOptionsChoice> AskGameOptions(const GameOptionsChoice& initial,
                                                          bool lan) = 0;
  // How many computers: on World 2 0 = eight, 1 = ten; else 0..2 = two..four.
  virtual std::optional<int> AskComputerPlayers(bool world2, int initial) = 0;
  // The map of a computers-only game: 0 World, 1 Europe, 2 World 2.
  virtual std::optional<int> AskMap(int initial) = 0;
  // A player's name, at most 20 characters.
  virtual std::optional<std::string> AskName(const std::string& prompt) = 0;
  // The same question after a refused name, with what a name must be shown
  // in the dialog itself. A window that cannot show it just asks again.
  virtual std::optional<std::string> AskNameAgain(const std::string& prompt,
                                                  const std::string& refusal) {
    (void)refusal;
    return AskName(prompt);
  }
  // The army-count list: entries as shown, the first preselected; returns the
  // chosen entry's text.
  virtual std::optional<std::string> AskArmyChoice(const std::vector<std::string>& entries) = 0;
  virtual std::optional<std::string> AskOpenFile(const std::string& folder,
                                                 const std::string& filter) = 0;
  virtual std::optional<std::string> AskSaveFile(const std::string& folder,
                                                 const std::string& defaultName,
                                                 const std::string& filter) = 0;
  // The scores list; the dialog browses categories through the model.
  virtual void ShowScores(ScoresBrowser& scores) = 0;
  // The trade: the rows that show a set, `initial` selected; returns the row.
  virtual std::optional<int> AskTradeChoice(const TradeView& trade, int initial) = 0;
  // The cards overview of the Cards menu.
  virtual void ShowCardsOverview(const CardsOverview& overview) = 0;
  // The colours dialog edits the model; true when it was closed with OK.
  virtual bool AskColours(ColourEdit& colours) = 0;
  // A joiner's question for the host's computer name or address; any text.
  virtual std::optional<std::string> AskHostName(const std::string& initial) = 0;
  virtual void ShowAbout() = 0;
  virtual void ShowHelp() = 0;  // the handbook
  // The statistics window beside the map; it follows the game's history.
  virtual void ShowStatistics() = 0;

  virtual void Quit() = 0;
};

}  // namespace korvane
