#include "qt/view/map_view.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "core/files/game_files.h"
#include "core/net/lan_conversation.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "core/turns/timer_tick.h"
#include "core/window_model/lan_prompts.h"
#include "core/window_model/status_panes.h"
#include "qt/net/host_search.h"
#include "qt/net/qt_lan_transport.h"
#include "qt/view/command_table.h"
#include "qt/view/icons.h"

#include "qt/dialogs/dialogs.h"

namespace korvane {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

constexpr const char* kTitle = "Korvane";
constexpr int kGoodbyeWaitMs = 2000;

}  // namespace

struct MapView::CardWindowHolder {
  explicit CardWindowHolder(QWidget* parent) : window(parent) {}
  dialogs::CardWindow window;
};

// A LAN game's connections, its conversation and the host search. The
// transport reports on the window's thread; each report enters the core
// through DeliverToLan, so it waits while a rule is inside a dialog and
// never reaches a session that a new game has replaced.
class MapView::LanSession final : public LanEvents {
 public:
  LanSession(MapView& view, int generation, int port)
      : view_(view), generation_(generation), conversation(view.game_, transport, port) {
    transport.SetEvents(this);
  }
  ~LanSession() override { transport.SetEvents(nullptr); }
  LanSession(const LanSession&) = delete;
  LanSession& operator=(const LanSession&) = delete;

  void OnConnectionWaiting() override {
    view_.DeliverToLan(generation_, [](LanSession& l) { l.conversation.OnConnectionWaiting(); });
  }
  void OnReceived(int slot, std::string_view bytes) override {
    view_.DeliverToLan(generation_, [slot, b = std::string(bytes)](LanSession& l) {
      l.conversation.OnReceived(slot, b);
    });
  }
  void OnClosed(int slot) override {
    view_.DeliverToLan(generation_, [slot](LanSession& l) {
      l.conversation.OnClosed(slot);
      // A roster came only if the host had answered the hello.
      LinkLostBeforeStart(l.view_.game_, l.conversation.RegisteredPlayers() > 1);
    });
  }

  MapView& view_;
  int generation_;
  // Declared before the conversation, so the conversation goes first.
  QtLanTransport transport;
  LanConversation conversation;
  HostSearch search;
};

MapView::MapView(const ProgramFolders& folders, const ScreenFacts& screen, QWidget* parent)
    : QWidget(parent), folders_(folders), screen_(screen) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setWhatsThis(QString::fromUtf8(kMapWhatsThis));
  game_.ui = this;
  game_.random = &random_;
  game_.clock = &clock_;
  context_.screenWidth = screen.width;
  context_.gamesFolder = folders.games;
  context_.coloursDialog = true;
  settings_.values = DefaultSettings(screen.width, folders.games);
  options_.largeMetrics = screen.largeMetrics;
  cardWindow_ = std::make_unique<CardWindowHolder>(this);
  connect(&timer_, &QTimer::timeout, this, &MapView::TimerTick);
  BuildActions();
  Load();
  setFixedSize(MapSize(options_.layout));
  PrepareFirstImage();
}

MapView::~MapView() = default;

