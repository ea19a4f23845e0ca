#include "engine/net/tcp_connection.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <vector>

namespace emberwick::engine {
namespace {

using asio::ip::tcp;

// A peer that floods the connection must not hold up the frame.
constexpr size_t kMaxBytesPerPoll = 2 << 20;

}  // namespace

struct TcpConnection::Socket {
  void Connect(const std::vector<tcp::endpoint>& candidates) {
    asio::async_connect(stream, candidates, [this](asio::error_code error, const tcp::endpoint&) {
      if (state != State::Connecting) return;
      if (!error) stream.non_blocking(true, error);
      if (!error) stream.set_option(tcp::no_delay(true), error);
      state = error ? State::Unreachable : State::Open;
    });
  }

  void ResolveAndConnect(const Endpoint& peer) {
    resolver.async_resolve(peer.host, std::to_string(peer.port),
                           [this](asio::error_code, const tcp::resolver::results_type& found) {
                             // An empty list fails like a refused connection.
                             if (state == State::Connecting) Connect({found.begin(), found.end()});
                           });
  }

  // A failed write is not acted on here: the read that follows fails too, after what the peer had still sent.
  void Flush() {
    asio::error_code error;
    while (state == State::Open && !unsent.empty() && !error) {
      unsent.erase(0, stream.write_some(asio::buffer(unsent), error));
    }
  }

  std::string Read() {
    std::string received;
    std::array<char, 16384> chunk;
    asio::error_code error;
    while (state == State::Open && !error && received.size() < kMaxBytesPerPoll) {
      received.append(chunk.data(), stream.read_some(asio::buffer(chunk), error));
    }
    if (error && error != asio::error::would_block) Close();
    return received;
  }

  void Close() {
    asio::error_code ignored;
    stream.close(ignored);
    state = State::Closed;
  }

  asio::io_context context;
  tcp::resolver resolver{context};
  tcp::socket stream{context};
  State state = State::Connecting;
  std::string unsent;
};

TcpConnection::TcpConnection(const Endpoint& peer) : m_socket(std::make_unique<Socket>()) {
  // The resolver works on a thread. A literal address goes round it, so a loopback connection always takes one poll.
  asio::error_code notLiteral;
  const asio::ip::address address = asio::ip::make_address(peer.host, notLiteral);
  if (notLiteral) {
    m_socket->ResolveAndConnect(peer);
  } else {
    m_socket->Connect({{address, peer.port}});
  }
}

TcpConnection::~TcpConnection() { Close(); }

TcpConnection::State TcpConnection::GetState() const { return m_socket->state; }

void TcpConnection::Send(std::string_view bytes) { m_socket->unsent += bytes; }

void TcpConnection::Flush() { m_socket->Flush(); }

std::string TcpConnection::Poll() {
  if (m_socket->state == State::Connecting) m_socket->context.poll();
  m_socket->Flush();
  return m_socket->Read();
}

void TcpConnection::Close() {
  m_socket->Flush();
  m_socket->Close();
}

}  // namespace emberwick::engine
