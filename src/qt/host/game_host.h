// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include "core/files/scores.h"
#include "core/files/settings.h"
#include "core/game.h"
#include "core/platform/clock.h"
#include "core/platform/lan_transport.h"
#include "core/platform/random.h"
#include "core/platform/ui.h"
#include "core/window_model/commands.h"
#include "core/window_model/join_flow.h"
#include "qt/render/map_renderer.h"

class QWidget;

namespace korvane {

class LanConversation;

// What the window knows of the screen, read once at start.
struct ScreenFacts {
  int width = 1280;
  int height = 1024;
  // Wide menus and captions: decided in the frame from the logical DPI.
  bool largeMetrics = false;
  // Device pixels per logical pixel of the screen the window opens on.
  double deviceRatio = 1.0;
};

// Where the program keeps its files.
struct ProgramFolders {
  std::filesystem::path data;   // settings and scores
  std::filesystem::path games;  // where saved games start: Korvane in the documents
};

// The game behind the window: owns the Game and is its Ui, reads and writes
// the settings and scores files, runs a LAN game's connections and keeps
// the map image the game draws into. Every event enters the core through one
// entry point per kind, and never while the core is inside a Ui call:
// whatever arrives during a modal dialog is held back and delivered after it.
// It decides no rule; whoever shows the image and the commands listens to
// its signals.
class GameHost final : public QObject, public Ui {
  Q_OBJECT

 public:
  // `window` is the parent of every dialog, shows the wait cursor and is
  // closed by Exit; the host is its child. The data folder, settings and
  // scores are read here, then the first map image is composed.
  GameHost(const ProgramFolders& folders, const ScreenFacts& screen, QWidget* window);
  ~GameHost() override;

  // The entry points.
  // `mapOrigin`: where the map's top left corner is on the screen, so the
  // army list can open beside the territory clicked.
  void MapClick(QPoint at, QPoint mapOrigin = {});
  void RunCommand(CommandId id);
  void TimerTick();
  void KeyPressed(KeyId key);
  // A saved game named on the command line, opened as Game > Open would.
  void OpenAtStart(const std::string& file);
  // Closing the window by any means: true when it may close now.
  bool MayClose();

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  const CommandContext& commandContext() const { return context_; }
  // The tooltip for a point of the map: the territory's name and what the
  // board shows of it; empty outside every territory.
  QString TooltipAt(QPoint at) const;
  // Whether a command is enabled and checked, as the core says now.
  CommandStatus CommandStatusOf(CommandId id) const;
  SettingsFile& settings() { return settings_; }
  const ScreenFacts& screenFacts() const { return screenFacts_; }
  ScreenLayout screenLayout() const { return options_.layout; }
  // The board's size on the screen in times the map, and its logical size.
  double boardFactor() const { return options_.boardFactor; }
  QSize boardSize() const { return BoardLogicalSize(options_); }
  // The window is on a screen of another device pixel ratio: the image is
  // drawn again for it.
  void SetDeviceRatio(double ratio);
  bool inCore() const { return inCore_; }
  QuitNotice quitNotice() const { return quitNotice_; }
  QTimer& playbackTimer() { return timer_; }
  // Whether the Strong computers' turns of the next tick are being worked
  // out on their thread (the ticks wait meanwhile).
  bool workingOutStrongTurns() const { return strongAhead_.valid(); }

  // The map image, as the game's drawing calls have left it.
  MapRenderer& renderer();
  // Rebuilds the image when stale; a rebuild restarts the playback timer.
  void EnsureImage();

  // The port a LAN game listens on or connects to (tests choose a free one;
  // 0 hosts on any free port).
  void SetLanPort(int port) { lanPort_ = port; }
  // The port the hosting lobby listens on; 0 when not hosting.
  int LanListeningPort() const;
  // The LAN game's conversation; none outside a LAN game.
  LanConversation* lan();

  // The commands' state and the pane texts, for whoever just connected.
  void AnnounceState();

