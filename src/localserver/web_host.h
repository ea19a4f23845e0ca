// The few pages that the client fetches over HTTP: the realm list, the version file and the legal texts; the SDK
// back-end's services; and the publisher's API.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "localserver/sockets.h"

namespace emberwick::localserver {
class PublisherDesk;
class SdkServices;
}  // namespace emberwick::localserver

namespace emberwick::localserver {

// Answers one GET, or one POST of the SDK services or the publisher's API, and closes. It runs inside the server's
// Poll, so a test sees the answer on a known frame.
class WebPeer final : public Peer {
 public:
  using Notices = std::map<std::string, std::string, std::less<>>;

  // What a port serves besides its fixed pages: the notices, by file name, under the notice service's path; the SDK
  // back-end's services; and the publisher's API.
  struct Services {
    const Notices* notices = nullptr;
    PublisherDesk* publisher = nullptr;
    SdkServices* sdk = nullptr;
  };

  WebPeer(Link& link, uint16_t gamePort, Services services)
      : m_link(link),
        m_gamePort(gamePort),
        m_notices(services.notices),
        m_publisher(services.publisher),
        m_sdk(services.sdk) {}

  void OnBytes(std::string_view bytes) override;
  size_t HeldBytes() const override { return m_request.size(); }

 private:
  void Serve(std::string_view path);
  // Once the whole body has come; false while it has not.
  bool ServePost(size_t headerEnd);
  void Respond(std::string_view status, std::string_view type, std::string_view body);

  Link& m_link;
  uint16_t m_gamePort;
  const Notices* m_notices;
  PublisherDesk* m_publisher;
  SdkServices* m_sdk;
  std::string m_request;
  // Set once the request is whole; what comes after it is not read. An answer that comes later, after a password was
  // hashed, reaches this peer only while it lives.
  bool m_isTaken = false;
  std::shared_ptr<int> m_presence = std::make_shared<int>();
};

}  // namespace emberwick::localserver
