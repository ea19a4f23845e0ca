// A host and a port, written "host:port" ("[::1]:port" for an IPv6 address).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace emberwick::engine {

struct Endpoint {
  std::string host;
  uint16_t port = 0;

  // Nothing for a missing host or a port outside 1..65535.
  static std::optional<Endpoint> Parse(std::string_view text);
  std::string ToString() const;

  bool operator==(const Endpoint&) const = default;
};

}  // namespace emberwick::engine
