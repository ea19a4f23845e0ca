// How a call to a server fails.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace emberwick::game {

// The connection layer's own codes. They stay at or below kLastTransportCode; the game's codes lie above.
struct NetError {
  enum : int32_t {
    ClosedByPeer = 1111,
    ConnectTimeout = 100205,  // also a refused connection, and a login step that goes unanswered
    NotConnected = 100210,    // this side closed the connection, or never had one
    IdleTimeout = 110311,
  };
  static constexpr int32_t kLastTransportCode = 200000;

  // Whether a reply with this Error fails the call instead of reaching the caller.
  static constexpr bool FailsCall(int32_t error) { return error < -1 || (error > 0 && error <= kLastTransportCode); }
};

class RpcException : public std::runtime_error {
 public:
  RpcException(int32_t error, const std::string& text) : std::runtime_error(text), m_error(error) {}

  int32_t Error() const { return m_error; }

 private:
  int32_t m_error;
};

}  // namespace emberwick::game
