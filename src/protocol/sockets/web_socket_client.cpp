#include "protocol/sockets/web_socket_client.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <regex>
#include <stdexcept>

#include "engine/base/console.h"
#include "protocol/loopback/legacy_frame.h"

namespace emberwick::protocol {
namespace {

using asio::ip::tcp;

constexpr std::string_view kAcceptSuffix = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
// A message larger than this from the server ends the connection.
constexpr uint64_t kMostReceived = 1 << 20;

enum Op : uint8_t { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

std::string Base64(const unsigned char* bytes, size_t length) {
  std::string text(4 * ((length + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(length));
  text.resize(static_cast<size_t>(written));
  return text;
}

}  // namespace

std::string WebSocketAcceptKey(std::string_view key) {
  const std::string joined = std::string(key) + std::string(kAcceptSuffix);
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest);
  return Base64(digest, sizeof digest);
}

struct WebSocket::Connection {
  asio::io_context context;
  tcp::socket socket{context};
  std::mutex writing;
  std::atomic<bool> open = false;
  std::atomic<bool> closing = false;
};

WebSocket::WebSocket(std::string address) {
  static const std::regex form(R"(ws://([^/:]+)(?::(\d+))?(/.*)?)");
  std::smatch parts;
  if (!std::regex_match(address, parts, form)) throw std::invalid_argument("not a web-socket address: " + address);
  m_host = parts[1];
  m_port = parts[2].matched ? parts[2].str() : "80";
  m_path = parts[3].matched ? parts[3].str() : "/";
}

WebSocket::~WebSocket() { Close(); }

void WebSocket::ConnectAsync() {
  Close();
  m_connection = std::make_unique<Connection>();
  m_thread = std::thread([this] { Run(); });
}

bool WebSocket::IsOpen() const { return m_connection && m_connection->open; }

void WebSocket::Close() {
  if (m_connection) {
    m_connection->closing = true;
    asio::error_code ignored;
    m_connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
  }
  if (m_thread.joinable()) m_thread.join();
  m_connection.reset();
}

void WebSocket::Send(std::string_view data, bool isBinary) {
  if (IsOpen()) Write(isBinary ? kBinary : kText, data);
}

// One whole frame, masked as a client's must be.
void WebSocket::Write(uint8_t op, std::string_view data) {
  std::string frame(1, static_cast<char>(0x80 | op));
  if (data.size() < 126) {
    frame += static_cast<char>(0x80 | data.size());
  } else if (data.size() <= 0xFFFF) {
    frame += static_cast<char>(0x80 | 126);
    for (int shift : {8, 0}) frame += static_cast<char>(data.size() >> shift);
  } else {
    frame += static_cast<char>(0x80 | 127);
    for (int shift = 56; shift >= 0; shift -= 8)
      frame += static_cast<char>(static_cast<uint64_t>(data.size()) >> shift);
  }
  unsigned char mask[4];
  RAND_bytes(mask, sizeof mask);
  frame.append(reinterpret_cast<const char*>(mask), sizeof mask);
  for (size_t i = 0; i < data.size(); ++i) frame += static_cast<char>(data[i] ^ mask[i % 4]);

  const std::scoped_lock lock(m_connection->writing);
  asio::error_code error;
  asio::write(m_connection->socket, asio::buffer(frame), error);
  if (error && OnError) OnError(error.message());
}

void WebSocket::Run() {
  Connection& connection = *m_connection;
  std::string closeReason = "connection lost";
  try {
    tcp::resolver resolver(connection.context);
    asio::connect(connection.socket, resolver.resolve(m_host, m_port));

    unsigned char nonce[16];
    RAND_bytes(nonce, sizeof nonce);
    const std::string key = Base64(nonce, sizeof nonce);
    const std::string request = "GET " + m_path + " HTTP/1.1\r\nHost: " + m_host + ":" + m_port +
                                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
                                "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    asio::write(connection.socket, asio::buffer(request));

    asio::streambuf received;
    const size_t headerLength = asio::read_until(connection.socket, received, "\r\n\r\n");
    const std::string header(asio::buffers_begin(received.data()),
                             asio::buffers_begin(received.data()) + static_cast<ptrdiff_t>(headerLength));
    received.consume(headerLength);
    const std::regex accept("Sec-WebSocket-Accept:\\s*(\\S+)", std::regex::icase);
    std::smatch found;
    if (!header.starts_with("HTTP/1.1 101") || !std::regex_search(header, found, accept) ||
        found[1] != WebSocketAcceptKey(key)) {
      throw std::runtime_error("the server refused the web-socket handshake");
    }
    connection.open = true;
    if (OnOpen) OnOpen();

    const auto take = [&](size_t count) {
      if (received.size() < count)
        asio::read(connection.socket, received, asio::transfer_exactly(count - received.size()));
      std::string bytes(asio::buffers_begin(received.data()),
                        asio::buffers_begin(received.data()) + static_cast<ptrdiff_t>(count));
      received.consume(count);
      return bytes;
    };
    std::string message;
    bool isBinary = false;
    for (;;) {
      const std::string head = take(2);
      const auto op = static_cast<uint8_t>(head[0] & 0x0F);
      const bool isFinal = (head[0] & 0x80) != 0;
      uint64_t length = static_cast<uint8_t>(head[1]) & 0x7F;
      if (length >= 126) {
        const std::string extended = take(length == 126 ? 2 : 8);
        length = 0;
        for (const char byte : extended) length = (length << 8) | static_cast<uint8_t>(byte);
      }
      if (length > kMostReceived) throw std::runtime_error("a web-socket message too long to take");
      std::string mask = (head[1] & 0x80) ? take(4) : std::string();
      std::string payload = take(static_cast<size_t>(length));
      for (size_t i = 0; !mask.empty() && i < payload.size(); ++i) payload[i] ^= mask[i % 4];

      if (op == kClose) {
        closeReason = payload.size() > 2 ? payload.substr(2) : "";
        Write(kClose, payload.substr(0, std::min<size_t>(payload.size(), 2)));
        break;
      }
      if (op == kPing) {
        Write(kPong, payload);
        continue;
      }
      if (op == kText || op == kBinary) {
        message.clear();
        isBinary = op == kBinary;
      }
      if (op == kPong) continue;
      message += payload;
      if (message.size() > kMostReceived) throw std::runtime_error("a web-socket message too long to take");
      if (isFinal && OnMessage) OnMessage(message, isBinary);
    }
  } catch (const std::exception& failure) {
    if (!connection.closing && OnError) OnError(failure.what());
  }
  connection.open = false;
  asio::error_code ignored;
  connection.socket.close(ignored);
  if (OnClose) OnClose(closeReason);
}

void KWebSocketClient::Create(const std::string& address) {
  socket = std::make_unique<WebSocket>(address);
  socket->OnOpen = [this] { OnSocketOpen(); };
  socket->OnClose = [this](std::string_view reason) { OnSocketClose(reason); };
  socket->OnMessage = [this](std::string_view data, bool isBinary) { OnSocketMessage(data, isBinary); };
  socket->OnError = [this](std::string_view error) { OnSocketError(error); };
}

void KWebSocketClient::Connect() {
  if (socket) socket->ConnectAsync();
}

void KWebSocketClient::SendMessage(std::string_view message) {
  if (socket && socket->IsOpen()) socket->Send(message, false);
}

void KWebSocketClient::SendCache(Opcode codeID, const Message& data) {
  const std::string frame = EncodeLegacyFrame(codeID, data, kSendBufferSize);
  std::copy(frame.begin(), frame.end(), m_sendData.begin());
  m_sendLength = frame.size();
}

void KWebSocketClient::Send(Opcode codeID, const Message& data) {
  SendCache(codeID, data);
  if (socket && socket->IsOpen()) socket->Send(std::string_view(m_sendData.data(), m_sendLength), true);
}

void KWebSocketClient::OnSocketOpen() { console::Error("OnSocketOpen"); }

void KWebSocketClient::OnSocketClose(std::string_view reason) {
  console::Error("OnSocketClose:" + std::string(reason));
}

void KWebSocketClient::OnSocketMessage(std::string_view data, bool isBinary) {
  if (isBinary && OnBinary) OnBinary(data);
}

void KWebSocketClient::OnSocketError(std::string_view error) { console::Error("OnSocketError:" + std::string(error)); }

}  // namespace emberwick::protocol
