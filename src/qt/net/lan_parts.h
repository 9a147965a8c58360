// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/host_finder.h"
#include "core/platform/lan_transport.h"

namespace korvane {

// A LAN game's sockets and its search for a host, as the game host drives
// them. They are made with Qt Network, whose libraries (Kerberos' among
// them) cost about a megabyte and some milliseconds at every start, for
// games most starts never play: they live in the module korvane-lan, loaded
// when a LAN game first starts, and the program reaches them only through
// these interfaces.

// The connections: the core's transport, and what the host asks besides.
class LanSockets : public LanTransport {
 public:
  virtual void SetEvents(LanEvents* events) = 0;
  // The port actually listened on (Listen(0) takes any free one); 0 when not
  // listening.
  virtual int ListeningPort() const = 0;
  // Whether any connection is still up (a peer that closed its end is gone).
  virtual bool AnyConnected() const = 0;
};

// The search for a hosting machine: the core's host finder, and the search
// of given candidates. Its answers come back as calls of the reports, on the
// window's thread, from inside the search's own code: a report must not end
// the search object before it has returned (post what may).
class LanSearch : public HostFinder {
 public:
  using FoundReport = std::function<void(const std::string& host)>;
  using NotFoundReport = std::function<void()>;

  virtual void SetReports(FoundReport found, NotFoundReport notFound) = 0;
  virtual void Start(std::vector<std::string> candidates, int port, int probeMs) = 0;
  virtual bool Running() const = 0;
};

struct LanParts {
  std::unique_ptr<LanSockets> sockets;
  std::unique_ptr<LanSearch> search;
};

// Fills `parts`, the search looking on `searchPort` when it searches the
// machine's neighbours.
using LanPartsMaker = void (*)(int searchPort, LanParts& parts);

// The name the module exports its maker under.
inline constexpr char kLanMakerSymbol[] = "KorvaneMakeLanParts";

// A program that links the parts in (the tests, korvane-sim) names its maker
// here; the game itself loads the module.
void UseLanPartsMaker(LanPartsMaker maker);

// The parts, from the maker named or from the module korvane-lan in
// `folders` (modules::ModuleFolders); false with `error` set when the module
// cannot be loaded or made nothing.
bool MakeLanParts(int searchPort, const QStringList& folders, LanParts& parts, QString& error);

}  // namespace korvane
