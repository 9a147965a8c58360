// SPDX-License-Identifier: GPL-3.0-or-later
// How long the built-in reader takes over each embedded picture at 1x and
// at 2x: the start of a window at ratio 2 waits for the 2x ones.
#include <benchmark/benchmark.h>

#include <QString>

#include "qt/render/map_renderer.h"

using namespace korvane;

namespace {

constexpr const char* kPictures[] = {
    ":/background.png",          ":/background@2x.png",         ":/maps/world_large.png",
    ":/maps/world_large@2x.png", ":/maps/world_large_mask.png", ":/maps/world_large_mask@2x.png",
    ":/maps/world2_large.png",   ":/maps/world2_large@2x.png",  ":/faces/face1.png",
    ":/faces/face1@2x.png",
};

void BM_ReadPicture(benchmark::State& st) {
  const QString path = QString::fromLatin1(kPictures[st.range(0)]);
  st.SetLabel(path.toStdString());
  for (auto _ : st) {
    const QImage image = ReadPicture(path);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ReadPicture)->DenseRange(0, std::size(kPictures) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
