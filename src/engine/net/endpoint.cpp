/*
 * Splits the text of a network address into host and port and joins them again, with brackets
 * around a host that contains colons.
 */
#include "engine/net/endpoint.h"

#include <charconv>

namespace emberwick::engine {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
  // The last colon divides, as an IPv6 host has colons of its own: "[::1]:80" splits into "[::1]"
  // and "80".
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;

  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  uint16_t port = 0;
  const char* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data() + colon + 1, end, port);
  if (host.empty() || parsed.ec != std::errc() || parsed.ptr != end || port == 0) return std::nullopt;
  return Endpoint{std::string(host), port};
}

std::string Endpoint::ToString() const {
  const bool isIpv6 = host.find(':') != std::string::npos;
  return (isIpv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
}

}  // namespace emberwick::engine
