// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace korvane::modules {

// Parts of the game whose Qt libraries cost a megabyte or more and some
// milliseconds at every start (the statistics window's charts, the LAN
// game's sockets) live in modules of their own, loaded when first needed.

// Where the modules are looked for: beside the program (the build tree),
// then in lib/korvane of the folder above it (an install with bin/), then in
// lib/games/korvane (a Debian package, with /usr/games).
QStringList ModuleFolders(const QString& programFolder);

// The function `symbol` of the module `name` (no prefix, no suffix) from the
// first of `folders` that holds a module exporting it. The module stays
// loaded for the rest of the run. A folder that is no full path is passed
// over. nullptr with `error` set, one line for each folder tried, when none
// does.
QFunctionPointer LoadModuleFunction(const QString& name, const char* symbol,
                                    const QStringList& folders, QString& error);

// The program's one choice of a module's maker, of its own type: set at
// start by a program that links the module in (the tests), or found once.
template <class Maker>
Maker& ChosenMaker() {
  static Maker maker = nullptr;
  return maker;
}

// The maker chosen, or else the one `name` exports as `symbol` (then kept).
template <class Maker>
Maker MakerOf(const QString& name, const char* symbol, const QStringList& folders, QString& error) {
  Maker& chosen = ChosenMaker<Maker>();
  if (!chosen) chosen = reinterpret_cast<Maker>(LoadModuleFunction(name, symbol, folders, error));
  return chosen;
}

}  // namespace korvane::modules
