// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <string>
#include <vector>

#include "core/platform/host_finder.h"
#include "core/platform/lan_transport.h"

namespace korvane {

// Looks for a hosting machine among the candidates, one after the other,
// each probe bounded to a second, without blocking the window: the first that
// accepts a connection is told "9999" and reported by Found; NotFound when
// none did. As the core's HostFinder it searches this machine's neighbours
// on the port it was made for.
class HostSearch final : public QObject, public HostFinder {
  Q_OBJECT

 public:
  explicit HostSearch(int searchPort = kLanPort, QObject* parent = nullptr);
  ~HostSearch() override;

  void Start(std::vector<std::string> candidates, int port = kLanPort, int probeMs = 1000);
  bool Running() const { return running_; }
  // The hosts of this machine's network host table that a search tries.
  static std::vector<std::string> LocalCandidates();

  // HostFinder.
  void StartSearch() override;

 signals:
  void Found(const QString& host);
  void NotFound();

 private:
  void TryNext();
  void Failed();

  int searchPort_;
  std::vector<std::string> candidates_;
  std::size_t next_ = 0;
  int port_ = kLanPort;
  int probeMs_ = 1000;
  bool running_ = false;
  QPointer<QTcpSocket> probe_;
  QTimer bound_;
};

}  // namespace korvane
