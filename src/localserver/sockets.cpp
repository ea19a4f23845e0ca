#include "localserver/sockets.h"

#include <fmt/format.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <list>
#include <stdexcept>

namespace emberwick::localserver {
namespace {

using asio::ip::tcp;

// A peer that keeps asking and never reads is dropped before it can exhaust the memory.
constexpr size_t kMaxUnsentBytes = 16 << 20;
// A peer that never stops sending must not keep Poll from returning.
constexpr int kMaxHandlersPerPoll = 4096;

// Kept alive by its pending read or write.
class Connection final : public Link, public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(tcp::socket socket) : m_socket(std::move(socket)) {}

  void Start(const Sockets::MakePeer& makePeer) {
    asio::error_code ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    m_local = m_socket.local_endpoint(ignored);
    m_peer = makePeer(*this);
    Read();
  }

  void Send(std::string_view bytes) override {
    if (m_closing) return;
    m_unsent += bytes;
    if (m_unsent.size() > kMaxUnsentBytes) return Abort();
    if (m_sending.empty()) Write();
  }

  void Close() override {
    m_closing = true;
    if (m_sending.empty()) Abort();
  }

  std::string LocalHost() const override { return m_local.address().to_string(); }
  uint16_t LocalPort() const override { return m_local.port(); }

 private:
  void Read() {
    m_socket.async_read_some(asio::buffer(m_received), [this, self = shared_from_this()](auto error, size_t size) {
      if (error || m_closing) return Close();
      m_peer->OnBytes({m_received.data(), size});
      if (!m_closing) Read();
    });
  }

  void Write() {
    if (m_unsent.empty()) return;
    m_sending.swap(m_unsent);
    asio::async_write(m_socket, asio::buffer(m_sending), [this, self = shared_from_this()](auto error, size_t) {
      m_sending.clear();
      if (error || (m_closing && m_unsent.empty())) return Abort();
      Write();
    });
  }

  void Abort() {
    m_closing = true;
    m_unsent.clear();
    asio::error_code ignored;
    m_socket.close(ignored);
  }

  tcp::socket m_socket;
  tcp::endpoint m_local;
  std::array<char, 16384> m_received;
  std::string m_sending;
  std::string m_unsent;
  bool m_closing = false;
  std::unique_ptr<Peer> m_peer;
};

struct Listener {
  void Accept() {
    accepting = true;
    acceptor.async_accept([this](auto error, tcp::socket socket) {
      // After a failure (no descriptors left) the next Poll tries again; trying at once would spin.
      accepting = false;
      if (error) return;
      std::make_shared<Connection>(std::move(socket))->Start(makePeer);
      Accept();
    });
  }

  tcp::acceptor acceptor;
  Sockets::MakePeer makePeer;
  bool accepting = false;
};

}  // namespace

struct Sockets::State {
  asio::io_context io{1};
  std::list<Listener> listeners;
};

Sockets::Sockets() : m_state(std::make_unique<State>()) {}
Sockets::~Sockets() = default;

uint16_t Sockets::Listen(const std::string& host, uint16_t port, MakePeer makePeer) {
  try {
    tcp::acceptor acceptor(m_state->io, {asio::ip::make_address(host), port});
    m_state->listeners.push_back({std::move(acceptor), std::move(makePeer)});
    return m_state->listeners.back().acceptor.local_endpoint().port();
  } catch (const asio::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, error.code().message()));
  }
}

void Sockets::Poll(std::chrono::milliseconds patience) {
  for (Listener& listener : m_state->listeners) {
    if (!listener.accepting) listener.Accept();
  }
  m_state->io.restart();
  if (patience.count() > 0) m_state->io.run_one_for(patience);
  int handled = 0;
  while (handled < kMaxHandlersPerPoll && m_state->io.poll_one() > 0) ++handled;
}

}  // namespace emberwick::localserver
