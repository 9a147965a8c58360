// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory_network.h"

namespace korvane {

// Carries bytes between machines through one event queue, so nothing reaches a receiver until
// DeliverOne runs. Connect puts a connection in the listener's waiting queue, Accept gives it a
// second end, and Send and Close queue events for the other side. Machines are held by pointer, so
// the returned reference survives later additions.
MemoryNetwork::Machine& MemoryNetwork::AddMachine(const std::string& name) {
  machines_.push_back(std::make_unique<Machine>(*this, name));
  return *machines_.back();
}

MemoryNetwork::Conn* MemoryNetwork::Find(Machine* m, int slot) {
  for (auto& c : conns_) {
    // Closed connections stay stored, because queued events still point to them, but their slots
    // are free for reuse.
    if (!c->open) continue;
    if ((c->a == m && c->aSlot == slot) || (c->b == m && c->bSlot == slot)) return c.get();
  }
  return nullptr;
}

bool MemoryNetwork::Machine::Listen(int port) {
  if (net_.listeners_.count(port)) return false;
  net_.listeners_[port] = this;
  return true;
}

void MemoryNetwork::Machine::StopListening() {
  for (auto it = net_.listeners_.begin(); it != net_.listeners_.end();) {
    it = it->second == this ? net_.listeners_.erase(it) : std::next(it);
  }
}

bool MemoryNetwork::Machine::Accept(int slot) {
  auto& queue = net_.waiting_[this];
  // With the slot in use, the connection stays at the front of the queue for a later Accept.
  if (queue.empty() || net_.Find(this, slot)) return false;
  Conn* c = queue.front();
  queue.pop_front();
  c->b = this;
  c->bSlot = slot;
  // Everything sent before the accept arrives as one Data event, since the receiving slot is known
  // only now.
  if (!c->early.empty()) {
    net_.events_.push_back({Event::Kind::Data, this, slot, c->a, std::move(c->early), c});
    c->early.clear();
  }
  return true;
}

void MemoryNetwork::Machine::Connect(int slot, const std::string&, int port) {
  // Frees the slot first, so one slot never names two open connections.
  Close(slot);
  auto it = net_.listeners_.find(port);
  if (it == net_.listeners_.end()) {
    // The refusal is queued like other events, so the caller hears of it after Connect has
    // returned.
    net_.events_.push_back({Event::Kind::Closed, this, slot, nullptr, {}});
    return;
  }
  auto c = std::make_unique<Conn>();
  c->a = this;
  c->aSlot = slot;
  net_.waiting_[it->second].push_back(c.get());
  net_.conns_.push_back(std::move(c));
  net_.events_.push_back({Event::Kind::Waiting, it->second, 0, this, {}});
}

bool MemoryNetwork::Machine::Send(int slot, std::string_view bytes) {
  Conn* c = net_.Find(this, slot);
  if (!c) return false;
  // Nobody has accepted yet, so the bytes are held back and the send still counts as successful.
  if (c->a == this && !c->b) {
    c->early.append(bytes);
    return true;
  }
  Machine* to = c->a == this ? c->b : c->a;
  const int toSlot = c->a == this ? c->bSlot : c->aSlot;
  net_.events_.push_back({Event::Kind::Data, to, toSlot, this, std::string(bytes), c});
  return true;
}

void MemoryNetwork::Machine::Close(int slot) {
  Conn* c = net_.Find(this, slot);
  if (!c) return;
  c->open = false;
  c->closedBy = this;
  // Without this, a later Accept could take a connection its caller had already given up.
  for (auto& [machine, queue] : net_.waiting_) std::erase(queue, c);
  Machine* peer = c->a == this ? c->b : c->a;
  const int peerSlot = c->a == this ? c->bSlot : c->aSlot;
  // Only the other side is told; before an accept there is none.
  if (peer) net_.events_.push_back({Event::Kind::Closed, peer, peerSlot, this, {}});
}

bool MemoryNetwork::DeliverOne() {
  if (events_.empty()) return false;
  // Taken off the queue before any handler runs, because handlers may queue further events.
  Event e = std::move(events_.front());
  events_.pop_front();
  // A dropped event still counts as progress, so DeliverAll goes on to the next.
  if (drop && drop(e)) return true;
  if (e.to->events) {
    switch (e.kind) {
      case Event::Kind::Waiting:
        e.to->events->OnConnectionWaiting();
        break;
      case Event::Kind::Data:
        // Bytes sent before the sender closed still arrive; a receiver that
        // closed its end reads nothing more.
        if (static_cast<const Conn*>(e.conn)->closedBy != e.to) {
          e.to->events->OnReceived(e.slot, e.bytes);
        }
        break;
      case Event::Kind::Closed:
        e.to->events->OnClosed(e.slot);
        break;
    }
  }
  if (delivered) delivered(e);
  return true;
}

int MemoryNetwork::DeliverAll(int most) {
  int n = 0;
  while (n < most && DeliverOne()) ++n;
  return n;
}

}  // namespace korvane
