// A server on a free loopback port that answers what a test tells it to, in live frames or over HTTP.
#pragma once

#include <google/protobuf/message_lite.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <stdexcept>

#include "protocol/frame.h"

namespace emberwick {

// Has no thread of its own: connections are accepted, requests read and answers sent inside Poll,
// so a test must keep calling it while the client waits.
class ScriptedServer {
 public:
  ScriptedServer() {
    // The port is left at 0, which asks the system for a free one; getsockname then writes the
    // chosen port into the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, generic, size) || listen(m_listener, 16) || getsockname(m_listener, generic, &size)) {
      throw std::runtime_error("no free port");
    }
    m_port = ntohs(address.sin_port);
  }
  ~ScriptedServer() { Stop(); }

  uint16_t Port() const { return m_port; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }

  // Requests of a class without an answer are only recorded.
  template <class Request>
  void Answer(std::function<void(const Request&, protocol::ReplyOf<Request>&)> fill = [](auto&, auto&) {}) {
    // Kept by opcode, so a later answer for the same class replaces the earlier one, and the cast
    // holds because Receive looks answers up by the opcode it decoded. The request's rpc id is
    // copied so that the client can match the reply to it.
    m_answers[protocol::kOpcodeOf<Request>] = [fill](const protocol::Message& message) {
      const auto& request = static_cast<const Request&>(message);
      protocol::ReplyOf<Request> reply;
      reply.set_rpcid(request.rpcid());
      fill(request, reply);
      return protocol::EncodeFrame(reply);
    };
  }
  template <class Request>
  void Ignore() {
    m_answers.erase(protocol::kOpcodeOf<Request>);
  }
  void AnswerHttp(const std::string& body, const std::string& statusAndHeaders = "200 OK") {
    // Extra headers may follow the status after a line break, but without one at the end, since it
    // is added here.
    m_httpReply =
        "HTTP/1.1 " + statusAndHeaders + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  // An HTTP request is still recorded, but nothing is sent and the connection stays open.
  void IgnoreHttp() { m_httpReply.clear(); }

  // To the newest connection.
  void SendBytes(std::string_view bytes) { Write(m_peers.back(), bytes); }
  void Push(const protocol::Message& message) { SendBytes(protocol::EncodeFrame(message)); }

  // The list is emptied as the sockets are closed, so Poll does not read a closed one. The
  // listener stays, and a client may connect again.
  void HangUp() {
    for (const Peer& peer : std::exchange(m_peers, {})) close(peer.socket);
  }
  // May be called again, as by the destructor: the listener is -1 after the first time, which also
  // ends accepting in Poll.
  void Stop() {
    HangUp();
    if (m_listener >= 0) close(std::exchange(m_listener, -1));
  }

  void Poll() {
    for (int socket; m_listener >= 0 && (socket = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      m_peers.push_back({socket});
    }
    for (Peer& peer : m_peers) {
      char chunk[16384];
      // Ends when read gives -1, as with nothing waiting on the non-blocking socket, or 0, when
      // the client has closed.
      for (ssize_t size; (size = read(peer.socket, chunk, sizeof chunk)) > 0;) Receive(peer, std::string(chunk, size));
    }
  }

  template <class T>
  std::vector<T> Received() const {
    std::vector<T> found;
    for (const auto& message : m_received) {
      if (const auto* match = dynamic_cast<const T*>(message.get())) found.push_back(*match);
    }
    return found;
  }
  const std::string& LastHttpRequest() const { return m_lastHttpRequest; }

 private:
  struct Peer {
    int socket;
    protocol::FrameReader reader;
  };

  static void Write(const Peer& peer, std::string_view bytes) {
    // Without the flag, writing to a connection that the client closed could end the test program
    // with SIGPIPE.
    send(peer.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  void Receive(Peer& peer, const std::string& bytes) {
    if (bytes.starts_with("GET ") || bytes.starts_with("POST ")) {
      m_lastHttpRequest = bytes;
      return Write(peer, m_httpReply);
    }
    peer.reader.Append(bytes);
    // One chunk may hold several frames or part of one, so each peer has a reader that keeps the
    // bytes of an unfinished frame.
    while (const auto frame = peer.reader.Next()) {
      m_received.push_back(protocol::Decode(protocol::Set::Live, frame->opcode, frame->body));
      const auto answer = m_answers.find(frame->opcode);
      if (answer != m_answers.end()) Write(peer, answer->second(*m_received.back()));
    }
  }

  int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  uint16_t m_port = 0;
  std::list<Peer> m_peers;
  std::map<protocol::Opcode, std::function<std::string(const protocol::Message&)>> m_answers;
  std::vector<std::unique_ptr<protocol::Message>> m_received;
  std::string m_httpReply;
  std::string m_lastHttpRequest;
};

}  // namespace emberwick
