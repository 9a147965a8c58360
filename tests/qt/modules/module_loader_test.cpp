// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/modules/module_loader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace korvane::modules {
namespace {

constexpr char kModule[] = "korvane-lan";
constexpr char kSymbol[] = "KorvaneMakeLanParts";

// Folders that give no module give its name and every reason, one a line;
// a folder that is no full path is never looked in, not even when the
// module sits in the folder the program was started in.
TEST(ModuleLoader, NamesEveryFolderThatGaveNothing) {
  QTemporaryDir empty;
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(KORVANE_MODULE_BUILD_DIR));
  struct Case {
    QStringList folders;
    int lines;
  };
  for (const Case& c : {
           Case{{}, 1},
           Case{{""}, 1},
           Case{{"."}, 1},
           Case{{empty.path()}, 1},
           Case{{empty.path(), ".", empty.path() + "/gone"}, 3},
       }) {
    QString error;
    EXPECT_EQ(LoadModuleFunction(kModule, kSymbol, c.folders, error), nullptr)
        << c.folders.join(',').toStdString();
    EXPECT_EQ(error.split('\n').size(), c.lines) << error.toStdString();
    for (const QString& line : error.split('\n')) {
      EXPECT_TRUE(line.contains(kModule)) << line.toStdString();
    }
  }
  QDir::setCurrent(saved);
}

TEST(ModuleLoader, TakesTheFirstFolderWhoseModuleHasTheFunction) {
  QTemporaryDir empty;
  QString error;
  EXPECT_NE(LoadModuleFunction(kModule, kSymbol, {empty.path(), KORVANE_MODULE_BUILD_DIR}, error),
            nullptr)
      << error.toStdString();
  // A module without the function is no answer either.
  EXPECT_EQ(LoadModuleFunction(kModule, "NoSuchFunction", {KORVANE_MODULE_BUILD_DIR}, error),
            nullptr);
  EXPECT_TRUE(error.contains("NoSuchFunction")) << error.toStdString();
}

}  // namespace
}  // namespace korvane::modules
