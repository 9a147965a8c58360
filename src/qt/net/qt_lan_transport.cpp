// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/net/qt_lan_transport.h"

#include <QHostAddress>

namespace korvane {

namespace {

// What one connection may hold unsent: thousands of messages. A peer that
// reads no more must not make this machine hold everything sent to it.
constexpr qint64 kMostUnsentBytes = 4 * 1024 * 1024;

}  // namespace

QtLanTransport::QtLanTransport(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    if (events_) events_->OnConnectionWaiting();
  });
}

QtLanTransport::~QtLanTransport() {
  events_ = nullptr;
  for (int k = 1; k <= kLanSlots; ++k) Drop(k);
}

int QtLanTransport::ListeningPort() const {
  return server_.isListening() ? server_.serverPort() : 0;
}

bool QtLanTransport::AnyConnected() const {
  for (int k = 1; k <= kLanSlots; ++k) {
    if (sockets_[k] && sockets_[k]->state() != QAbstractSocket::UnconnectedState) return true;
  }
  return false;
}

bool QtLanTransport::Listen(int port) {
  if (server_.isListening()) return true;
  return server_.listen(QHostAddress::Any, static_cast<quint16>(port));
}

void QtLanTransport::StopListening() {
  server_.close();
}

bool QtLanTransport::Accept(int slot) {
  if (slot < 1 || slot > kLanSlots || sockets_[slot] || !server_.hasPendingConnections()) {
    return false;
  }
  QTcpSocket* socket = server_.nextPendingConnection();
  if (!socket) return false;
  Adopt(slot, socket);
  // Bytes may have come with the connection, before anyone listened.
  if (socket->bytesAvailable() > 0) {
    QMetaObject::invokeMethod(socket, &QTcpSocket::readyRead, Qt::QueuedConnection);
  }
  return true;
}

void QtLanTransport::Connect(int slot, const std::string& host, int port) {
  if (slot < 1 || slot > kLanSlots) return;
  Drop(slot);
  auto* socket = new QTcpSocket(this);
  Adopt(slot, socket);
  socket->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

bool QtLanTransport::Send(int slot, std::string_view bytes) {
  if (slot < 1 || slot > kLanSlots || !sockets_[slot]) return false;
  QTcpSocket* socket = sockets_[slot];
  // Writes while connecting wait in the socket's buffer.
  if (socket->state() == QAbstractSocket::UnconnectedState) return false;
  const auto n = static_cast<qint64>(bytes.size());
  if (socket->bytesToWrite() + n > kMostUnsentBytes) return false;
  if (socket->write(bytes.data(), n) != n) return false;
  // Out now, not when the event loop next runs: an acknowledgement must not
  // wait behind a long computer turn.
  socket->flush();
  return true;
}

void QtLanTransport::Close(int slot) {
  if (slot < 1 || slot > kLanSlots) return;
  Drop(slot);
}

void QtLanTransport::Adopt(int slot, QTcpSocket* socket) {
  socket->setParent(this);
  sockets_[slot] = socket;
  connect(socket, &QTcpSocket::readyRead, this, [this, slot, socket] {
    if (sockets_[slot] != socket) return;
    const QByteArray bytes = socket->readAll();
    if (events_ && !bytes.isEmpty()) {
      events_->OnReceived(slot, std::string_view(bytes.constData(), bytes.size()));
    }
  });
  auto lost = [this, slot, socket] {
    if (sockets_[slot] != socket) return;
    const QByteArray rest = socket->readAll();
    if (events_ && !rest.isEmpty()) {
      events_->OnReceived(slot, std::string_view(rest.constData(), rest.size()));
    }
    if (sockets_[slot] != socket) return;
    sockets_[slot] = nullptr;
    socket->deleteLater();
    if (events_) events_->OnClosed(slot);
  };
  connect(socket, &QTcpSocket::disconnected, this, lost);
  connect(socket, &QTcpSocket::errorOccurred, this, lost);
}

void QtLanTransport::Drop(int slot) {
  QTcpSocket* socket = sockets_[slot];
  sockets_[slot] = nullptr;
  if (!socket) return;
  socket->disconnect(this);
  // What was written still goes out; the socket goes once it is closed.
  if (socket->state() == QAbstractSocket::UnconnectedState) {
    socket->deleteLater();
    return;
  }
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
}

}  // namespace korvane
