// Listening sockets and their connections, served on the caller's thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/clock.h"

namespace emberwick::localserver {

// The sending side of one accepted connection.
class Link {
 public:
  virtual void Send(std::string_view bytes) = 0;
  // Stops reading at once, and closes when everything sent has left.
  virtual void Close() = 0;
  // Where the other side reached this server.
  virtual std::string LocalHost() const = 0;
  virtual uint16_t LocalPort() const = 0;

 protected:
  ~Link() = default;
};

// The receiving side. It is destroyed once its connection has closed, never in the middle of a call.
class Peer {
 public:
  virtual ~Peer() = default;
  virtual void OnBytes(std::string_view bytes) = 0;

  // What it holds of the bytes received, counted against the server's memory.
  virtual size_t HeldBytes() const = 0;
  // Whether it holds the start of a message whose rest has not come yet.
  virtual bool IsMidMessage() const { return HeldBytes() > 0; }
  // Whether the other side is known to the server, as a player in the game is. Such a connection is never closed to
  // make room for a new one.
  virtual bool IsKnown() const { return false; }
};

// What one slow, idle or hostile peer can take from the others.
struct SocketLimits {
  // Twice the period at which clients ping.
  double idleSeconds = 4;
  double partialMessageSeconds = 5;
  size_t maxConnections = 256;
  // Received and not yet handled, or waiting to be sent, over all connections.
  size_t maxHeldBytes = 64 << 20;
  // After a failed accept, such as when no file descriptor is left.
  double acceptPauseSeconds = 0.25;
};

class Sockets {
 public:
  using MakePeer = std::function<std::unique_ptr<Peer>(Link&)>;

  // Times are the clock's real time.
  explicit Sockets(const Clock& clock, const SocketLimits& limits = {});
  ~Sockets();

  // Port 0 takes a free one. Returns the port, or throws with one line that says what is wrong.
  uint16_t Listen(const std::string& host, uint16_t port, MakePeer makePeer);

  // Serves what is ready, after waiting up to `patience` for the first thing to be, then closes the connections that
  // have stayed quiet or in the middle of a message for too long.
  void Poll(std::chrono::milliseconds patience);

  // Runs `work` inside a later Poll, and wakes a Poll that is waiting. Safe to call from any thread.
  void Post(std::function<void()> work);

  // What only sockets.cpp looks into.
  struct State;

 private:
  std::unique_ptr<State> m_state;
};

}  // namespace emberwick::localserver
