// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the Qt layer's benchmarks: an offscreen application, so they
// run without a display and measure drawing, not a screen.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
