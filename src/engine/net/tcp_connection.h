// An outgoing TCP connection that never blocks and never calls back: its owner polls it once a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/net/endpoint.h"

namespace emberwick::engine {

class TcpConnection {
 public:
  enum class State {
    Connecting,
    Open,
    Unreachable,  // the name did not resolve, or nobody accepted
    Closed,       // by either side, after it was open
  };

  explicit TcpConnection(const Endpoint& peer);
  ~TcpConnection();

  State GetState() const;

  // Keeps the bytes for the next Flush or Poll, so that a burst of messages, such as the reports of a blow that kills
  // a crowd, leaves in one write.
  void Send(std::string_view bytes);
  // Writes what waits, as far as the system takes it; the rest, and anything sent while connecting, follows in later
  // polls.
  void Flush();

  // Moves the connection on and returns the bytes that arrived. The last ones can come with the change to Closed.
  std::string Poll();

  void Close();

 private:
  struct Socket;
  std::unique_ptr<Socket> m_socket;
};

}  // namespace emberwick::engine
