// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/host/own_settings.h"

#include <QSettings>
#include <QString>

namespace korvane {

namespace {

constexpr const char* kComputerPlayersKey = "computerPlayers";

QString Path(const std::filesystem::path& file) {
  return QString::fromStdString(file.string());
}

}  // namespace

std::filesystem::path OwnSettingsPath(const std::filesystem::path& dataFolder) {
  return dataFolder / "Korvane.conf";
}

ComputerStrength ReadComputerStrength(const std::filesystem::path& file) {
  const QSettings conf(Path(file), QSettings::IniFormat);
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

}  // namespace korvane
