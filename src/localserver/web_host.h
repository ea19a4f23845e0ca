// The few pages that the client fetches over HTTP: the realm list, the version file and the legal texts; and the SDK
// services, which take POSTs too.
#pragma once

#include <cstdint>
#include <string>

#include "localserver/sockets.h"

namespace emberwick::localserver {

class SdkServices;

// Answers one GET and closes. It runs inside the server's Poll, so a test sees the answer on a known frame.
class WebPeer final : public Peer {
 public:
  WebPeer(Link& link, uint16_t gamePort, SdkServices& sdk) : m_link(link), m_gamePort(gamePort), m_sdk(sdk) {}

  void OnBytes(std::string_view bytes) override;
  size_t HeldBytes() const override { return m_request.size(); }

 private:
  void Serve(std::string_view method, std::string_view target, std::string_view body);
  void Respond(std::string_view status, std::string_view type, std::string_view body);

  Link& m_link;
  uint16_t m_gamePort;
  SdkServices& m_sdk;
  std::string m_request;
};

}  // namespace emberwick::localserver
