// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/host/game_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QWidget>
#include <cmath>

#include "core/files/game_files.h"
#include "core/maps/label_layout.h"
#include "core/net/lan_conversation.h"
#include "core/platform/null_ui.h"
#include "core/playback/display.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "core/turns/strong_ahead.h"
#include "core/turns/timer_tick.h"
#include "core/window_model/lan_prompts.h"
#include "core/window_model/status_panes.h"
#include "qt/dialogs/dialogs.h"
#include "qt/host/own_settings.h"
#include "qt/modules/module_loader.h"
#include "qt/net/lan_parts.h"

namespace korvane {

namespace {

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

constexpr const char* kTitle = "Korvane";
constexpr int kGoodbyeWaitMs = 2000;

}  // namespace

struct GameHost::CardWindowHolder {
  explicit CardWindowHolder(QWidget* parent) : window(parent) {}
  dialogs::CardWindow window;
};

// A LAN game's connections, its conversation and, on a joiner, the way to
// the host. The transport and the search report on the window's thread;
// each report enters the core through DeliverToLan, so it waits while a rule
// is inside a dialog and never reaches a session that a new game has
// replaced.
class GameHost::LanSession final : public LanEvents {
 public:
  LanSession(GameHost& host, int generation, int port, LanParts parts)
      : host_(host),
        generation_(generation),
        transport(std::move(parts.sockets)),
        conversation(host.game_, *transport, port),
        search(std::move(parts.search)),
        join(host.game_, conversation, *search) {
    transport->SetEvents(this);
    // Queued: a Cancel in the dialog that follows ends the search object,
    // which must not happen while it is still sending its report.
    search->SetReports(
        [&host, generation](const std::string& found) {
          QMetaObject::invokeMethod(
              &host,
              [&host, generation, found] {
                host.DeliverToLan(generation,
                                  [found](LanSession& l) { l.join.OnHostFound(found); });
              },
              Qt::QueuedConnection);
        },
        [&host, generation] {
          QMetaObject::invokeMethod(
              &host,
              [&host, generation] {
                host.DeliverToLan(generation, [&host](LanSession& l) {
                  host.FollowJoin(l.join.OnNoHostFound());
                });
              },
              Qt::QueuedConnection);
        });
  }
  ~LanSession() override { transport->SetEvents(nullptr); }
  LanSession(const LanSession&) = delete;
  LanSession& operator=(const LanSession&) = delete;

  void OnConnectionWaiting() override {
    host_.DeliverToLan(generation_, [](LanSession& l) { l.conversation.OnConnectionWaiting(); });
  }
  void OnReceived(int slot, std::string_view bytes) override {
    host_.DeliverToLan(generation_, [slot, received = std::string(bytes)](LanSession& l) {
      l.conversation.OnReceived(slot, received);
    });
  }
  void OnClosed(int slot) override {
    host_.DeliverToLan(generation_, [slot](LanSession& l) {
      l.conversation.OnClosed(slot);
      // A roster came only if the host had answered the hello.
      LinkLostBeforeStart(l.host_.game_, l.conversation.RegisteredPlayers() > 1);
    });
  }

