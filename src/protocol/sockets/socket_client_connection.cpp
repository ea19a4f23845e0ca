/*
 * Work drives the connection: while m_isConnect is set, a step reads what has arrived, sends what
 * waits in m_sendData and lets the parser cut frames; otherwise it takes up the request that
 * ConnectServer recorded. Send only appends a frame for the next step, while ImmediatelySend and
 * SendNow write on the caller's thread. m_mutex guards the waiting bytes and the request,
 * m_socketMutex the socket. Code that needs both must not ask for m_mutex while it holds only
 * m_socketMutex.
 */
#include "protocol/sockets/socket_client_connection.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <stdexcept>

#include "engine/base/console.h"
#include "protocol/loopback/legacy_frame.h"

namespace emberwick::protocol {
namespace {

using asio::ip::tcp;

// Logs go to the console: KLog belongs to the main thread, and this class runs on its worker.
void Log(std::string_view text) { console::Log(text); }
void Error(std::string_view text) { console::Error(text); }

void SetTimeouts(tcp::socket& socket) {
  const timeval second{.tv_sec = 1, .tv_usec = 0};
  ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
  ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &second, sizeof second);
}

}  // namespace

struct SocketClientConnection::Socket {
  // Not run by anything here, as the socket is used synchronously. It is declared first because
  // the socket needs it until its own destruction.
  asio::io_context context;
  tcp::socket socket{context};
  bool broken = false;  // A send or receive failed: the peer is gone.
};

SocketClientConnection::SocketClientConnection(BuilderTable builders)
    : m_creater(std::make_unique<MessageCreater>(std::move(builders))) {}

// A virtual call in a destructor stays within this class, so a subclass's override of UnInit does
// not run here.
SocketClientConnection::~SocketClientConnection() { UnInit(); }

void SocketClientConnection::Init() {
  try {
    m_creater->Init();
  } catch (const std::exception& failure) {
    Error(std::string("socket Create catch Exception ,") + failure.what());
  }
}

void SocketClientConnection::ConnectServer(const std::string& ip, int32_t port) {
  const std::scoped_lock lock(m_mutex);
  m_ip = ip;
  m_port = port;
  // Lets Work see the request. While a connection is up it just waits, since Work looks at it only
  // once m_isConnect is false.
  m_isInit = false;
}

void SocketClientConnection::Work() {
  if (m_isConnect) {
    try {
      // Receiving comes before the parser's step, so frames completed by these bytes are queued in
      // the same pass.
      receiveData();
      SendData();
      m_creater->Work();
    } catch (const std::exception& failure) {
      Error(failure.what());
    }
    return;
  }
  std::string ip;
  int32_t port = 0;
  {
    const std::scoped_lock lock(m_mutex);
    if (m_isInit || m_ip.empty() || m_port == 0) return;
    // Moved out under the lock, so a request is tried once, and the slow lookup and connect do not
    // hold up threads that want m_mutex.
    ip = std::exchange(m_ip, "");
    port = std::exchange(m_port, 0);
  }
  if (!Connect(ip, port)) Stop();
}

// Throws when the resolver fails, which Connect catches. An override may do the same.
std::vector<std::string> SocketClientConnection::LookUp(const std::string& host) {
  asio::io_context context;
  tcp::resolver resolver(context);
  std::vector<std::string> found;
  for (const auto& entry : resolver.resolve(tcp::v4(), host, ""))
    found.push_back(entry.endpoint().address().to_string());
  return found;
}