  // Ui.
  void Beep() override;
  void SetStatusText(const std::string& text) override;
  void AddPaneMessage(const std::string& text) override;
  void ShowInfo(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowGameEnd(const std::string& text) override;
  bool AskYesNo(const std::string& question) override;
  void DrawTerritory(int territory, bool highlighted) override;
  void MarkImageStale() override;
  void RedrawPlayerList() override;
  void RepaintStatusPanel() override;
  void OpenCardWindow(const CardExchange& exchange) override;
  void CloseCardWindow() override;
  void StartTimer(int intervalMs) override;
  void StopTimer() override;
  void SetBusy(bool busy) override;
  std::optional<int> AskGameKind(int initial) override;
  std::optional<GameOptionsChoice> AskGameOptions(const GameOptionsChoice& initial,
                                                  bool lan) override;
  std::optional<int> AskComputerPlayers(bool world2, int initial) override;
  std::optional<int> AskMap(int initial) override;
  std::optional<std::string> AskName(const std::string& prompt) override;
  std::optional<std::string> AskNameAgain(const std::string& prompt,
                                          const std::string& refusal) override;
  std::optional<std::string> AskArmyChoice(const std::vector<std::string>& entries) override;
  std::optional<std::string> AskOpenFile(const std::string& folder,
                                         const std::string& filter) override;
  std::optional<std::string> AskSaveFile(const std::string& folder, const std::string& defaultName,
                                         const std::string& filter) override;
  void ShowScores(ScoresBrowser& browser) override;
  std::optional<int> AskTradeChoice(const TradeView& trade, int initial) override;
  void ShowCardsOverview(const CardsOverview& overview) override;
  bool AskColours(ColourEdit& edit) override;
  std::optional<std::string> AskHostName(const std::string& initial) override;
  void ShowAbout() override;
  void ShowHelp() override;
  void ShowStatistics() override;
  void Quit() override;

 signals:
  void statusTextChanged(const QString& text);
  void panesChanged(const QString& cards, const QString& losses);
  // The commands' enabled and checked states are to be read again.
  void commandsChanged();
  // The map image changed and is to be shown again.
  void imageChanged();
  // The screen layout or the board size changed: the map and the frame
  // take its size.
  void layoutChanged();
  // Quit asked by the game itself: the frame closes without asking.
  void quitRequested();
  // The statistics window is to be shown; it reads game().history.
  void statisticsRequested();

 private:
  class LanSession;
  struct Held {
    bool tick = false;
    std::function<void()> call;
  };
  void Deliver(std::function<void()> call, bool tick = false);
  void Run(const std::function<void()>& call);
  // After every event: settings into the drawing, commands, panes.
  void AfterEvent();
  void SyncDisplayOptions();
  void ApplyDisplayOptions();
  void Load();
  void PrepareFirstImage();
  // After New Game chose a LAN kind: the lobby opens or the joining starts.
  void StartLan();
  // A join the player cancelled drops the LAN game and starts New Game again.
  void FollowJoin(JoinFlow::Phase phase);
  // Socket and search events, delivered only to the session they came from.
  void DeliverToLan(int generation, std::function<void(LanSession&)> event);
  // The Strong computers' turns of the next tick (or of the LAN hand-over
  // left due), worked out on a copy of the game on a thread of their own
  // while the window shows the wait cursor; the tick (the hand-over) then
  // plays them with these choices.
  void WorkOutStrongTurnsAhead(bool handOver);
  void StrongTurnsWorkedOut();
  QWidget* DialogParent() const { return window_; }

  QWidget* window_;
  Game game_;
  SeededRandom random_;
  SystemClock clock_;
  ProgramFolders folders_;
  std::filesystem::path ownSettingsPath_;  // empty: no data folder, nothing kept
  ScreenFacts screenFacts_;
  SettingsFile settings_;
  std::unique_ptr<ScoresFile> scores_;
  CommandContext context_;
  DisplayOptions options_;
  PlayerColours colours_ = PlayerColours::Defaults();
  std::unique_ptr<MapRenderer> renderer_;
  QTimer timer_;
  std::deque<Held> held_;
  bool inCore_ = false;
  bool quitting_ = false;
  std::future<std::vector<StrongChoice>> strongAhead_;
  bool strongHandOver_ = false;
  QuitNotice quitNotice_ =
      QuitNotice::None;  // the goodbye the LAN layer sends when the window closes
  QString paneText_;
  QRect clickedArea_;       // the territory clicked last, on the screen
  std::string statusSeen_;  // the game's status text after the last event
  int lanPort_ = kLanPort;
  int lanGeneration_ = 0;
  std::unique_ptr<LanSession> lan_;
  struct CardWindowHolder;
  std::unique_ptr<CardWindowHolder> cardWindow_;
  // Last, so it is waited for before anything it reads goes away.
  std::future<std::unique_ptr<MapRenderer>> preparing_;
};

}  // namespace korvane
