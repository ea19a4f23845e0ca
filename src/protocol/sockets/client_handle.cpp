/*
 * Resolves and connects on the I/O thread of an Io, while a send blocks the thread that calls it.
 * An attempt ends in Completed, which sets m_isConnected, the flag that lets Send through, and
 * calls ConnectSucceed or ConnectFail. Dropping m_handle joins the I/O thread, so those two hooks
 * must not do it when they run there.
 */
#include "protocol/sockets/client_handle.h"

#include <google/protobuf/message_lite.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "engine/base/console.h"
#include "protocol/loopback/message_creater.h"
#include "protocol/sockets/socket_client_connection.h"

namespace emberwick::protocol {
namespace {

using asio::ip::tcp;

void WriteBigEndian(char* to, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // The shifts are 24, 16, 8 and 0: 300, or 0x12C, becomes the bytes 00 00 01 2C.
  for (int i = 0; i < 4; ++i) to[i] = static_cast<char>(bits >> (24 - 8 * i));
}

}  // namespace

// One connection and the thread that runs its completions; joined when the connection is forgotten.
struct ClientHandle::Io {
  ~Io() {
    asio::error_code ignored;
    socket.close(ignored);
    work.reset();
    // The work guard and pending operations keep run() from returning; stopping the context makes
    // sure that the join below ends.
    context.stop();
    if (thread.joinable()) thread.join();
  }

  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
  tcp::socket socket{context};
  tcp::resolver resolver{context};
  // Declared last: the thread starts at once and uses the context, which must exist by then.
  std::thread thread{[this] { context.run(); }};
};

ClientHandle::ClientHandle() : m_creater(MessageCreaterInstance::Instance().thread.Worker()) {}

// Joins the thread while the other members still exist. Those declared after m_handle would
// otherwise be destroyed before it, under a completion that may still be running.
ClientHandle::~ClientHandle() { m_handle.reset(); }

void ClientHandle::ConnectionServer(const std::string& IPString, int32_t port) {
  if (m_isConnected) DisConnect();
  // Also abandons an attempt that is still under way, for which m_isConnected is false.
  m_handle.reset();
  try {
    m_handle = std::make_unique<Io>();
    Io& io = *m_handle;
    // The completions hold the Io by reference, because reset() empties m_handle before the
    // destructor has joined them.
    io.resolver.async_resolve(IPString, std::to_string(port), [this, &io](asio::error_code error, auto found) {
      if (error) return Completed(error, io);
      asio::async_connect(io.socket, found,
                          [this, &io](asio::error_code error, const tcp::endpoint&) { Completed(error, io); });
    });
    console::Log("开始连接");
  } catch (const std::exception& failure) {
    m_isConnected = false;
    console::Error(failure.what());
  }
}

void ClientHandle::Connect(const std::error_code& result) {
  if (m_handle) Completed(result, *m_handle);
}

// On the connection's own thread, which a disconnect joins before the connection goes.
void ClientHandle::Completed(const std::error_code& result, Io& io) {
  if (result) {
    m_isConnected = false;
    return ConnectFail();
  }
  tcp::socket& socket = io.socket;
  const timeval second{.tv_sec = 1, .tv_usec = 0};
  ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
  asio::socket_base::receive_buffer_size size;
  asio::error_code ignored;
  socket.get_option(size, ignored);
  // If the query fails, the size stays 0 and the buffer still gets one byte. It is allocated
  // before m_isConnected is set.
  m_data.assign(static_cast<size_t>(std::max(size.value(), 1)), 0);
  m_isConnected = true;
  ConnectSucceed();
}

void ClientHandle::DisConnect() {
  console::Log("断开链接");
  // Joined before the flag is cleared, or a connect completing meanwhile could set it again.
  m_handle.reset();
  m_isConnected = false;
}

void ClientHandle::Send(const Message& data, int32_t codeID) {
  if (!m_isConnected) return;
  try {
    const std::string body = data.SerializeAsString();
    if (body.size() > kSendBufferSize - kHeaderSize) return;
    // The length counts the opcode but not itself: a body of 10 bytes announces 14 and sends 18.
    WriteBigEndian(m_sendData.data(), static_cast<int32_t>(body.size() + 4));
    WriteBigEndian(m_sendData.data() + 4, codeID);
    std::copy(body.begin(), body.end(), m_sendData.begin() + kHeaderSize);
    SendClientData(m_sendData.data(), body.size() + kHeaderSize);
  } catch (const std::exception&) {
  }
}

// Throws when the write fails, which Send swallows. A direct caller has to catch that, and needs
// an existing m_handle.
void ClientHandle::SendClientData(const char* data, size_t length) {
  // Written with MSG_NOSIGNAL: a peer that has gone away fails the write.
  asio::write(m_handle->socket, asio::buffer(data, length));
}

void ClientHandle::ReceiveClientData(const std::error_code& result, size_t length) {
  if (result) return console::Error(result.message());
  if (length == 0) return console::Error("接收到字符串长度为 0 ");
  try {
    // A full parser throws, and this chunk is then logged and dropped.
    m_creater.AddMessage(std::string_view(m_data.data(), std::min(length, m_data.size())));
  } catch (const std::exception& failure) {
    console::Error(failure.what());
  }
}

}  // namespace emberwick::protocol
