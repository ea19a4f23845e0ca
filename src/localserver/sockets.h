// Listening sockets and their connections, served on the caller's thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
};

class Sockets {
 public:
  using MakePeer = std::function<std::unique_ptr<Peer>(Link&)>;

  Sockets();
  ~Sockets();

  // Port 0 takes a free one. Returns the port, or throws with one line that says what is wrong.
  uint16_t Listen(const std::string& host, uint16_t port, MakePeer makePeer);

  // Serves what is ready, after waiting up to `patience` for the first thing to be.
  void Poll(std::chrono::milliseconds patience);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace emberwick::localserver