void MapView::Load() {
  Deliver([this] {
    if (EnsureDataFolder(folders_.data, *this)) {
      settings_.path = SettingsFilePath(folders_.data);
      LoadSettings(game_, settings_, screen_.width);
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
void MapView::PrepareFirstImage() {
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

MapRenderer& MapView::renderer() {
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

void MapView::ApplyDisplayOptions() {
  MapRenderer& r = *renderer_;
  const DisplayOptions& o = options_;
  const bool same = r.options.solidBackground == o.solidBackground &&
                    r.options.backgroundColour == o.backgroundColour &&
                    r.options.smilies == o.smilies && r.options.layout == o.layout &&
                    r.options.largeMetrics == o.largeMetrics && r.colours.values == colours_.values;
  if (same) return;
  r.options = o;
  r.colours = colours_;
  r.MarkImageStale();
}

// Also before every question a rule asks, so the bars show the game as the
// question finds it.
void MapView::AnnounceState() {
  RefreshCommands();
  emit panesChanged(Q(CardsPaneText(game_.state)), Q(LossesPaneText(game_.state)));
}

QSize MapView::MapSize(ScreenLayout layout) {
  return layout == ScreenLayout::Large ? QSize(954, 632) : QSize(668, 451);
}

// ---- Entry points -------------------------------------------------------

void MapView::MapClick(QPoint at) {
  Deliver([this, at] {
    const LabelContext ctx{game_.state.currentMap, options_.layout, options_.largeMetrics};
    OnMapClick(game_, ctx, at.x(), at.y());
  });
}

void MapView::RunCommand(CommandId id) {
  if (id == CommandId::Exit) {
    window()->close();
    return;
  }
  Deliver([this, id] {
    OnCommand(game_, context_, id);
    if (context_.lanStartDue) {
      context_.lanStartDue = false;
      StartLan();
    } else if (lan_ && !IsLanGame(game_.state)) {
      lan_.reset();  // an opened or new local game replaced the LAN game
    }
  });
}

void MapView::TimerTick() {
  Deliver([this] { OnTimerTick(game_); }, true);
}

void MapView::KeyPressed(KeyId key) {
  Deliver([this, key] {
    if (key == KeyId::F2 && lan_ && LobbyKey(game_, lan_->conversation)) return;
    OnKey(game_, key);
  });
}

void MapView::DeliverToLan(int generation, std::function<void(LanSession&)> event) {
  Deliver([this, generation, event = std::move(event)] {
    if (lan_ && generation == lanGeneration_) event(*lan_);
  });
}

LanConversation* MapView::lan() {
  return lan_ ? &lan_->conversation : nullptr;
}

int MapView::LanListeningPort() const {
  return lan_ ? lan_->transport.ListeningPort() : 0;
}

// Runs inside the New Game command, once its dialogs chose a LAN kind.
void MapView::StartLan() {
  lan_.reset();
  if (!IsLanGame(game_.state)) return;
  lan_ = std::make_unique<LanSession>(*this, ++lanGeneration_, lanPort_);
  const int generation = lanGeneration_;
  // Queued: a Cancel in the dialog that follows ends the search object, which
  // must not happen while it is still sending its signal.
  connect(
      &lan_->search, &HostSearch::Found, this,
      [this, generation](const QString& host) {
        DeliverToLan(generation, [host](LanSession& l) {
          l.view_.game_.dialogs.hostName = host.toStdString();
          l.conversation.StartJoining(host.toStdString());
        });
      },
      Qt::QueuedConnection);
  connect(
      &lan_->search, &HostSearch::NotFound, this,
      [this, generation] {
        DeliverToLan(generation, [](LanSession& l) {
          NoHostFound(l.view_.game_);
          l.view_.AskJoinHost(true);
        });
      },
      Qt::QueuedConnection);
  if (game_.state.gameKind == GameKind::LanHost) {
    lan_->conversation.StartHosting();
    if (lan_->transport.ListeningPort() == 0) {
      lan_.reset();
      ListenFailed(game_, lanPort_);
    }
    return;
  }
  AskJoinHost(false);
}

// The host-name dialog opens with the name the player gave last time. After
// a search that found nothing, OK connects to what was typed, even nothing.
void MapView::AskJoinHost(bool searched) {
  const std::optional<std::string> name = AskHostName(game_.dialogs.hostName);
  if (!name) {
    lan_.reset();
    JoinCancelled(game_);
    // New Game starts again at its first dialog.
    QMetaObject::invokeMethod(
        this, [this] { RunCommand(CommandId::NewGame); }, Qt::QueuedConnection);
    return;
  }
  game_.dialogs.hostName = *name;
  if (!searched && SearchesForHost(*name)) {
    korvane::SetStatusText(game_, lan_text::kSearching);
    lan_->search.Start(HostSearch::LocalCandidates(), lanPort_);
    return;
  }
  lan_->conversation.StartJoining(*name);
}

bool MapView::MayClose() {
  if (quitting_) return true;
  if (inCore_) {
    // A rule is waiting on a dialog; ask once it has its answer.
    Deliver([this] { QMetaObject::invokeMethod(window(), "close", Qt::QueuedConnection); });
    return false;
  }
  bool close = false;
  Deliver([this, &close] {
    const CloseAnswer answer = OnCloseRequest(game_);
    close = answer.close;
    if (close) quitNotice_ = answer.quitNotice;
    if (close && lan_) lan_->conversation.OnQuitConfirmed();
  });
  if (close && lan_ && quitNotice_ != 0) {
    // Every machine that takes the goodbye ends its game and closes its end:
    // wait for that, so the goodbye is not lost to a connection torn down
    // under it, but not for ever for a peer that does not answer.
    QElapsedTimer waited;
    waited.start();
    while (lan_->transport.AnyConnected() && waited.elapsed() < kGoodbyeWaitMs)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
  quitting_ = close;
  return close;
}

void MapView::Deliver(std::function<void()> call, bool tick) {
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

void MapView::Run(const std::function<void()>& call) {
  inCore_ = true;
  call();
  inCore_ = false;
}

void MapView::AfterEvent() {
  SyncDisplayOptions();
  // A rule that sets the text without showing it (the reset of a new game)
  // must not leave the last game's text in the pane; an empty text keeps
  // the pane as it is.
  const std::string& text = game_.state.statusText;
  if (text != statusSeen_) {
    statusSeen_ = text;
    if (!text.empty() && Q(text) != paneText_) SetStatusText(text);
  }
  AnnounceState();
}

void MapView::SyncDisplayOptions() {
  const Settings& v = settings_.values;
  options_.solidBackground = v.solidBackground;
  options_.backgroundColour = v.backgroundColour;
  options_.smilies = v.smilies;
  colours_.values = v.playerColours;
  const ScreenLayout layout = EffectiveLayout(v, screen_.width);
  if (layout != options_.layout) {
    options_.layout = layout;
    setFixedSize(MapSize(layout));
    emit layoutChanged();
  }
  if (renderer_) ApplyDisplayOptions();
}

void MapView::EnsureImage() {
  if (renderer().PaintMap(game_)) StartTimer(PlaybackInterval(game_));
}

// ---- Commands -------------------------------------------------------------

void MapView::BuildActions() {
  for (const CommandEntry& e : CommandTable()) {
    auto* action = new QAction(QString::fromUtf8(e.text), this);
    if (e.buttonText) action->setIconText(QString::fromUtf8(e.buttonText));
    if (e.prompt) action->setStatusTip(QString::fromUtf8(e.prompt));
    if (e.tooltip) action->setToolTip(QString::fromUtf8(e.tooltip));
    action->setCheckable(e.checkable);
    action->setIcon(CommandIconOf(e.icon));
    action->setIconVisibleInMenu(false);
    if (const char* help = WhatsThisOf(e.id)) action->setWhatsThis(QString::fromUtf8(help));
    const CommandId id = e.id;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    actions_[id] = action;
  }
  ActionOf(CommandId::HelpTopics)->setShortcut(QKeySequence::HelpContents);
  ActionOf(CommandId::HelpTopics)->setShortcutContext(Qt::ApplicationShortcut);
}

QAction* MapView::ActionOf(CommandId id) const {
  const auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void MapView::RefreshCommands() {
  for (const auto& [id, action] : actions_) {
    const CommandStatus status = StatusOf(game_, context_, id);
    action->setEnabled(status.enabled);
    if (action->isCheckable()) action->setChecked(status.checked);
  }
}

// ---- Qt events ------------------------------------------------------------

void MapView::paintEvent(QPaintEvent*) {
  EnsureImage();
  QPainter p(this);
  p.drawImage(0, 0, renderer().image());
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) MapClick(event->position().toPoint());
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
  if (!turnMenu_) return;
  RefreshCommands();
  const QSize size = turnMenu_->sizeHint();
  turnMenu_->exec(event->globalPos() - QPoint(size.width() / 2, 0));
}

void MapView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F2) {
    KeyPressed(KeyId::F2);
    return;
  }
  QWidget::keyPressEvent(event);
}

QWidget* MapView::DialogParent() {
  return window();
}

// ---- Ui: feedback and drawing ---------------------------------------------

void MapView::Beep() {
  QApplication::beep();
}

void MapView::SetStatusText(const std::string& text) {
  // An empty text leaves the pane as it is.
  if (text.empty()) return;
  paneText_ = Q(text);
  emit statusTextChanged(paneText_);
}

void MapView::AddPaneMessage(const std::string& text) {
  SetStatusText(text);
}

void MapView::ShowInfo(const std::string& text) {
  AnnounceState();
  QMessageBox::information(DialogParent(), kTitle, Q(text));
}

void MapView::ShowError(const std::string& text) {
  AnnounceState();
  QMessageBox::warning(DialogParent(), kTitle, Q(text));
}

void MapView::ShowGameEnd(const std::string& text) {
  AnnounceState();
  QMessageBox::critical(DialogParent(), QStringLiteral("Error"), Q(text));
}

bool MapView::AskYesNo(const std::string& question) {
  AnnounceState();
  return QMessageBox::question(DialogParent(), kTitle, Q(question),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MapView::DrawTerritory(int territory, bool highlighted) {
  const TerritoryState& shown = game_.state.displayTable[territory];
  renderer().DrawLabel(game_, territory, shown.armies, shown.owner, highlighted);
  update();
}

void MapView::MarkImageStale() {
  renderer().MarkImageStale();
  update();
}

void MapView::RedrawPlayerList() {
  SyncDisplayOptions();
  EnsureImage();
  renderer().RedrawPlayerList(game_);
  update();
}

void MapView::RepaintStatusPanel() {
  RedrawPlayerList();
  emit panesChanged(Q(CardsPaneText(game_.state)), Q(LossesPaneText(game_.state)));
}

void MapView::StartTimer(int intervalMs) {
  timer_.start(intervalMs);
}

void MapView::StopTimer() {
  timer_.stop();
}

void MapView::SetBusy(bool busy) {
  if (busy) {
    window()->setCursor(Qt::WaitCursor);
  } else {
    window()->unsetCursor();
  }
}

void MapView::Quit() {
  quitting_ = true;
  emit quitRequested();
}

// ---- Ui: dialogs ------------------------------------------------------------

void MapView::OpenCardWindow(const CardExchange& exchange) {
  cardWindow_->window.Open(CardWindowOf(game_.state, exchange, settings_.values.playerColours));
}
void MapView::CloseCardWindow() {
  cardWindow_->window.Close();
}
std::optional<int> MapView::AskGameKind(int initial) {
  return dialogs::AskGameKind(DialogParent(), initial);
}
std::optional<GameOptionsChoice> MapView::AskGameOptions(const GameOptionsChoice& initial,
                                                         bool lan) {
  return dialogs::AskGameOptions(DialogParent(), initial, lan);
}
std::optional<int> MapView::AskComputerPlayers(bool world2, int initial) {
  return dialogs::AskComputerPlayers(DialogParent(), world2, initial);
}
std::optional<int> MapView::AskMap(int initial) {
  return dialogs::AskMap(DialogParent(), initial);
}
std::optional<std::string> MapView::AskName(const std::string& prompt) {
  return dialogs::AskName(DialogParent(), prompt);
}
std::optional<std::string> MapView::AskArmyChoice(const std::vector<std::string>& entries) {
  AnnounceState();
  return dialogs::AskArmyChoice(DialogParent(), entries);
}
std::optional<std::string> MapView::AskOpenFile(const std::string& folder,
                                                const std::string& filter) {
  return dialogs::AskOpenFile(DialogParent(), folder, filter);
}
std::optional<std::string> MapView::AskSaveFile(const std::string& folder,
                                                const std::string& defaultName,
                                                const std::string& filter) {
  return dialogs::AskSaveFile(DialogParent(), folder, defaultName, filter);
}
void MapView::ShowScores(ScoresDialog& dialog) {
  dialogs::ShowScores(DialogParent(), dialog);
}
std::optional<int> MapView::AskTradeChoice(const TradeView& trade, int initial) {
  AnnounceState();
  return dialogs::AskTradeChoice(DialogParent(), trade, initial);
}
void MapView::ShowCardsOverview(const CardsOverview& overview) {
  dialogs::ShowCardsOverview(DialogParent(), overview);
}
bool MapView::AskColours(ColoursDialog& dialog) {
  return dialogs::AskColours(DialogParent(), dialog);
}
std::optional<std::string> MapView::AskHostName(const std::string& initial) {
  return dialogs::AskHostName(DialogParent(), initial);
}
void MapView::ShowAbout() {
  dialogs::ShowAbout(DialogParent());
}
void MapView::ShowHelp() {
  dialogs::ShowHelp(DialogParent());
}

}  // namespace korvane