  GameHost& host_;
  int generation_;
  // Declared before the conversation, so the conversation goes first.
  std::unique_ptr<LanSockets> transport;
  LanConversation conversation;
  std::unique_ptr<LanSearch> search;
  JoinFlow join;
};

GameHost::GameHost(const ProgramFolders& folders, const ScreenFacts& screen, QWidget* window)
    : QObject(window), window_(window), folders_(folders), screenFacts_(screen) {
  game_.ui = this;
  game_.random = &random_;
  game_.clock = &clock_;
  context_.screenWidth = screen.width;
  context_.screenHeight = screen.height;
  context_.gamesFolder = folders.games;
  context_.coloursDialog = true;
  settings_.values = DefaultSettings(screen.width, folders.games);
  options_.largeMetrics = screen.largeMetrics;
  options_.deviceRatio = screen.deviceRatio;
  cardWindow_ = std::make_unique<CardWindowHolder>(window);
  connect(&timer_, &QTimer::timeout, this, &GameHost::TimerTick);
  Load();
  PrepareFirstImage();
}

GameHost::~GameHost() {
  // The worker plays on its own copy: it only has to end before the host.
  if (strongAhead_.valid()) strongAhead_.wait();
}

void GameHost::Load() {
  Deliver([this] {
    if (EnsureDataFolder(folders_.data, *this)) {
      settings_.path = SettingsFilePath(folders_.data);
      LoadSettings(game_, settings_, screenFacts_.width);
      ownSettingsPath_ = OwnSettingsPath(folders_.data);
      game_.strong.chosen = ReadComputerStrength(ownSettingsPath_);
      context_.boardPercent = ReadBoardPercent(ownSettingsPath_);
    }
    context_.settings = &settings_;
    scores_ = std::make_unique<ScoresFile>(ScoresFilePath(folders_.data), *this, clock_);
    scores_->LoadScores();
    game_.scores = scores_.get();
    context_.scores = scores_.get();
  });
}

// Reading the pictures and composing the map take longer than building the
// frame around it, so the first image is made on a worker while the frame
// is built and shown. Nothing changes the game until the worker is joined:
// every event and every drawing joins it first.
void GameHost::PrepareFirstImage() {
  const DisplayOptions options = options_;
  const PlayerColours colours = colours_;
  const Game& game = game_;
  preparing_ = std::async(std::launch::async, [options, colours, &game] {
    auto renderer = std::make_unique<MapRenderer>();
    renderer->options = options;
    renderer->colours = colours;
    renderer->Rebuild(game);
    return renderer;
  });
}

MapRenderer& GameHost::renderer() {
  if (preparing_.valid()) {
    renderer_ = preparing_.get();
    // The picture was composed in full: the timer starts as after any
    // full repaint.
    StartTimer(PlaybackInterval(game_));
  }
  if (!renderer_) renderer_ = std::make_unique<MapRenderer>();
  ApplyDisplayOptions();
  return *renderer_;
}

void GameHost::ApplyDisplayOptions() {
  MapRenderer& target = *renderer_;
  const DisplayOptions& wanted = options_;
  const bool same = target.options == wanted && target.colours.values == colours_.values;
  if (same) return;
  target.options = wanted;
  target.colours = colours_;
  target.MarkImageStale();
}

// Also before every question a rule asks, so the bars show the game as the
// question finds it.
void GameHost::AnnounceState() {
  emit commandsChanged();
  emit panesChanged(ToQString(CardsPaneText(game_.state)), ToQString(LossesPaneText(game_.state)));
}

QString GameHost::TooltipAt(QPoint at) const {
  const LabelContext labels{game_.state.currentMap, options_.layout, options_.largeMetrics};
  const int t = HitTest(labels, game_.state.territoryCount, at.x(), at.y());
  return t == 0 ? QString() : ToQString(TerritoryTooltip(game_, t));
}

CommandStatus GameHost::CommandStatusOf(CommandId id) const {
  return StatusOf(game_, context_, id);
}

// ---- Entry points -------------------------------------------------------

void GameHost::MapClick(QPoint at, QPoint mapOrigin) {
  Deliver([this, at, mapOrigin] {
    const LabelContext labels{game_.state.currentMap, options_.layout, options_.largeMetrics};
    if (const int t = HitTest(labels, game_.state.territoryCount, at.x(), at.y()); t != 0) {
      // The label's click box and a margin: the list must not hide the
      // territory, its code or its count.
      constexpr int kMargin = 16;
      const MapBox box = ClickBoxOf(labels, t);
      // On the screen the box is as large as the board.
      const double f = options_.boardFactor;
      const auto on = [f](int v) { return static_cast<int>(std::lround(v * f)); };
      clickedArea_ = QRect(on(box.x), on(box.y), on(box.width), on(box.height))
                         .adjusted(-kMargin, -kMargin, kMargin, kMargin)
                         .translated(mapOrigin);
    }
    OnMapClick(game_, labels, at.x(), at.y());
  });
}

void GameHost::RunCommand(CommandId id) {
  if (id == CommandId::Exit) {
    window_->close();
    return;
  }
  Deliver([this, id] {
    const ComputerStrength strength = game_.strong.chosen;
    const int board = context_.boardPercent;
    OnCommand(game_, context_, id);
    if (game_.strong.chosen != strength && !ownSettingsPath_.empty()) {
      WriteComputerStrength(ownSettingsPath_, game_.strong.chosen);
    }
    if (context_.boardPercent != board && !ownSettingsPath_.empty()) {
      WriteBoardPercent(ownSettingsPath_, context_.boardPercent);
    }
    if (context_.lanStartDue) {
      context_.lanStartDue = false;
      StartLan();
    } else if (lan_ && !IsLanGame(game_.state)) {
      lan_.reset();  // an opened or new local game replaced the LAN game
    }
  });
}

void GameHost::TimerTick() {
  // Ticks wait while the Strong computers' turns are being worked out.
  if (strongAhead_.valid()) return;
  if (!inCore_ && lan_ && lan_->conversation.StrongHandOverDue()) {
    WorkOutStrongTurnsAhead(true);
    return;
  }
  if (!inCore_ && StrongTurnsDue(game_)) {
    WorkOutStrongTurnsAhead(false);
    return;
  }
  Deliver([this] { OnTimerTick(game_); }, true);
}

void GameHost::WorkOutStrongTurnsAhead(bool handOver) {
  window_->setCursor(Qt::WaitCursor);
  strongHandOver_ = handOver;
  strongAhead_ =
      std::async(std::launch::async, [this, handOver, copy = game_, random = random_]() mutable {
        NullUi ui;
        SystemClock clock;
        copy.ui = &ui;
        copy.random = &random;
        copy.clock = &clock;
        std::vector<StrongChoice> choices =
            handOver ? WorkOutHandOver(copy) : WorkOutStrongTurns(copy);
        QMetaObject::invokeMethod(this, &GameHost::StrongTurnsWorkedOut, Qt::QueuedConnection);
        return choices;
      });
}

void GameHost::StrongTurnsWorkedOut() {
  if (!strongAhead_.valid()) return;
  game_.strong.ready = strongAhead_.get();
  SetBusy(game_.busy);
  if (strongHandOver_) {
    Deliver([this] {
      if (lan_) lan_->conversation.HandOverNow();
    });
    return;
  }
  // A game stopped meanwhile (a new game, the end) waits for its own ticks.
  if (timer_.isActive()) Deliver([this] { OnTimerTick(game_); }, true);
}

void GameHost::KeyPressed(KeyId key) {
  Deliver([this, key] {
    if (key == KeyId::F2 && lan_ && LobbyKey(game_, lan_->conversation)) return;
    OnKey(game_, key);
  });
}

void GameHost::OpenAtStart(const std::string& file) {
  Deliver([this, file] {
    if (context_.settings) OpenGameFile(game_, game_.files, *context_.settings, file);
  });
}

void GameHost::DeliverToLan(int generation, std::function<void(LanSession&)> event) {
  Deliver([this, generation, event = std::move(event)] {
    if (lan_ && generation == lanGeneration_) event(*lan_);
  });
}

LanConversation* GameHost::lan() {
  return lan_ ? &lan_->conversation : nullptr;
}

int GameHost::LanListeningPort() const {
  return lan_ ? lan_->transport->ListeningPort() : 0;
}

// Runs inside the New Game command, once its dialogs chose a LAN kind.
void GameHost::StartLan() {
  lan_.reset();
  if (!IsLanGame(game_.state)) return;
  LanParts parts;
  QString error;
  if (!MakeLanParts(lanPort_, modules::ModuleFolders(QCoreApplication::applicationDirPath()), parts,
                    error)) {
    LanPartsMissing(game_, error.toStdString());
    return;
  }
  lan_ = std::make_unique<LanSession>(*this, ++lanGeneration_, lanPort_, std::move(parts));
  lan_->conversation.WorkStrongTurnsAhead(true);
  if (game_.state.gameKind == GameKind::LanHost) {
    lan_->conversation.StartHosting();
    if (lan_->transport->ListeningPort() == 0) {
      lan_.reset();
      ListenFailed(game_, lanPort_);
    }
    return;
  }
  FollowJoin(lan_->join.Start());
}

void GameHost::FollowJoin(JoinFlow::Phase phase) {
  if (phase != JoinFlow::Phase::Cancelled) return;
  lan_.reset();
  // New Game starts again at its first dialog.
  QMetaObject::invokeMethod(
      this, [this] { RunCommand(CommandId::NewGame); }, Qt::QueuedConnection);
}

bool GameHost::MayClose() {
  if (quitting_) return true;
  if (inCore_) {
    // A rule is waiting on a dialog; ask once it has its answer.
    Deliver([this] { QMetaObject::invokeMethod(window_, "close", Qt::QueuedConnection); });
    return false;
  }
  bool close = false;
  Deliver([this, &close] {
    const CloseAnswer answer = OnCloseRequest(game_);
    close = answer.close;
    if (close) quitNotice_ = answer.quitNotice;
    if (close && lan_) lan_->conversation.OnQuitConfirmed();
  });
  if (close && lan_ && quitNotice_ != QuitNotice::None) {
    // Every machine that takes the goodbye ends its game and closes its end:
    // wait for that, so the goodbye is not lost to a connection torn down
    // under it, but not for ever for a peer that does not answer.
    QElapsedTimer waited;
    waited.start();
    while (lan_->transport->AnyConnected() && waited.elapsed() < kGoodbyeWaitMs)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  quitting_ = close;
  return close;
}

void GameHost::Deliver(std::function<void()> call, bool tick) {
  if (preparing_.valid()) renderer();
  if (inCore_) {
    // Ticks that pile up behind a dialog are one tick late, not many.
    if (tick && !held_.empty() && held_.back().tick) return;
    held_.push_back({tick, std::move(call)});
    return;
  }
  Run(call);
  while (!held_.empty()) {
    const Held next = std::move(held_.front());
    held_.pop_front();
    Run(next.call);
  }
  AfterEvent();
}

void GameHost::Run(const std::function<void()>& call) {
  inCore_ = true;
  call();
  inCore_ = false;
}

void GameHost::AfterEvent() {
  SyncDisplayOptions();
  // A rule that sets the text without showing it (the reset of a new game)
  // must not leave the last game's text in the pane; an empty text keeps
  // the pane as it is.
  const std::string& text = game_.state.statusText;
  if (text != statusSeen_) {
    statusSeen_ = text;
    if (!text.empty() && ToQString(text) != paneText_) SetStatusText(text);
  }
  AnnounceState();
}

void GameHost::SyncDisplayOptions() {
  const Settings& values = settings_.values;
  options_.solidBackground = values.solidBackground;
  options_.backgroundColour = values.backgroundColour;
  options_.smilies = values.smilies;
  colours_.values = values.playerColours;
  const ScreenLayout layout = EffectiveLayout(values, screenFacts_.width);
  const double board = EffectiveBoardPercent(context_.boardPercent, layout, screenFacts_.width,
                                             screenFacts_.height) /
                       100.0;
  if (layout != options_.layout || board != options_.boardFactor) {
    options_.layout = layout;
    options_.boardFactor = board;
    emit layoutChanged();
  }
  if (renderer_) ApplyDisplayOptions();
}

void GameHost::SetDeviceRatio(double ratio) {
  if (ratio <= 0 || ratio == options_.deviceRatio) return;
  options_.deviceRatio = ratio;
  if (renderer_ || preparing_.valid()) renderer();
  emit imageChanged();
}

void GameHost::EnsureImage() {
  if (renderer().PaintMap(game_)) StartTimer(PlaybackInterval(game_));
}

// ---- Ui: feedback and drawing ---------------------------------------------

void GameHost::Beep() {
  QApplication::beep();
}

void GameHost::SetStatusText(const std::string& text) {
  // An empty text leaves the pane as it is.
  if (text.empty()) return;
  paneText_ = ToQString(text);
  emit statusTextChanged(paneText_);
}

void GameHost::AddPaneMessage(const std::string& text) {
  SetStatusText(text);
}

void GameHost::ShowInfo(const std::string& text) {
  AnnounceState();
  QMessageBox::information(DialogParent(), kTitle, ToQString(text));
}

void GameHost::ShowError(const std::string& text) {
  AnnounceState();
  QMessageBox::warning(DialogParent(), kTitle, ToQString(text));
}

void GameHost::ShowGameEnd(const std::string& text) {
  AnnounceState();
  QMessageBox::critical(DialogParent(), QStringLiteral("Error"), ToQString(text));
}

bool GameHost::AskYesNo(const std::string& question) {
  AnnounceState();
  return QMessageBox::question(DialogParent(), kTitle, ToQString(question),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void GameHost::DrawTerritory(int territory, bool highlighted) {
  const TerritoryState& shown = game_.state.displayTable[territory];
  renderer().DrawLabel(game_, territory, shown.armies, shown.owner, highlighted);
  emit imageChanged();
}

void GameHost::MarkImageStale() {
  renderer().MarkImageStale();
  emit imageChanged();
}

void GameHost::RedrawPlayerList() {
  SyncDisplayOptions();
  EnsureImage();
  renderer().RedrawPlayerList(game_);
  emit imageChanged();
}

void GameHost::RepaintStatusPanel() {
  RedrawPlayerList();
  emit panesChanged(ToQString(CardsPaneText(game_.state)), ToQString(LossesPaneText(game_.state)));
}

void GameHost::StartTimer(int intervalMs) {
  timer_.start(intervalMs);
}

void GameHost::StopTimer() {
  timer_.stop();
}

void GameHost::SetBusy(bool busy) {
  if (busy) {
    window_->setCursor(Qt::WaitCursor);
  } else {
    window_->unsetCursor();
  }
}

void GameHost::Quit() {
  quitting_ = true;
  emit quitRequested();
}

// ---- Ui: dialogs ------------------------------------------------------------

void GameHost::OpenCardWindow(const CardExchange& exchange) {
  cardWindow_->window.Open(CardWindowOf(game_.state, exchange, settings_.values.playerColours));
}
void GameHost::CloseCardWindow() {
  cardWindow_->window.Close();
}
std::optional<int> GameHost::AskGameKind(int initial) {
  return dialogs::AskGameKind(DialogParent(), initial);
}
std::optional<GameOptionsChoice> GameHost::AskGameOptions(const GameOptionsChoice& initial,
                                                          bool lan) {
  return dialogs::AskGameOptions(DialogParent(), initial, lan);
}
std::optional<int> GameHost::AskComputerPlayers(bool world2, int initial) {
  return dialogs::AskComputerPlayers(DialogParent(), world2, initial);
}
std::optional<int> GameHost::AskMap(int initial) {
  return dialogs::AskMap(DialogParent(), initial);
}
std::optional<std::string> GameHost::AskName(const std::string& prompt) {
  return dialogs::AskName(DialogParent(), prompt);
}
std::optional<std::string> GameHost::AskNameAgain(const std::string& prompt,
                                                  const std::string& refusal) {
  return dialogs::AskName(DialogParent(), prompt, refusal);
}
std::optional<std::string> GameHost::AskArmyChoice(const std::vector<std::string>& entries) {
  AnnounceState();
  return dialogs::AskArmyChoice(DialogParent(), entries, clickedArea_);
}
std::optional<std::string> GameHost::AskOpenFile(const std::string& folder,
                                                 const std::string& filter) {
  return dialogs::AskOpenFile(DialogParent(), folder, filter);
}
std::optional<std::string> GameHost::AskSaveFile(const std::string& folder,
                                                 const std::string& defaultName,
                                                 const std::string& filter) {
  return dialogs::AskSaveFile(DialogParent(), folder, defaultName, filter);
}
void GameHost::ShowScores(ScoresBrowser& browser) {
  dialogs::ShowScores(DialogParent(), browser);
}
std::optional<int> GameHost::AskTradeChoice(const TradeView& trade, int initial) {
  AnnounceState();
  return dialogs::AskTradeChoice(DialogParent(), trade, initial);
}
void GameHost::ShowCardsOverview(const CardsOverview& overview) {
  dialogs::ShowCardsOverview(DialogParent(), overview);
}
bool GameHost::AskColours(ColourEdit& edit) {
  return dialogs::AskColours(DialogParent(), edit);
}
std::optional<std::string> GameHost::AskHostName(const std::string& initial) {
  return dialogs::AskHostName(DialogParent(), initial);
}
void GameHost::ShowAbout() {
  dialogs::ShowAbout(DialogParent());
}
void GameHost::ShowHelp() {
  dialogs::ShowHelp(DialogParent());
}
void GameHost::ShowStatistics() {
  emit statisticsRequested();
}

}  // namespace korvane
