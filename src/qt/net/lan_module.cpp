// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the LAN module: the one symbol the game looks up when a LAN
// game first starts.
#include "qt/net/host_search.h"
#include "qt/net/qt_lan_transport.h"

extern "C" Q_DECL_EXPORT void KorvaneMakeLanParts(int searchPort, korvane::LanParts& parts) {
  parts.sockets = std::make_unique<korvane::QtLanTransport>();
  parts.search = std::make_unique<korvane::HostSearch>(searchPort);
}
