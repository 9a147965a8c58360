// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn pictures at device pixel ratios 1, 1.5 and 2 (the argument in
// percent): the nine toolbar pictures as a toolbar asks for them, enabled and
// greyed, first drawn and then kept, and the four card icons as a dialog
// paints them.
#include <benchmark/benchmark.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <vector>

#include "qt/dialogs/card_icons.h"
#include "qt/view/icons.h"

using namespace korvane;

namespace {

std::vector<QIcon> ToolbarIcons() {
  std::vector<QIcon> icons;
  for (const CommandIcon icon : {CommandIcon::New, CommandIcon::Open, CommandIcon::Save,
                                 CommandIcon::Cancel, CommandIcon::Cards, CommandIcon::Move,
                                 CommandIcon::Add, CommandIcon::Attack, CommandIcon::Next}) {
    icons.push_back(CommandIconOf(icon));
  }
  return icons;
}

void AskAll(const std::vector<QIcon>& icons, qreal ratio) {
  for (const QIcon& icon : icons) {
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      benchmark::DoNotOptimize(icon.pixmap(QSize(16, 16), ratio, mode).cacheKey());
    }
  }
}

// The first time: every picture drawn (and greyed).
void BM_ToolbarPicturesDrawn(benchmark::State& st) {
  const qreal ratio = static_cast<qreal>(st.range(0)) / 100;
  for (auto _ : st) AskAll(ToolbarIcons(), ratio);
}
BENCHMARK(BM_ToolbarPicturesDrawn)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// Asked again, as at every repaint of the toolbar.
void BM_ToolbarPicturesKept(benchmark::State& st) {
  const qreal ratio = static_cast<qreal>(st.range(0)) / 100;
  const std::vector<QIcon> icons = ToolbarIcons();
  AskAll(icons, ratio);
  for (auto _ : st) AskAll(icons, ratio);
}
BENCHMARK(BM_ToolbarPicturesKept)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_CardIcons(benchmark::State& st) {
  const qreal ratio = static_cast<qreal>(st.range(0)) / 100;
  QImage canvas((QSizeF(4 * dialogs::kCardIconSize, dialogs::kCardIconSize) * ratio).toSize(),
                QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(ratio);
  const std::vector<CardKind> row = {CardKind::Cavalry, CardKind::Infantry, CardKind::Artillery,
                                     CardKind::Wild};
  for (auto _ : st) {
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    dialogs::PaintCardRow(p, {0, 0}, dialogs::kCardIconSize, row);
  }
}
BENCHMARK(BM_CardIcons)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
