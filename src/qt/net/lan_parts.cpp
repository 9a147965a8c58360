// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/net/lan_parts.h"

#include "qt/modules/module_loader.h"

namespace korvane {

namespace {

// The program's one choice of maker, set once at start or found once.
LanPartsMaker& Maker() {
  static LanPartsMaker maker = nullptr;
  return maker;
}

}  // namespace

void UseLanPartsMaker(LanPartsMaker maker) {
  Maker() = maker;
}

bool MakeLanParts(int searchPort, const QStringList& folders, LanParts& parts, QString& error) {
  if (!Maker()) {
    Maker() = reinterpret_cast<LanPartsMaker>(modules::LoadModuleFunction(
        QStringLiteral("korvane-lan"), kLanMakerSymbol, folders, error));
    if (!Maker()) return false;
  }
  parts = {};
  Maker()(searchPort, parts);
  if (parts.sockets && parts.search) return true;
  parts = {};
  error = QStringLiteral("korvane-lan: the module made no connections or no search");
  return false;
}

}  // namespace korvane
