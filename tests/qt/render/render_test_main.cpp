// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QGuiApplication>

#include "qt/render/map_renderer.h"
#include "read_ahead.h"

namespace korvane {

QStringList& StartMessages() {
  static QStringList messages;
  return messages;
}

QImage& MaskReadAhead() {
  static QImage mask;
  return mask;
}

}  // namespace korvane

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The pictures are read ahead before the application is made, as the
  // game does; taking one waits until the reader has gone that far.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    korvane::StartMessages().push_back(text);
  });
  korvane::ReadArtAhead(korvane::MapId::World);
  korvane::MaskReadAhead() = korvane::ReadPicture(QStringLiteral(":/maps/world_small_mask.png"));
  QGuiApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
