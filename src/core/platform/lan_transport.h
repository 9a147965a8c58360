// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace korvane {

constexpr int kLanPort = 5466;
// Connection slots 1..kLanSlots. On a host they hold the joiners' connections
// (and, for a moment, a discovery probe's); on a joiner slot 1 is its link to
// the host.
constexpr int kLanSlots = 4;

// The TCP connections of a LAN game as the core sees them. Every call
// returns at once; what happens later (a connection waiting, bytes arriving,
// the peer going away) comes back as calls into LanEvents.
class LanTransport {
 public:
  virtual ~LanTransport() = default;
  // Starts listening on every local address; false when the port is taken.
  virtual bool Listen(int port) = 0;
  virtual void StopListening() = 0;
  // Takes the oldest waiting connection into `slot`; false when none waits.
  virtual bool Accept(int slot) = 0;
  // Starts connecting `slot` to `host` (a name or a dotted address).
  virtual void Connect(int slot, const std::string& host, int port) = 0;
  // Queues the bytes on the connection of `slot`; false when it has none.
  virtual bool Send(int slot, std::string_view bytes) = 0;
  // Closes the connection of `slot`; no event follows for it.
  virtual void Close(int slot) = 0;
};

// What a transport reports, each as one call on the window's thread.
class LanEvents {
 public:
  virtual ~LanEvents() = default;
  virtual void OnConnectionWaiting() = 0;
  virtual void OnReceived(int slot, std::string_view bytes) = 0;
  // The peer closed the connection, or it failed.
  virtual void OnClosed(int slot) = 0;
};

}  // namespace korvane
