#include "localserver/sockets.h"

#include <fmt/format.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <list>
#include <optional>
#include <stdexcept>

#include "engine/base/console.h"

namespace emberwick::localserver {

using asio::ip::tcp;

namespace {

// A peer that keeps asking and never reads is dropped before it can exhaust the memory.
constexpr size_t kMaxUnsentBytes = 16 << 20;
// A peer that never stops sending must not keep Poll from returning.
constexpr int kMaxHandlersPerPoll = 4096;

class Connection;
struct Listener;

}  // namespace

struct Sockets::State {
  State(const Clock& clock, const SocketLimits& limits) : clock(clock), limits(limits) {}

  double Now() const { return clock.RealTime(); }
  void Admit(tcp::socket socket, const MakePeer& makePeer);
  // Closes the connection that holds the most, while all of them together hold more than allowed.
  void ShedHeldBytes();

  const Clock& clock;
  const SocketLimits limits;
  // Declared before the context, whose handlers keep the connections alive, so that it outlives them.
  std::list<Connection*> connections;
  size_t openCount = 0;
  size_t heldBytes = 0;
  // Whether a connection was left with messages ready to serve, so that the next Poll must not wait.
  bool hasMoreToServe = false;
  asio::io_context io;
  std::list<Listener> listeners;
};

namespace {

// Kept alive by its pending read or write.
class Connection final : public Link, public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, Sockets::State& state)
      : m_socket(std::move(socket)), m_state(state), m_lastHeard(state.Now()) {
    m_entry = m_state.connections.insert(m_state.connections.end(), this);
    ++m_state.openCount;
  }

  ~Connection() {
    m_peer.reset();
    m_state.heldBytes -= m_counted;
    m_state.connections.erase(m_entry);
    if (!m_closing) --m_state.openCount;
  }

  void Start(const Sockets::MakePeer& makePeer) {
    asio::error_code ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    m_local = m_socket.local_endpoint(ignored);
    m_remote = m_socket.remote_endpoint(ignored);
    m_peer = makePeer(*this);
    Read();
  }

  void Send(std::string_view bytes) override {
    if (m_closing) return;
    m_unsent += bytes;
    if (m_unsent.size() > kMaxUnsentBytes) return Abort();
    if (m_sending.empty()) Write();
    Recount();
    // Answers count as much as requests: one that asks for long answers and never reads them is closed as well.
    m_state.ShedHeldBytes();
  }

  void Close() override {
    MarkClosing();
    if (m_sending.empty()) Abort();
  }

  std::string LocalHost() const override { return m_local.address().to_string(); }
  uint16_t LocalPort() const override { return m_local.port(); }
  std::string RemoteHost() const override { return m_remote.address().to_string(); }

  bool IsOpen() const { return !m_closing; }
  bool IsKnown() const { return m_peer && m_peer->IsKnown(); }
  size_t Counted() const { return m_counted; }

  // Closes a connection that has been quiet, or in the middle of a message, for too long. One that is closing and
  // whose peer does not read what is left to send goes as well. While the server owes an answer, the other side's
  // silence is the server's delay, and the quiet starts again when it has been answered.
  void Expire(double now) {
    if (!m_socket.is_open()) return;
    const SocketLimits& limits = m_state.limits;
    if (m_peer && m_peer->IsOwed()) m_lastHeard = now;
    const bool isMute = now - m_lastHeard > limits.idleSeconds;
    const bool isStuck = m_partialSince && now - *m_partialSince > limits.partialMessageSeconds;
    if (isMute || isStuck) Abort();
  }

  bool IsTalking(double now) const { return m_lastSpoke && now - *m_lastSpoke <= m_state.limits.talkingSeconds; }

  // Serves one turn of what the peer holds, then reads on if it had stopped. True while more is ready.
  bool ServeTurn() {
    if (!m_socket.is_open() || !m_peer) return false;
    const bool hasMore = m_peer->TakeTurn(Sockets::kFramesPerTurn);
    Recount();
    if (m_paused && m_socket.is_open() && !m_closing && !IsFull()) {
      m_paused = false;
      Read();
      m_pausedSelf.reset();  // The read under way keeps it alive now.
    }
    return hasMore && m_socket.is_open();
  }

  void Abort() {
    MarkClosing();
    m_unsent.clear();
    asio::error_code ignored;
    m_socket.close(ignored);
    Recount();
    // A connection that had stopped reading goes once the loop is done with it, never in the middle of a call.
    if (m_pausedSelf) asio::post(m_state.io, [self = std::move(m_pausedSelf)] {});
  }

 private:
  void Read() {
    m_socket.async_read_some(asio::buffer(m_received), [this, self = shared_from_this()](auto error, size_t size) {
      if (error || m_closing) return Close();
      const double now = m_state.Now();
      m_lastHeard = now;
      m_lastSpoke = now;
      const bool wasServed = !m_peer->HasBacklog();
      m_peer->OnBytes({m_received.data(), size});
      if (!m_peer->IsMidMessage()) {
        m_partialSince.reset();
      } else if (!m_partialSince) {
        m_partialSince = now;
      }
      Recount();
      m_state.ShedHeldBytes();
      if (m_closing) return;
      // What comes to a connection that had nothing left to serve is served at once, a turn of it, so that a lone
      // request waits for no pass over the others; what is left waits for its turn in the pass, with the others.
      if (wasServed && m_peer->HasBacklog() && ServeTurn()) m_state.hasMoreToServe = true;
      if (m_closing || !m_socket.is_open()) return;
      if (!IsFull()) return Read();
      // Served in turns, it reads on once it has room; meanwhile nothing else keeps it alive.
      m_paused = true;
      m_pausedSelf = shared_from_this();
    });
  }