bool SocketClientConnection::Connect(const std::string& ip, int32_t port) {
  std::string address = ip;
  asio::error_code notNumeric;
  asio::ip::make_address_v4(ip, notNumeric);
  if (notNumeric) {
    Log("Use GetHostEntry Parse, Target:" + ip);
    try {
      const std::vector<std::string> found = LookUp(ip);
      // When the lookup yields nothing, the address is still the host name; parsing it below
      // fails, and ConnectFail reports that like a refused connect.
      if (!found.empty()) address = found.back();
    } catch (const std::exception& failure) {
      Error(std::string("Socket Connect Error:") + failure.what());
    }
  }

  // Kept aside until it is connected: no lock is held during the wait, and a failed attempt leaves
  // m_socket as it was.
  auto made = std::make_unique<Socket>();
  asio::error_code error;
  const asio::ip::address_v4 target = asio::ip::make_address_v4(address, error);
  if (!error) made->socket.connect(tcp::endpoint(target, static_cast<uint16_t>(port)), error);
  if (error) {
    ConnectFail();
    return false;
  }
  SetTimeouts(made->socket);
  {
    const std::scoped_lock lock(m_socketMutex);
    m_socket = std::move(made);
  }
  Rearm();
  // Set once the socket is in place and before ConnectSucceed, so that the hook can already send.
  m_isConnect = m_isInit = m_isWorking = true;
  // A fresh parser: nothing of an earlier connection is left in it.
  m_creater->Init();
  try {
    ConnectSucceed();
  } catch (const std::exception& failure) {
    Error(std::string("Socket Connect Error:") + failure.what());
    return false;
  }
  return true;
}

// Says nothing about a peer that left unnoticed: `broken` is set only after a send or receive has
// failed.
bool SocketClientConnection::SocketConnected() const {
  const std::scoped_lock lock(m_socketMutex);
  return m_socket && m_socket->socket.is_open() && !m_socket->broken;
}

bool SocketClientConnection::IsConnected() const { return m_isConnect && SocketConnected(); }

bool SocketClientConnection::AppendFrame(const Message& data, Opcode codeID) {
  const std::string frame = EncodeLegacyFrame(codeID, data, kBufferSize);
  // All or nothing: with 20,000 bytes waiting, a frame of 480 still fits, while one of 481 throws
  // before anything is copied. The caller must hold m_mutex.
  if (m_sendLength + frame.size() > kBufferSize) {
    throw std::length_error("the frame of message " + std::to_string(codeID) + " does not fit in the send buffer");
  }
  std::copy(frame.begin(), frame.end(), m_sendData.begin() + static_cast<ptrdiff_t>(m_sendLength));
  m_sendLength += frame.size();
  return true;
}

void SocketClientConnection::Send(const Message& data, Opcode codeID) {
  if (IsConnected()) {
    const std::scoped_lock lock(m_mutex);
    AppendFrame(data, codeID);
    return;
  }
  Error("Connected is false");
  // The connection was up and has since broken. Clearing m_isConnect makes later sends only log,
  // and lets Work serve the next request.
  if (m_isConnect) {
    m_isWorking = m_isConnect = false;
    SocketSuspend();
  }
}

void SocketClientConnection::SendData() {
  // Held through the whole send: a frame appended between the write and the reset of m_sendLength
  // would be lost.
  const std::scoped_lock lock(m_mutex);
  if (m_sendLength > 0) SendData(m_sendData.data(), m_sendLength);
}

bool SocketClientConnection::SendData(const char* data, size_t length) {
  // The mutexes have to be recursive: SendData() already holds m_mutex, and SocketConnected locks
  // m_socketMutex again. SocketSuspend is called below under both, so an override must not wait
  // for a thread that wants either.
  const std::scoped_lock lock(m_mutex, m_socketMutex);
  if (!SocketConnected()) {
    // The exchange lets only the first of repeated calls on a dead socket report the suspension.
    if (m_isWorking.exchange(false)) SocketSuspend();
    return false;
  }
  asio::error_code error;
  // One call may take only part of the bytes: if 3000 of 5000 go out, the next round starts at
  // 3000.
  for (size_t sent = 0; sent < length && !error;) {
    // asio sends with MSG_NOSIGNAL: a peer that has gone away is an error here, not a signal.
    const size_t now = m_socket->socket.send(asio::buffer(data + sent, length - sent), 0, error);
    if (now == 0 && !error) Error("send data length is 0");
    sent += now;
  }
  if (error) {
    m_socket->broken = true;
    m_isWorking = m_isConnect = false;
    if (error != asio::error::would_block)
      Error("socket Send data catch Exception, code is " + std::to_string(error.value()));
    Error("socket Send data catch Exception, code is " + error.message());
    SocketSuspend();
    return false;
  }
  // Cleared for outside buffers too, which is why ImmediatelySend flushes the waiting bytes first.
  // After a failure the count stays.
  m_sendLength = 0;
  return true;
}

