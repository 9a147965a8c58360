// SPDX-License-Identifier: GPL-3.0-or-later
// korvane: the game window.
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>

#include "core/files/file_io.h"
#include "qt/app/command_line.h"
#include "qt/app/main_window.h"
#include "qt/render/map_renderer.h"
#include "qt/view/map_view.h"

using namespace korvane;

namespace {

ScreenFacts ReadScreen() {
  ScreenFacts facts;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    facts.width = screen->geometry().width();
    facts.height = screen->geometry().height();
    // The game widens its frame for large system fonts; here "large" means a
    // logical DPI of 120 or more, the closest thing to a wide menu button.
    facts.largeMetrics = screen->logicalDotsPerInch() >= 120.0;
    facts.deviceRatio = screen->devicePixelRatio();
  }
  return facts;
}

std::filesystem::path FolderOf(QStandardPaths::StandardLocation where) {
  return QDir::toNativeSeparators(QStandardPaths::writableLocation(where)).toStdString();
}

// The arguments are read before the window's application exists, so that
// --help, --version and a wrong option answer on a terminal with no display.
// A start that opens the window needs no application for it; an answer
// names the program, and is made again with one that lives just for it.
StartRequest ReadArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const StartRequest request = ReadCommandLine(arguments);
  if (request.openWindow) return request;
  const QCoreApplication terminal(argc, argv);
  return ReadCommandLine(QCoreApplication::arguments());
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  // A fixed threshold: blocks of 128 KiB and more (the map images) are
  // mapped and given back when freed. Left to itself glibc raises the
  // threshold after the first such free, and every later map image then
  // stays resident in the heap after the game is done with it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // A save beyond the user's file size limit fails with a message instead
  // of ending the game.
  IgnoreFileSizeSignal();
  const StartRequest request = ReadArguments(argc, argv);
  if (!request.openWindow) {
    Print(stdout, request.output);
    Print(stderr, request.error);
    return request.exitStatus;
  }
  // Only after the command line: an answer there makes and ends an
  // application of its own, and the reader must not share Qt's set-up with
  // one that is torn down under it. The screen's ratio is known only once the application is up; a
  // scale asked for in the environment tells which artwork it will want. A wrong guess costs only
  // the reader's time: the first rebuild drops what it did not take.
  const int guessed = ArtScaleFor(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  ReadArtAhead(MapId::World, guessed);
  QApplication app(argc, argv);
  LoadFontsAhead(QApplication::font());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const int wanted = ArtScaleFor(screen->devicePixelRatio());
    if (wanted != guessed) ReadArtAhead(MapId::World, wanted);
  }
  // With no organisation name the data folder is ~/.local/share/Korvane.
  QApplication::setApplicationName("Korvane");
  QApplication::setApplicationVersion(ProgramVersion());
  QApplication::setOrganizationName(QString());
  // The desktop entry's name: on Wayland the window's application id, and
  // how the desktop matches the running window to the entry.
  QApplication::setDesktopFileName("io.github.korvane.Korvane");

  ProgramFolders folders;
  folders.data = FolderOf(QStandardPaths::AppDataLocation);
  folders.games = FolderOf(QStandardPaths::DocumentsLocation) / "Korvane";

  MainWindow frame(folders, ReadScreen());
  // The threads that read and compose the first image each had a heap of
  // their own (one shared heap made the window's thread wait on theirs):
  // what they freed goes back to the system once the map is up.
  QObject::connect(&frame.view(), &MapView::firstPainted, [] { malloc_trim(0); });
  frame.show();
  OpenRequestedFile(frame, request);
  return app.exec();
}
