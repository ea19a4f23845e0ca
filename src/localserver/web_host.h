// The few pages that the client fetches over HTTP: the realm list, the version file, the legal texts and the notices.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "localserver/sockets.h"

namespace emberwick::localserver {

// Answers one GET and closes. It runs inside the server's Poll, so a test sees the answer on a known frame.
class WebPeer final : public Peer {
 public:
  using Notices = std::map<std::string, std::string, std::less<>>;

  // The notices, by file name, are served under the notice service's path.
  WebPeer(Link& link, uint16_t gamePort, const Notices& notices)
      : m_link(link), m_gamePort(gamePort), m_notices(notices) {}

  void OnBytes(std::string_view bytes) override;
  size_t HeldBytes() const override { return m_request.size(); }

 private:
  void Serve(std::string_view path);
  void Respond(std::string_view status, std::string_view type, std::string_view body);

  Link& m_link;
  uint16_t m_gamePort;
  const Notices& m_notices;
  std::string m_request;
};

}  // namespace emberwick::localserver
