// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <string>
#include <vector>

#include "qt/net/lan_parts.h"

namespace korvane {

// Looks for a hosting machine among the candidates, one after the other,
// each probe bounded to a second, without blocking the window: the first that
// accepts a connection is told "9999" and reported by Found; NotFound when
// none did. As the core's HostFinder it searches this machine's neighbours
// on the port it was made for. The reports of LanSearch follow the signals.
class HostSearch final : public QObject, public LanSearch {
  Q_OBJECT

 public:
  explicit HostSearch(int searchPort = kLanPort, QObject* parent = nullptr);
  ~HostSearch() override;

  void Start(std::vector<std::string> candidates, int port = kLanPort, int probeMs = 1000) override;
  bool Running() const override { return running_; }
  // The hosts of this machine's network host table that a search tries.
  static std::vector<std::string> LocalCandidates();

  // HostFinder.
  void StartSearch() override;
  // LanSearch.
  void SetReports(FoundReport found, NotFoundReport notFound) override;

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
  QMetaObject::Connection foundReport_;
  QMetaObject::Connection notFoundReport_;
};

}  // namespace korvane
