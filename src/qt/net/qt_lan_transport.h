// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <array>

#include "qt/net/lan_parts.h"

namespace korvane {

// The LAN connections on Qt's sockets: non-blocking, on the thread that owns
// this object (the window's), each event handed to LanEvents as it comes.
// The owner delivers them no sooner than the core may take them.
class QtLanTransport final : public QObject, public LanSockets {
  Q_OBJECT

 public:
  explicit QtLanTransport(QObject* parent = nullptr);
  ~QtLanTransport() override;

  void SetEvents(LanEvents* events) override { events_ = events; }
  int ListeningPort() const override;
  bool AnyConnected() const override;

  bool Listen(int port) override;
  void StopListening() override;
  bool Accept(int slot) override;
  void Connect(int slot, const std::string& host, int port) override;
  bool Send(int slot, std::string_view bytes) override;
  void Close(int slot) override;

 private:
  void Adopt(int slot, QTcpSocket* socket);
  void Drop(int slot);

  LanEvents* events_ = nullptr;
  QTcpServer server_;
  std::array<QPointer<QTcpSocket>, kLanSlots + 1> sockets_{};
};

}  // namespace korvane

// The module's maker (lan_module.cpp), for a program that links the LAN
// parts in.
extern "C" void KorvaneMakeLanParts(int searchPort, korvane::LanParts& parts);
