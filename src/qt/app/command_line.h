// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

class MainWindow;

// What the arguments ask of the program: the window, with a saved game to
// open in it or not, or an answer on the terminal and an exit status.
struct StartRequest {
  bool openWindow = true;
  QString file;    // when openWindow: absolute, empty when none was given
  QString output;  // when not: for standard output (help, version)
  QString error;   // when not: for standard error (a wrong argument, with the usage)
  int exitStatus = 0;
};

// The program's version, as the build gives it.
QString ProgramVersion();

// Reads the arguments as given to main, the program's name first. The
// options Qt takes for itself (-platform, -style, -display and the like)
// are let through, so this needs no display and runs before the window's
// application exists; it needs a QCoreApplication for the usage text.
StartRequest ReadCommandLine(const QStringList& arguments);

// The requested saved game, if any, is opened once the event loop runs, so
// its messages and question come over the window as Game > Open's do.
void OpenRequestedFile(MainWindow& frame, const StartRequest& request);

}  // namespace korvane
