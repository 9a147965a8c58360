// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/statistics_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/window_model/statistics_view.h"

namespace korvane::dialogs {

namespace {

// The position is the view's number, and ValueIn goes by the same order: 0 is territories, 1 is
// armies.
constexpr const char* kViewTitles[StatisticsWindow::kViews] = {"Territories", "Armies"};

std::int32_t ValueIn(int view, const HistoryValues& v) {
  return view == 0 ? v.territories : v.armies;
}

// A tick step of 1, 2 or 5 times a power of ten giving at most eight steps.
double NiceStep(double range) {
  // For a range of 42, steps 1, 2 and 5 would give 42, 21 and 8.4 intervals, all too many; the
  // next round tries 10 and gets 4.2. The range must be finite, or the loop would not end.
  double step = 1.0;
  for (;;) {
    for (const double f : {1.0, 2.0, 5.0}) {
      if (range / (step * f) <= 8.0) return step * f;
    }
    step *= 10.0;
  }
}

void SetRange(QValueAxis* axis, double bottom, double top) {
  // Both ends are moved outwards to whole steps: 0 to 42 becomes 0 to 50 with a tick every 10.
  // Equal ends still give an axis one step wide, so 12 to 12 becomes 12 to 13.
  const double step = NiceStep(std::max(top - bottom, 1.0));
  const double from = std::floor(bottom / step) * step;
  axis->setRange(from, std::max(std::ceil(top / step) * step, from + step));
  axis->setTickAnchor(from);
  axis->setTickInterval(step);
}

// Appending point by point redraws the series for each point; one
// replacement redraws it once.
void AppendAll(QXYSeries* series, const QList<QPointF>& more, bool dropLast = false) {
  // Leaving early also skips dropLast: the last point may go only when another takes its place.
  if (more.isEmpty()) return;
  QList<QPointF> all = series->points();
  if (dropLast && !all.isEmpty()) all.removeLast();
  all += more;
  series->replace(all);
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Numbers sort as numbers.
QTableWidgetItem* NumberItem(std::int32_t value) {
  auto* item = new QTableWidgetItem;
  item->setData(Qt::DisplayRole, value);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const Game& game, QWidget* parent)
    : StatisticsPane(parent, Qt::Window), game_(game) {
  setWindowTitle("Statistics");
  // Grey stands in until SetColours is called.
  colours_.fill(Qt::gray);
  tabs_ = new QTabWidget(this);
  for (int v = 0; v < kViews; ++v) {
    View& view = views_[static_cast<std::size_t>(v)];
    view.chart = new QChart;
    view.chart->setAnimationOptions(QChart::NoAnimation);
    view.chart->legend()->setAlignment(Qt::AlignRight);
    view.chart->setMargins(QMargins(4, 4, 4, 4));
    view.x = new QValueAxis;
    view.x->setTitleText("Rounds");
    view.x->setLabelFormat("%d");
    // Only dynamic ticks follow the anchor and interval that SetRange puts in.
    view.x->setTickType(QValueAxis::TicksDynamic);
    view.x->setTickAnchor(0.0);
    view.y = new QValueAxis;
    view.y->setTitleText(kViewTitles[v]);
    view.y->setLabelFormat("%d");
    view.y->setTickType(QValueAxis::TicksDynamic);
    view.y->setTickAnchor(0.0);
    // The axes belong to the chart and are added just once. Rebuild removes the series but not the
    // axes, and attaches the new series to them.
    view.chart->addAxis(view.x, Qt::AlignBottom);
    view.chart->addAxis(view.y, Qt::AlignLeft);
    view.chartView = new QChartView(view.chart);
    view.chartView->setRenderHint(QPainter::Antialiasing);
    tabs_->addTab(view.chartView, kViewTitles[v]);
  }

  table_ = new QTableWidget(this);
  // Column 0 holds the name, so statistic c stands in column c + 1.
  table_->setColumnCount(kStatisticsColumns + 1);
  QStringList headers{"Player"};
  for (const StatisticsColumn& c : kStatisticsColumnTable) headers << c.title;
  table_->setHorizontalHeaderLabels(headers);
  table_->verticalHeader()->setVisible(false);
  // Ten players fit without scrolling.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSortingEnabled(true);

  save_ = new QPushButton("Save picture...", this);
  copy_ = new QPushButton("Copy", this);
  auto* close = new QPushButton("Close", this);
  connect(save_, &QPushButton::clicked, this, &StatisticsWindow::AskSavePicture);
  connect(copy_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setPixmap(Picture()); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save_);
  buttons->addWidget(copy_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 3);
  layout->addWidget(table_, 2);
  layout->addLayout(buttons);
  resize(1000, 760);
}

StatisticsWindow::~StatisticsWindow() = default;

// Nothing is redrawn here: the new colours show at the next Refresh, which finds a layout number
// that does not match and rebuilds. Setting the same colours again costs nothing.
void StatisticsWindow::SetColours(const std::array<QColor, 11>& colours) {
  if (colours == colours_) return;
  colours_ = colours;
  seenLayout_ = ~0ull;  // drawn again in the new colours
}

QChart* StatisticsWindow::chart(int view) const {
  return views_[static_cast<std::size_t>(view)].chart;
}
// Null for a seat that does not play; Append relies on this to pass over it. Slots go by player
// number, so slot 0 has no line.
QLineSeries* StatisticsWindow::line(int view, int player) const {
  return views_[static_cast<std::size_t>(view)].lines[static_cast<std::size_t>(player)];
}
QScatterSeries* StatisticsWindow::gains(int view) const {
  return views_[static_cast<std::size_t>(view)].gains;
}
QScatterSeries* StatisticsWindow::breaks(int view) const {
  return views_[static_cast<std::size_t>(view)].breaks;
}

// A changed layout means that what is drawn no longer holds, so everything is built anew; a
// changed revision alone means there is more at the end. Append does not go back over earlier
// points, so a change among those needs a new layout number to be seen.
void StatisticsWindow::Refresh() {
  const GameHistory& history = game_.history;
  if (history.layout() != seenLayout_) {
    Rebuild();
  } else if (history.revision() != seenRevision_) {
    Append(shownPoints_, shownEvents_);
  } else {
    return;
  }
  seenLayout_ = history.layout();
  seenRevision_ = history.revision();
  FillTable();
}

void StatisticsWindow::Rebuild() {
  const GameState& s = game_.state;
  const int players = game_.history.playerCount();
  for (int v = 0; v < kViews; ++v) {
    View& view = views_[static_cast<std::size_t>(v)];
    // This deletes the series as well, so the old pointers must not be used again: the lines are
    // cleared at once, and the two marker series are replaced below.
    view.chart->removeAllSeries();
    view.lines.fill(nullptr);
    // Starting at 1 keeps some height in the vertical axis while there is nothing to draw.
    view.top = 1.0;
    for (int p = 1; p <= players; ++p) {
      if (!SeatPlays(s, p)) continue;
      auto* series = new QLineSeries;
      series->setName(Text(SeatName(s, p)));
      QPen pen(colours_[static_cast<std::size_t>(p)]);
      pen.setWidthF(2.0);
      series->setPen(pen);
      view.chart->addSeries(series);
      series->attachAxis(view.x);
      series->attachAxis(view.y);
      // The connection goes with the series, so a rebuild leaves no old handlers behind.
      connect(series, &QLineSeries::hovered, this,
              [this](const QPointF& at, bool entered) { ShowHover(at.x(), entered); });
      view.lines[static_cast<std::size_t>(p)] = series;
    }
    view.gains = new QScatterSeries;
    view.gains->setName("Continent gained");
    view.gains->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    view.gains->setMarkerSize(9);
    view.gains->setColor(Qt::white);
    view.gains->setBorderColor(Qt::black);
    view.breaks = new QScatterSeries;
    view.breaks->setName("Continent broken");
    view.breaks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    view.breaks->setMarkerSize(8);
    view.breaks->setColor(Qt::black);
    view.breaks->setBorderColor(Qt::white);
    for (QScatterSeries* marks : {view.gains, view.breaks}) {
      view.chart->addSeries(marks);
      marks->attachAxis(view.x);
      marks->attachAxis(view.y);
      connect(marks, &QScatterSeries::hovered, this, &StatisticsWindow::ShowEventHover);
    }
  }
  ended_.fill(false);
  latestOffStride_.fill(false);
  // Zero matches no real stride, which is at least 1. Append therefore takes the new stride, and
  // as it starts from point 0 it does not call Rebuild again.
  stride_ = 0;
  shownPoints_ = 0;
  shownEvents_ = 0;
  Append(0, 0);
}

void StatisticsWindow::Append(std::size_t fromPoint, std::size_t fromEvent) {
  const GameHistory& history = game_.history;
  const std::vector<HistoryPoint>& points = history.points();
  const int players = history.playerCount();
  const std::size_t n = points.size();
  // A line needs no more points than the chart is wide: past that, every
  // stride-th point is drawn, and the latest.
  const std::size_t stride = std::max<std::size_t>(1, (n + kDrawnPoints - 1) / kDrawnPoints);
  if (stride != stride_) {
    stride_ = stride;
    // Points already drawn were picked with the old stride, so the lines start over. Rebuild calls
    // Append for the whole history, and nothing is left to do here.
    if (fromPoint > 0) {
      Rebuild();
      return;
    }
  }
  // Gathered first and put in with one call per series: one redraw each.
  std::array<std::array<QList<QPointF>, 11>, kViews> added;
  for (std::size_t i = fromPoint; i < n; ++i) {
    const HistoryPoint& point = points[i];
    const double x = RoundsAt(point, players);
    for (int p = 1; p <= players; ++p) {
      const auto slot = static_cast<std::size_t>(p);
      // One view is enough to ask, since Rebuild makes a player's line in both views or in
      // neither.
      if (ended_[slot] || !line(0, p)) continue;
      const HistoryValues& values = point.players[p];
      // A player knocked out: the line ends where he fell.
      const bool falls = values.territories == 0;
      if (falls) ended_[slot] = true;
      // With a stride of 3 and 8 points, 0, 3, 6 and the latest, 7, are drawn. A fall is drawn
      // wherever it comes, or the line would stop short of zero.
      if (i % stride != 0 && i != n - 1 && !falls) continue;
      for (int v = 0; v < kViews; ++v) {
        const double y = ValueIn(v, values);
        added[static_cast<std::size_t>(v)][slot].append({x, y});
        View& view = views_[static_cast<std::size_t>(v)];
        // Only drawn points count, and the top does not come down again until a rebuild.
        view.top = std::max(view.top, y);
      }
    }
  }
  for (int p = 1; p <= players; ++p) {
    const auto slot = static_cast<std::size_t>(p);
    // The latest point drawn off the stride gives way to what follows it.
    const bool dropLast = latestOffStride_[slot] && !added[0][slot].isEmpty();
    for (int v = 0; v < kViews; ++v) {
      if (QLineSeries* series = views_[static_cast<std::size_t>(v)].lines[slot]) {
        AppendAll(series, added[static_cast<std::size_t>(v)][slot], dropLast);
      }
    }
    if (!added[0][slot].isEmpty()) {
      // A line that has ended keeps its last point, on the stride or not, because that is where
      // the player fell.
      latestOffStride_[slot] = !ended_[slot] && n > 0 && (n - 1) % stride != 0;
    }
  }
  const std::vector<ContinentEvent>& events = history.events();
  std::array<QList<QPointF>, kViews> gained, broken;
  for (std::size_t i = fromEvent; i < events.size(); ++i) {
    const ContinentEvent& e = events[i];
    // The binary search needs the points in order of turn.
    const auto at = std::lower_bound(points.begin(), points.end(), e.turn,
                                     [](const HistoryPoint& p, int turn) { return p.turn < turn; });
    if (at == points.end() || at->turn != e.turn) continue;  // thinned away
    const double x = RoundsAt(*at, players);
    for (int v = 0; v < kViews; ++v) {
      // The height is the player's own value at that turn, which puts the mark at his line. It
      // comes from the history and not from the drawn points, so the stride does not drop any
      // marks.
      const QPointF mark(x, ValueIn(v, at->players[e.player]));
      (e.change == ContinentChange::Gained ? gained : broken)[static_cast<std::size_t>(v)].append(
          mark);
    }
  }
  const double left = points.empty() ? 0.0 : std::floor(RoundsAt(points.front(), players));
  const double right = points.empty() ? 1.0 : RoundsAt(points.back(), players);
  for (int v = 0; v < kViews; ++v) {
    View& view = views_[static_cast<std::size_t>(v)];
    AppendAll(view.gains, gained[static_cast<std::size_t>(v)]);
    AppendAll(view.breaks, broken[static_cast<std::size_t>(v)]);
    // An opened game's history starts at the opened round.
    SetRange(view.x, left, right);
    // The extra twentieth keeps the highest point off the upper edge: a top of 40 asks for 42, and
    // the axis then ends at 50.
    SetRange(view.y, 0.0, view.top * 1.05);
  }
  // The next Append starts here. Events passed over above are counted too and are not tried again.
  shownPoints_ = points.size();
  shownEvents_ = events.size();
}

void StatisticsWindow::FillTable() {
  const std::vector<StatisticsRow> rows = StatisticsRows(game_.state);
  const int sortColumn = table_->horizontalHeader()->sortIndicatorSection();
  const Qt::SortOrder order = table_->horizontalHeader()->sortIndicatorOrder();
  // With sorting on, filling a cell of the sort column could move its row at once, and the cells
  // after it would land in another player's row.
  table_->setSortingEnabled(false);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const StatisticsRow& row = rows[static_cast<std::size_t>(r)];
    auto* name = new QTableWidgetItem(Text(row.name));
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Sorting moves the rows, so the player's number is kept with the name and not taken from the
    // row.
    name->setData(Qt::UserRole, row.player);
    name->setForeground(colours_[static_cast<std::size_t>(row.player)].darker(130));
    table_->setItem(r, 0, name);
    for (int c = 0; c < kStatisticsColumns; ++c) {
      QTableWidgetItem* item = NumberItem(row.values[static_cast<std::size_t>(c)]);
      if (row.leads[static_cast<std::size_t>(c)]) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setBackground(QColor(255, 236, 150));
        item->setToolTip("Leads this column");
      }
      table_->setItem(r, c + 1, item);
    }
  }
  table_->setSortingEnabled(true);
  // Brings back the order the user had chosen before the refill.
  if (sortColumn >= 0) table_->sortByColumn(sortColumn, order);
}

void StatisticsWindow::ShowHover(double rounds, bool entered) {
  if (!entered) {
    QToolTip::hideText();
    return;
  }
  // The nearest point of the history is described, which may be one the stride left out of the
  // drawing.
  const int index = PointNearest(game_.history, rounds);
  QToolTip::showText(QCursor::pos(), Text(PointSummary(game_.state, game_.history, index)), this);
}

// A mark knows only its place, so the turn is found from its x, and the tip lists the continent
// events of that turn, one to a line, whichever player or kind they concern.
void StatisticsWindow::ShowEventHover(const QPointF& at, bool entered) {
  if (!entered) {
    QToolTip::hideText();
    return;
  }
  const GameHistory& history = game_.history;
  const int index = PointNearest(history, at.x());
  // A negative index means no point was found; converted to an unsigned index it would lie far
  // outside the history.
  if (index < 0) return;
  const std::int32_t turn = history.points()[static_cast<std::size_t>(index)].turn;
  QString text;
  for (const ContinentEvent& e : history.events()) {
    if (e.turn != turn) continue;
    if (!text.isEmpty()) text += '\n';
    text += Text(ContinentEventText(game_.state, e));
  }
  if (!text.isEmpty()) QToolTip::showText(QCursor::pos(), text, this);
}

QPixmap StatisticsWindow::Picture() const {
  // The chart of the tab shown, at the screen's pixel ratio; the table and
  // the buttons are no part of it.
  const int shown = std::clamp(tabs_->currentIndex(), 0, kViews - 1);
  return views_[static_cast<std::size_t>(shown)].chartView->grab();
}

// The format is PNG whatever the path ends in; false means the file could not be written.
bool StatisticsWindow::SavePicture(const QString& path) const {
  return Picture().save(path, "PNG");
}

void StatisticsWindow::AskSavePicture() {
  // The games folder is made when the first game is saved; a picture may
  // come first, and a dialog told of a folder not there opens elsewhere.
  if (!pictureFolder_.isEmpty()) QDir().mkpath(pictureFolder_);
  // With no folder set, this is a bare file name, relative to the working directory.
  const QString start = QDir(pictureFolder_).filePath("statistics.png");
  QString path = QFileDialog::getSaveFileName(this, "Save picture", start, "PNG pictures (*.png)");
  // An empty path means the user cancelled.
  if (path.isEmpty()) return;
  // "game" becomes "game.png", while "game.PNG" stays as it is.
  if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
  if (!SavePicture(path)) QToolTip::showText(QCursor::pos(), "Cannot write " + path, this);
}

}  // namespace korvane::dialogs