  // Whether it holds enough that it should serve some of it before reading more.
  bool IsFull() const { return m_peer->HasBacklog() && m_peer->HeldBytes() >= Sockets::kReadAhead; }

  void Write() {
    if (m_unsent.empty()) return;
    m_sending.swap(m_unsent);
    asio::async_write(m_socket, asio::buffer(m_sending), [this, self = shared_from_this()](auto error, size_t) {
      m_sending.clear();
      Recount();
      if (error || (m_closing && m_unsent.empty())) return Abort();
      Write();
    });
  }

  void MarkClosing() {
    if (m_closing) return;
    m_closing = true;
    --m_state.openCount;
  }

  void Recount() {
    // What an aborted connection holds is as good as freed: it goes with the connection in a moment.
    const bool isGone = !m_socket.is_open();
    const size_t held = isGone ? 0 : (m_peer ? m_peer->HeldBytes() : 0) + m_unsent.size() + m_sending.size();
    m_state.heldBytes = m_state.heldBytes - m_counted + held;
    m_counted = held;
  }

  tcp::socket m_socket;
  Sockets::State& m_state;
  std::list<Connection*>::iterator m_entry;
  tcp::endpoint m_local;
  tcp::endpoint m_remote;
  std::array<char, 16384> m_received;
  std::string m_sending;
  std::string m_unsent;
  bool m_closing = false;
  double m_lastHeard;
  std::optional<double> m_lastSpoke;
  std::optional<double> m_partialSince;
  size_t m_counted = 0;
  bool m_paused = false;
  std::shared_ptr<Connection> m_pausedSelf;
  std::unique_ptr<Peer> m_peer;
};

struct Listener {
  void Accept(Sockets::State& state) {
    accepting = true;
    acceptor.async_accept([this, &state](auto error, tcp::socket socket) {
      accepting = false;
      if (error == asio::error::operation_aborted) return;
      if (error) {
        // Most likely no file descriptor is left. Trying again at once would spin; the open connections go on.
        retryAt = state.Now() + state.limits.acceptPauseSeconds;
        console::Warning(fmt::format("cannot accept a connection ({}); trying again in {} s", error.message(),
                                     state.limits.acceptPauseSeconds));
        return;
      }
      state.Admit(std::move(socket), makePeer);
      Accept(state);
    });
  }

  tcp::acceptor acceptor;
  Sockets::MakePeer makePeer;
  bool accepting = false;
  double retryAt = 0;
};

}  // namespace

void Sockets::State::Admit(tcp::socket socket, const MakePeer& makePeer) {
  if (openCount >= limits.maxConnections) {
    // The oldest connection of somebody unknown: a login finishes quickly, so that is the likeliest to be stuck. One
    // that has spoken just now is on its way through the login steps, and goes only when no silent one is left.
    const double now = Now();
    Connection* oldestSilent = nullptr;
    Connection* oldestTalking = nullptr;
    for (Connection* connection : connections) {
      if (!connection->IsOpen() || connection->IsKnown()) continue;
      Connection*& oldest = connection->IsTalking(now) ? oldestTalking : oldestSilent;
      if (!oldest) oldest = connection;
      if (oldestSilent) break;
    }
    Connection* evicted = oldestSilent ? oldestSilent : oldestTalking;
    if (!evicted) return;  // Everybody is in the game: the newcomer waits outside.
    evicted->Abort();
  }
  std::make_shared<Connection>(std::move(socket), *this)->Start(makePeer);
}

void Sockets::State::ShedHeldBytes() {
  while (heldBytes > limits.maxHeldBytes) {
    Connection* largest = nullptr;
    for (Connection* connection : connections) {
      if (connection->IsOpen() && (!largest || connection->Counted() > largest->Counted())) largest = connection;
    }
    if (!largest || largest->Counted() == 0) return;
    largest->Abort();
  }
}

Sockets::Sockets(const Clock& clock, const SocketLimits& limits) : m_state(std::make_unique<State>(clock, limits)) {}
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
  State& state = *m_state;
  for (Listener& listener : state.listeners) {
    if (!listener.accepting && state.Now() >= listener.retryAt) listener.Accept(state);
  }
  state.io.restart();
  if (patience.count() > 0 && !state.hasMoreToServe) state.io.run_one_for(patience);
  int handled = 0;
  while (handled < kMaxHandlersPerPoll && state.io.poll_one() > 0) ++handled;

  // One turn each, so that what one connection sends at once waits behind the others' turns and never the reverse.
  state.hasMoreToServe = false;
  for (Connection* connection : state.connections) {
    if (connection->ServeTurn()) state.hasMoreToServe = true;
  }

  const double now = state.Now();
  for (Connection* connection : state.connections) connection->Expire(now);
}

void Sockets::Post(std::function<void()> work) { asio::post(m_state->io, std::move(work)); }

}  // namespace emberwick::localserver
