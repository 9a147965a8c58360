#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

struct ScoresDialog;

// The six values the modeless "Cards" window shows for a computer's trade.
struct CardExchange {
  std::array<std::int32_t, 4> cardsGivenUp{};  // by CardKind
  std::int32_t armiesReceived = 0;
  std::int32_t player = 0;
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

  // Modal dialogs.
  // The army-count list: entries as shown, the first preselected; returns the
  // chosen entry's text.
  virtual std::optional<std::string> AskArmyChoice(const std::vector<std::string>& entries) = 0;
  virtual std::optional<std::string> AskOpenFile(const std::string& folder,
                                                 const std::string& filter) = 0;
  virtual std::optional<std::string> AskSaveFile(const std::string& folder,
                                                 const std::string& defaultName,
                                                 const std::string& filter) = 0;
  // The scores list; the dialog browses categories through the model.
  virtual void ShowScores(ScoresDialog& dialog) = 0;

  virtual void Quit() = 0;
};

}  // namespace korvane
