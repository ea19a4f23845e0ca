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
  // Where the other side came from: the address whose work is taken in turn with the others'.
  virtual std::string RemoteHost() const = 0;

 protected:
  ~Link() = default;
};

// The receiving side. It is destroyed once its connection has closed, never in the middle of a call.
class Peer {
 public:
  virtual ~Peer() = default;
  // Keeps what has arrived; a peer that answers in turns serves it in TakeTurn.
  virtual void OnBytes(std::string_view bytes) = 0;
  // Serves up to `budget` of the messages that have come whole. True while more of them are ready to be served.
  virtual bool TakeTurn(int budget) { return false; }
  // Whether it holds whole messages that it has not served yet, ready or waiting for something.
  virtual bool HasBacklog() const { return false; }
  // Whether the other side waits for an answer from this server. Such a connection is never idle.
  virtual bool IsOwed() const { return HasBacklog(); }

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
  // Twice the period at which clients ping. The time in which the server owes an answer does not count.
  double idleSeconds = 4;
  // A connection that has spoken this recently is on its way through the login steps. To make room for a newcomer,
  // the oldest of those that have not passed the gate goes only when none of them is silent for longer.
  double talkingSeconds = 1;
  double partialMessageSeconds = 5;
  size_t maxConnections = 256;
  // Of them, at most this many past the gate, as the game host holds to, so that the rest stays free for the logins
  // on their way: a player whose account is already in the game gets in, and the other connection goes.
  size_t maxPlayers = 240;
  // Received and not yet handled, or waiting to be sent, over all connections.
  size_t maxHeldBytes = 64 << 20;
  // After a failed accept, such as when no file descriptor is left.
  double acceptPauseSeconds = 0.25;
};

class Sockets {
 public:
  using MakePeer = std::function<std::unique_ptr<Peer>(Link&)>;

  // So that one connection that sends many requests at once cannot keep the others waiting.
  static constexpr int kFramesPerTurn = 16;
  static constexpr size_t kReadAhead = 64 << 10;

  // Times are the clock's real time.
  explicit Sockets(const Clock& clock, const SocketLimits& limits = {});
  ~Sockets();

  // Port 0 takes a free one. Returns the port, or throws with one line that says what is wrong.
  uint16_t Listen(const std::string& host, uint16_t port, MakePeer makePeer);

  // Takes what has arrived, after waiting up to `patience` for the first thing to, unless messages wait to be served.
  // Then it serves each connection a turn of at most kFramesPerTurn messages, in turn, and closes the connections that
  // have stayed quiet or in the middle of a message for too long. A connection that has more to serve than its turn
  // takes is served on in the next Poll, and is not read from while it holds more than kReadAhead bytes.
  void Poll(std::chrono::milliseconds patience);

  // Runs `work` inside a later Poll, and wakes a Poll that is waiting. Safe to call from any thread.
  void Post(std::function<void()> work);

  // What only sockets.cpp looks into.
  struct State;

 private:
  std::unique_ptr<State> m_state;
};

}  // namespace emberwick::localserver
