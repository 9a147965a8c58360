// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/lan_transport.h"

namespace korvane {

// A network in memory for LAN tests: machines listen and connect by port,
// and nothing arrives until the test delivers it, one event at a time, so a
// test sees every machine after every message.
class MemoryNetwork {
 public:
  class Machine;

  struct Event {
    enum class Kind { Waiting, Data, Closed };
    Kind kind;
    Machine* to;
    int slot;           // the receiver's slot (Data, Closed)
    Machine* from;      // the sender (Data)
    std::string bytes;  // Data
    const void* conn = nullptr;
  };

  // One machine's transport. Wire its events before the first delivery.
  class Machine final : public LanTransport {
   public:
    Machine(MemoryNetwork& net, std::string name) : net_(net), name_(std::move(name)) {}
    LanEvents* events = nullptr;
    const std::string& Name() const { return name_; }

    bool Listen(int port) override;
    void StopListening() override;
    bool Accept(int slot) override;
    void Connect(int slot, const std::string& host, int port) override;
    bool Send(int slot, std::string_view bytes) override;
    void Close(int slot) override;

   private:
    MemoryNetwork& net_;
    std::string name_;
  };

  Machine& AddMachine(const std::string& name);

  // Delivers the oldest event; false when none is left.
  bool DeliverOne();
  // Delivers until quiet or `most` events (bounded, so a loop cannot hang).
  int DeliverAll(int most = 100000);
  bool Quiet() const { return events_.empty(); }
  const std::deque<Event>& InFlight() const { return events_; }

  // Seen before each delivery; returning true drops the event.
  std::function<bool(const Event&)> drop;
  // Seen after each delivery.
  std::function<void(const Event&)> delivered;

 private:
  struct Conn {
    Machine* a = nullptr;  // the connecting side
    int aSlot = 0;
    Machine* b = nullptr;  // the accepting side, once accepted
    int bSlot = 0;
    std::string early;  // sent by a before the accept
    bool open = true;
    Machine* closedBy = nullptr;
  };
  Conn* Find(Machine* m, int slot);

  std::vector<std::unique_ptr<Machine>> machines_;
  std::map<int, Machine*> listeners_;
  std::vector<std::unique_ptr<Conn>> conns_;
  std::map<Machine*, std::deque<Conn*>> waiting_;
  std::deque<Event> events_;
};

}  // namespace korvane
