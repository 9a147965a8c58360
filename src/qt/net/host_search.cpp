// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/net/host_search.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

#include "core/net/net_message.h"
#include "core/net/network_hosts.h"
#include "core/net/stream_reassembler.h"

namespace korvane {

// Probes candidate hosts one at a time over TCP, driven by the event loop. Start stores the list
// and calls TryNext, which opens a socket and arms the single-shot timer; a connection ends the
// search with Found, while a socket error or the timeout goes through Failed to the next
// candidate. Reports must be set before Start, since an empty list emits NotFound from inside it.
HostSearch::HostSearch(int searchPort, QObject* parent) : QObject(parent), searchPort_(searchPort) {
  bound_.setSingleShot(true);
  connect(&bound_, &QTimer::timeout, this, &HostSearch::Failed);
}

HostSearch::~HostSearch() {
  if (probe_) probe_->abort();
}

std::vector<std::string> HostSearch::LocalCandidates() {
  std::vector<std::string> own;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    own.push_back(address.toString().toStdString());
  }
  const std::vector<std::string> names = {QHostInfo::localHostName().toStdString()};
  return SearchCandidates(NetworkHostAddresses(ReadNetworkHostTable()), own, names);
}

void HostSearch::Start(std::vector<std::string> candidates, int port, int probeMs) {
  candidates_ = std::move(candidates);
  next_ = 0;
  port_ = port;
  probeMs_ = probeMs;
  running_ = true;
  TryNext();
}

void HostSearch::StartSearch() {
  Start(LocalCandidates(), searchPort_);
}

void HostSearch::SetReports(FoundReport found, NotFoundReport notFound) {
  // Without this a second call would leave the old reports running beside the new.
  disconnect(foundReport_);
  disconnect(notFoundReport_);
  foundReport_ =
      connect(this, &HostSearch::Found, this, [found = std::move(found)](const QString& host) {
        if (found) found(host.toStdString());
      });
  notFoundReport_ = connect(this, &HostSearch::NotFound, this, [notFound = std::move(notFound)] {
    if (notFound) notFound();
  });
}

void HostSearch::TryNext() {
  if (probe_) {
    // Detached before the abort, so the old socket's signals cannot reach Failed and skip a
    // candidate.
    probe_->disconnect(this);
    probe_->abort();
    probe_->deleteLater();
  }
  if (next_ >= candidates_.size()) {
    running_ = false;
    emit NotFound();
    return;
  }
  const QString host = QString::fromStdString(candidates_[next_++]);
  auto* probe = new QTcpSocket(this);
  probe_ = probe;
  connect(probe, &QTcpSocket::connected, this, [this, probe, host] {
    bound_.stop();
    const std::string hello = *FrameMessage(BuildProbeMessage());
    probe->write(hello.data(), static_cast<qint64>(hello.size()));
    // This also cuts the link to Failed; the socket now deletes itself once disconnectFromHost has
    // sent the pending bytes and closed.
    probe->disconnect(this);
    connect(probe, &QTcpSocket::disconnected, probe, &QObject::deleteLater);
    probe->disconnectFromHost();
    probe_ = nullptr;
    // Cleared before the signal, so a report sees the search as ended.
    running_ = false;
    emit Found(host);
  });
  connect(probe, &QTcpSocket::errorOccurred, this, &HostSearch::Failed);
  bound_.start(probeMs_);
  probe->connectToHost(host, static_cast<quint16>(port_));
}

void HostSearch::Failed() {
  bound_.stop();
  if (running_) TryNext();
}

}  // namespace korvane
