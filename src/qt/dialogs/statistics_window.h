// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "core/playback/game_history.h"
#include "qt/dialogs/statistics_pane.h"

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QTabWidget;
class QTableWidget;
class QValueAxis;
class QPushButton;

namespace korvane {
struct Game;
}

namespace korvane::dialogs {

// The course of the game beside the map: territories and armies of every
// player over the rounds, continent gains and breaks marked on the lines,
// and the statistics table. It reads the game's history and shows it; it
// keeps nothing of its own but what is drawn.
class StatisticsWindow final : public StatisticsPane {
  Q_OBJECT

 public:
  StatisticsWindow(const Game& game, QWidget* parent);
  ~StatisticsWindow() override;

  void SetColours(const std::array<QColor, 11>& colours) override;
  void SetPictureFolder(const QString& folder) override { pictureFolder_ = folder; }
  // Appends the points shown since the last call, or draws again after a
  // new game or a thinning.
  void Refresh() override;
  // The chart shown, as Save picture writes it and Copy copies it.
  QPixmap Picture() const;
  bool SavePicture(const QString& path) const;

  // At most about this many points of a line are drawn.
  static constexpr std::size_t kDrawnPoints = 500;

  // The two views: 0 territories, 1 armies.
  static constexpr int kViews = 2;
  QChart* chart(int view) const;
  // The line of `player` in a view; nullptr for a seat that does not play.
  QLineSeries* line(int view, int player) const;
  QScatterSeries* gains(int view) const;
  QScatterSeries* breaks(int view) const;
  QTableWidget* table() const { return table_; }
  QTabWidget* tabs() const { return tabs_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* copyButton() const { return copy_; }

 private:
  struct View {
    QChartView* chartView = nullptr;
    QChart* chart = nullptr;
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
    std::array<QLineSeries*, 11> lines{};
    QScatterSeries* gains = nullptr;
    QScatterSeries* breaks = nullptr;
    double top = 1.0;
  };
  void Rebuild();
  void Append(std::size_t fromPoint, std::size_t fromEvent);
  void FillTable();
  void ShowHover(double rounds, bool entered);
  void ShowEventHover(const QPointF& at, bool entered);
  void AskSavePicture();

  const Game& game_;
  std::array<QColor, 11> colours_;
  QString pictureFolder_;
  QTabWidget* tabs_;
  std::array<View, kViews> views_;
  QTableWidget* table_;
  QPushButton* save_;
  QPushButton* copy_;
  std::uint64_t seenRevision_ = ~0ull;
  std::uint64_t seenLayout_ = ~0ull;
  std::size_t shownPoints_ = 0;
  std::size_t shownEvents_ = 0;
  std::array<bool, 11> ended_{};
  std::array<bool, 11> latestOffStride_{};
  std::size_t stride_ = 0;
};

}  // namespace korvane::dialogs

// The module's maker (statistics_module.cpp), for a program that links the
// window in.
extern "C" korvane::dialogs::StatisticsPane* KorvaneMakeStatisticsWindow(const korvane::Game& game,
                                                                         QWidget* parent);