void SocketClientConnection::ImmediatelySend(const Message& data, Opcode codeID) {
  const std::scoped_lock lock(m_mutex);
  if (!m_socket) return;
  SendData();
  // Matters when the flush failed: the bytes still waiting are dropped, and the new frame starts
  // at the front of the buffer.
  m_sendLength = 0;
  AppendFrame(data, codeID);
  SendData();
}

void SocketClientConnection::ImmediatelySend(const char* data, size_t length) {
  const std::scoped_lock lock(m_mutex);
  if (!m_socket) return;
  SendData();
  m_sendLength = 0;
  SendData(data, length);
}

bool SocketClientConnection::SendNow(const char* data, size_t length) {
  // Keeps these bytes from landing in the middle of a SendData under way. Waiting bytes are not
  // flushed first, and a failure does not mark the socket as broken.
  const std::scoped_lock lock(m_socketMutex);
  if (!m_socket) return false;
  asio::error_code error;
  asio::write(m_socket->socket, asio::buffer(data, length), error);
  return !error;
}

bool SocketClientConnection::TextConnection() {
  const char zero = 0;
  // The zero byte is ordinary stream data, so the peer receives it.
  return SendNow(&zero, 1);
}

bool SocketClientConnection::receiveData() {
  const std::scoped_lock lock(m_socketMutex);
  // The length_error clause has to come first: it is a std::exception as well, and the general
  // clause would mark the socket as broken just because the parser is full.
  try {
    asio::error_code error;
    const size_t available = SocketConnected() ? m_socket->socket.available(error) : 0;
    if (available > 0 && !error) {
      size_t taken = 0;
      while (taken < available) {
        // Bounded by the first look, so a peer that keeps sending cannot hold the loop. 50,000
        // bytes are read as 20,480, 20,480 and 9,040 when the socket hands over all that is asked
        // for. At least one byte is requested, since a read of none returns 0 at once.
        const size_t want = std::min({m_socket->socket.available(), kBufferSize, available - taken});
        const size_t got = m_socket->socket.receive(asio::buffer(m_result.data(), std::max<size_t>(want, 1)));
        if (got == 0) {
          Error("receive Data length is 0");
          return false;
        }
        m_creater->AddMessage(std::string_view(m_result.data(), got));
        taken += got;
      }
      if (taken > available) Error("receive Data length more than length");
      return true;
    }
    // Bytes that the first look missed, or that wait on a socket no longer counted as connected, stay for a later
    // pass. A peer that closed the connection leaves it readable with nothing to read: the next send finds out.
    if (m_socket && m_socket->socket.is_open() && m_socket->socket.available(error) > 0 && !error) Error("error");
    return true;
  } catch (const std::length_error& failure) {
    // The parser is full: the chunk is dropped, and what it holds stays for its next pass, as does the connection.
    Error(std::string("socket receive data catch Exception : ") + failure.what());
    return false;
  } catch (const std::exception& failure) {
    Error(std::string("socket receive data catch Exception : ") + failure.what());
    if (m_socket) m_socket->broken = true;
    return false;
  }
}

void SocketClientConnection::ReceiveAsyaData(std::string_view result) { m_creater->AddMessage(result); }

void SocketClientConnection::UnInit() {
  {
    // Waits for a read or send under way. Its scope ends before m_mutex is taken below, as holding
    // both in this order could deadlock with SendData.
    const std::scoped_lock lock(m_socketMutex);
    if (m_socket && m_socket->socket.is_open() && m_isConnect) {
      asio::error_code ignored;
      m_socket->socket.shutdown(tcp::socket::shutdown_both, ignored);
      m_socket->socket.close(ignored);
    }
    // A second call finds no socket and changes nothing more, so the destructor may follow an
    // earlier UnInit.
    m_socket.reset();
  }
  m_isConnect = false;
  const std::scoped_lock lock(m_mutex);
  m_sendLength = 0;
}

std::string SocketClientConnection::Waiting() {
  const std::scoped_lock lock(m_mutex);
  // A copy made under the lock, unaffected by later sends.
  return {m_sendData.data(), m_sendLength};
}

}  // namespace emberwick::protocol
