// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/net/lan_parts.h"

#include "qt/modules/module_loader.h"

namespace korvane {

// Keeps the chosen maker of the LAN parts and runs it, accepting the result only when both parts
// exist.
void UseLanPartsMaker(LanPartsMaker maker) {
  modules::ChosenMaker<LanPartsMaker>() = maker;
}

bool MakeLanParts(int searchPort, const QStringList& folders, LanParts& parts, QString& error) {
  const LanPartsMaker maker = modules::MakerOf<LanPartsMaker>(QStringLiteral("korvane-lan"),
                                                              kLanMakerSymbol, folders, error);
  if (!maker) return false;
  // Emptied first, so parts left from an earlier call cannot pass for the maker's work.
  parts = {};
  maker(searchPort, parts);
  if (parts.sockets && parts.search) return true;
  parts = {};
  error = QStringLiteral("korvane-lan: the module made no connections or no search");
  return false;
}

}  // namespace korvane
