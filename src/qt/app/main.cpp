// korvane: the game window.
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include "core/files/file_io.h"
#include "qt/app/main_window.h"
#include "qt/render/map_renderer.h"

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
  }
  return facts;
}

std::filesystem::path FolderOf(QStandardPaths::StandardLocation where) {
  return QDir::toNativeSeparators(QStandardPaths::writableLocation(where)).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  // A fixed threshold: blocks of 128 KiB and more (the map images) are
  // mapped and given back when freed. Left to itself glibc raises the
  // threshold after the first such free, and every later map image then
  // stays resident in the heap after the game is done with it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // One heap: the threads that read and compose the first image would each
  // leave an arena of their own behind.
  mallopt(M_ARENA_MAX, 1);
  ReadArtAhead(MapId::World);
  // A save beyond the user's file size limit fails with a message instead
  // of ending the game.
  IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  // With no organisation name the data folder is ~/.local/share/Korvane.
  QApplication::setApplicationName("Korvane");
  QApplication::setOrganizationName(QString());
  QApplication::setDesktopFileName("korvane");

  ProgramFolders folders;
  folders.data = FolderOf(QStandardPaths::AppDataLocation);
  folders.games = FolderOf(QStandardPaths::DocumentsLocation) / "Korvane";

  MainWindow frame(folders, ReadScreen());
  frame.show();
  return app.exec();
}
