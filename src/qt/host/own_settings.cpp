// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/host/own_settings.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <iterator>

#include "core/window_model/commands.h"

namespace korvane {

namespace {

// Keeps two choices, the computer players' strength and the board size, as keys of one INI file
// through QSettings. Each call opens the file by its path, so the functions share no state. The
// readers turn whatever they find into a usable value, and the writers sync before they return.
constexpr const char* kComputerPlayersKey = "computerPlayers";
constexpr const char* kBoardSizeKey = "boardSize";

QString Path(const std::filesystem::path& file) {
  return QString::fromStdString(file.string());
}

}  // namespace

std::filesystem::path OwnSettingsPath(const std::filesystem::path& dataFolder) {
  return dataFolder / "Korvane.conf";
}

ComputerStrength ReadComputerStrength(const std::filesystem::path& file) {
  const QSettings conf(Path(file), QSettings::IniFormat);
  // The match is exact and case-sensitive: a stored "strong" reads as Normal.
  return conf.value(kComputerPlayersKey).toString() == QStringLiteral("Strong")
             ? ComputerStrength::Strong
             : ComputerStrength::Normal;
}

void WriteComputerStrength(const std::filesystem::path& file, ComputerStrength strength) {
  QSettings conf(Path(file), QSettings::IniFormat);
  conf.setValue(kComputerPlayersKey, strength == ComputerStrength::Strong
                                         ? QStringLiteral("Strong")
                                         : QStringLiteral("Normal"));
  conf.sync();
}

int ReadBoardPercent(const std::filesystem::path& file) {
  const QSettings conf(Path(file), QSettings::IniFormat);
  bool number = false;
  // Text that is no number clears the flag, so the 0 that toInt then returns is not mistaken for a
  // stored size.
  const int percent = conf.value(kBoardSizeKey).toString().toInt(&number);
  return number && std::find(std::begin(kBoardPercents), std::end(kBoardPercents), percent) !=
                       std::end(kBoardPercents)
             ? percent
             : 100;
}

void WriteBoardPercent(const std::filesystem::path& file, int percent) {
  QSettings conf(Path(file), QSettings::IniFormat);
  // Stored as given; a percent outside kBoardPercents would read back as 100.
  conf.setValue(kBoardSizeKey, percent);
  conf.sync();
}

}  // namespace korvane
