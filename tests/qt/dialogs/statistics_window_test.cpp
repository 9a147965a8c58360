// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/statistics_window.h"

#include <gtest/gtest.h>

#include <array>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include "core/game.h"
#include "core/window_model/statistics_view.h"
#include "qt/modal_answer.h"

namespace korvane::dialogs {
namespace {

// Four players on a 20-territory board; player 3 falls in the fifth turn
// and player 1 takes a continent in the third.
struct StatisticsWindowTest : ::testing::Test {
  Game game;
  GameState& s = game.state;
  bool thirdOut = false;

  void SetUp() override {
    s.playerCount = 4;
    s.territoryCount = 20;
    s.continentCount = 2;
    s.gameKind = GameKind::SinglePlayer;
    s.playerNames[1] = "Ada";
    for (int t = 1; t <= 20; ++t) s.territories[t] = {(t - 1) % 4 + 1, 2};
    for (int p = 1; p <= 4; ++p) s.players[p].territoryCountOwned = 5;
    game.history.Reset(s, 1);
  }
  // The turn of `player` ends with him taking territory `t` with 5 armies.
  void Turn(int player, int t) {
    s.territories[t] = {player, 5};
    game.history.RecordTurnEnd(s, player, 0, 0);
  }
  // Turns `from`.. in seat order, player 3 no more once he is out. In turn
  // 5 player 1 takes player 3's last territories and a continent, which
  // player 2 breaks in turn 6.
  void Play(int turns, int from) {
    for (int n = from; n < from + turns; ++n) {
      const int player = (n - 1) % 4 + 1;
      if (thirdOut && player == 3) continue;
      if (n == 5) {
        for (int t = 1; t <= 20; ++t) {
          if (s.territories[t].owner == 3) s.territories[t] = {1, 1};
        }
        thirdOut = true;
        s.players[1].continentOwned[1] = 1;
      }
      if (n == 6) s.players[1].continentOwned[1] = 0;
      Turn(player, n % 20 + 1);
    }
  }
  // Every series of the window against the history, point by point.
  void ExpectSeriesHoldTheHistory(const StatisticsWindow& w) {
    const auto& points = game.history.points();
    for (int view = 0; view < StatisticsWindow::kViews; ++view) {
      for (int p = 1; p <= 4; ++p) {
        const QLineSeries* line = w.line(view, p);
        ASSERT_NE(line, nullptr);
        QList<QPointF> expected;
        for (const HistoryPoint& point : points) {
          const HistoryValues& v = point.players[p];
          expected.append({RoundsAt(point, 4), double(view == 0 ? v.territories : v.armies)});
          if (v.territories == 0) break;  // the line ends where he fell
        }
        EXPECT_EQ(line->points(), expected) << "view " << view << " player " << p;
      }
      int gains = 0, breaks = 0;
      for (const ContinentEvent& e : game.history.events()) {
        (e.change == ContinentChange::Gained ? gains : breaks) += 1;
      }
      EXPECT_EQ(w.gains(view)->count(), gains);
      EXPECT_EQ(w.breaks(view)->count(), breaks);
    }
  }
};

TEST_F(StatisticsWindowTest, SeriesHoldTheHistorysValuesAsItGrows) {
  Play(4, 1);
  StatisticsWindow w(game, nullptr);
  w.Refresh();
  ExpectSeriesHoldTheHistory(w);
  EXPECT_EQ(w.line(0, 1)->name(), "Ada");
  EXPECT_EQ(w.gains(0)->count(), 0);

  Play(8, 5);  // appended to what is drawn
  w.Refresh();
  ExpectSeriesHoldTheHistory(w);
  EXPECT_EQ(w.gains(0)->count(), 1);
  EXPECT_EQ(w.breaks(0)->count(), 1);
  EXPECT_EQ(w.line(0, 3)->count(), 5) << "his line ends in the turn he fell";

  game.history.Reset(s, 1);  // a new deal draws afresh
  w.Refresh();
  ExpectSeriesHoldTheHistory(w);
  EXPECT_EQ(w.line(0, 1)->count(), 0);
}

// A long game draws every stride-th point and the latest; followed turn by
// turn, through the thinning, it draws the same as when opened at the end.
TEST_F(StatisticsWindowTest, ALongGameDrawsTheSameLinesFollowedOrOpenedLate) {
  StatisticsWindow followed(game, nullptr);
  for (int n = 1; n <= 2100; ++n) {  // thinned past 2,000
    Play(1, n);
    followed.Refresh();
  }
  StatisticsWindow late(game, nullptr);
  late.Refresh();
  const HistoryPoint& last = game.history.points().back();
  for (int view = 0; view < StatisticsWindow::kViews; ++view) {
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(followed.line(view, p)->points(), late.line(view, p)->points());
    }
    const QList<QPointF> line = late.line(view, 1)->points();
    EXPECT_LE(line.size(), static_cast<int>(StatisticsWindow::kDrawnPoints) + 1);
    EXPECT_EQ(line.back().x(), RoundsAt(last, 4));
    EXPECT_EQ(line.front().x(), RoundsAt(game.history.points().front(), 4));
    EXPECT_EQ(late.line(view, 3)->points().back().y(), 0.0) << "his fall is drawn";
  }
}

TEST_F(StatisticsWindowTest, TheTableEqualsTheStatisticsWordsAndSortsByColumn) {
  for (int p = 1; p <= 4; ++p) {
    PlayerStats& st = s.players[p].stats;
    st = {p * 10, p * 9, p * 8, p * 7, p * 6, p * 5, p * 4, p * 3, p * 2, p};
    s.players[p].losses = 100 - p;
  }
  Play(1, 1);
  StatisticsWindow w(game, nullptr);
  w.Refresh();
  QTableWidget* table = w.table();
  table->sortByColumn(1, Qt::DescendingOrder);
  ASSERT_EQ(table->rowCount(), 4);
  for (int r = 0; r < 4; ++r) {
    const int p = table->item(r, 0)->data(Qt::UserRole).toInt();
    EXPECT_EQ(p, 4 - r) << "sorted by battles, most first";
    const PlayerSlot& slot = s.players[p];
    const PlayerStats& st = slot.stats;
    const std::array<std::int32_t, 11> words = {st.battles,
                                                st.attacksMade,
                                                st.reinforcementTurns,
                                                st.armiesSentToAttack,
                                                st.battlesLost,
                                                st.battlesWon,
                                                st.continentArmiesReceived,
                                                st.cardArmiesReceived,
                                                st.continentsBroken,
                                                st.continentsGained,
                                                slot.losses};
    for (int c = 0; c < 11; ++c) {
      QTableWidgetItem* item = table->item(r, c + 1);
      EXPECT_EQ(item->data(Qt::DisplayRole).toInt(), words[static_cast<std::size_t>(c)]);
      // The most leads, but the fewest reinforcement turns, battles lost
      // and losses.
      const bool fewer = c == 2 || c == 4 || c == 10;
      const bool leads = fewer ? p == (c == 10 ? 4 : 1) : p == 4;
      EXPECT_EQ(item->font().bold(), leads) << "row of player " << p << " column " << c;
    }
  }
}

// Over a line the hover tells the turn and every player's values.
TEST_F(StatisticsWindowTest, AHoverOverALineTellsTheTurnAndTheValues) {
  Play(8, 1);
  StatisticsWindow w(game, nullptr);
  w.resize(1000, 760);
  w.show();
  w.Refresh();
  QCoreApplication::processEvents();
  const HistoryPoint& point = game.history.points()[3];  // a turn without markers
  const QPointF value(RoundsAt(point, 4), point.players[2].territories);
  QChartView* view = qobject_cast<QChartView*>(w.tabs()->widget(0));
  ASSERT_NE(view, nullptr);
  const QPoint at = view->mapFromScene(w.chart(0)->mapToPosition(value, w.line(0, 2)));
  QTest::mouseMove(view->viewport(), at + QPoint(0, 3));
  QTest::mouseMove(view->viewport(), at);
  QCoreApplication::processEvents();
  const QString tip = QToolTip::text();
  EXPECT_EQ(tip.toStdString(), PointSummary(s, game.history, 3));
}

// The picture is the chart of the tab shown, at its view's size (offscreen
// the pixel ratio is 1), never the table below it.
TEST_F(StatisticsWindowTest, SavePictureWritesThePngOfTheChartShownAndCopyCopiesIt) {
  Play(6, 1);
  StatisticsWindow w(game, nullptr);
  w.resize(700, 520);
  w.Refresh();
  QTemporaryDir folder;
  std::array<QImage, StatisticsWindow::kViews> pictures;
  for (int v = 0; v < StatisticsWindow::kViews; ++v) {
    w.tabs()->setCurrentIndex(v);
    QWidget* view = w.tabs()->widget(v);
    const QString path = folder.filePath(QString("course%1.png").arg(v));
    ASSERT_TRUE(w.SavePicture(path));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    pictures[static_cast<std::size_t>(v)] = reader.read();
    const QImage& picture = pictures[static_cast<std::size_t>(v)];
    EXPECT_EQ(picture.size(), view->size() * view->devicePixelRatio()) << "view " << v;
    EXPECT_LT(picture.height(), w.height() * w.devicePixelRatio()) << "the table is left out";
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
              view->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "view " << v;

    w.copyButton()->click();  // Copy: the same picture on the clipboard
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32))
        << "view " << v;
  }
  EXPECT_NE(pictures[0], pictures[1]) << "each tab its own chart";
}

// Save picture opens the standard file dialog in the games folder, made if
// no game was saved yet, and writes the chart where the player chose.
TEST_F(StatisticsWindowTest, SavePictureAsksInTheGamesFolderEvenBeforeItIsMade) {
  Play(6, 1);
  StatisticsWindow w(game, nullptr);
  w.resize(700, 520);
  w.Refresh();
  QTemporaryDir home;
  const QString folder = QDir(home.path()).filePath("Documents/Korvane");
  w.SetPictureFolder(folder);
  const QString chosen = QDir(home.path()).filePath("course");  // the .png is added
  testing::ModalAnswers answers;
  answers.Then([&](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->directory().absolutePath().toStdString(), folder.toStdString());
    EXPECT_EQ(QFileInfo(files->selectedFiles().value(0)).fileName().toStdString(),
              "statistics.png");
    files->selectFile(chosen);
    dialog->accept();  // the file dialog's own accept, as Save
  });
  w.saveButton()->click();
  const QImage picture(chosen + ".png", "PNG");
  ASSERT_FALSE(picture.isNull());
  QWidget* view = w.tabs()->currentWidget();
  EXPECT_EQ(picture.size(), view->size() * view->devicePixelRatio());
}

}  // namespace
}  // namespace korvane::dialogs
