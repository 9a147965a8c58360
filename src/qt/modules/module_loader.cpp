// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/modules/module_loader.h"

#include <QDir>
#include <QLibrary>

namespace korvane::modules {

QStringList ModuleFolders(const QString& programFolder) {
  const QDir program(programFolder);
  return {program.absolutePath(), QDir::cleanPath(program.absoluteFilePath("../lib/korvane")),
          QDir::cleanPath(program.absoluteFilePath("../lib/games/korvane"))};
}

QFunctionPointer LoadModuleFunction(const QString& name, const char* symbol,
                                    const QStringList& folders, QString& error) {
  QStringList tried;
  for (const QString& folder : folders) {
    // Only our own folders, by full path: never the library search path, nor
    // the folder the program happened to be started in.
    if (!QDir::isAbsolutePath(folder)) {
      tried << QStringLiteral("%1: not looked for in \"%2\", which is no full path")
                   .arg(name, folder);
      continue;
    }
    QLibrary module(QDir(folder).absoluteFilePath(name));
    if (!module.load()) {
      tried << module.errorString();
      continue;
    }
    if (const QFunctionPointer function = module.resolve(symbol)) return function;
    // Qt leaves no reason of its own for a missing symbol.
    tried << QStringLiteral("%1 has no %2").arg(module.fileName(), QLatin1String(symbol));
    module.unload();
  }
  if (tried.isEmpty()) tried << QStringLiteral("%1: no folder to look for it in").arg(name);
  error = tried.join(QLatin1Char('\n'));
  return nullptr;
}

}  // namespace korvane::modules
