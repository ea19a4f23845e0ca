// A web-socket client that carries legacy frames as binary messages. It blocks on a thread of its own, which the
// client joins when it closes or goes away. Nothing in the game starts one.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "protocol/message.h"

namespace emberwick::protocol {

// What the server answers a handshake's key with: the key and the protocol's own suffix, hashed and in base 64.
std::string WebSocketAcceptKey(std::string_view key);

// The web socket of a ws:// address: a handshake, then whole messages each way; a client masks what it sends.
class WebSocket {
 public:
  // Throws std::invalid_argument for an address that is not ws://host[:port][/path].
  explicit WebSocket(std::string address);
  ~WebSocket();

  // Each called on the socket's own thread.
  std::function<void()> OnOpen;
  std::function<void(std::string_view reason)> OnClose;
  std::function<void(std::string_view data, bool isBinary)> OnMessage;
  std::function<void(std::string_view error)> OnError;

  // Connects and reads on the socket's thread.
  void ConnectAsync();
  bool IsOpen() const;
  void Send(std::string_view data, bool isBinary);
  // Closes, and joins the thread.
  void Close();

 private:
  struct Connection;

  void Run();
  void Write(uint8_t op, std::string_view data);

  std::string m_host;
  std::string m_port;
  std::string m_path;
  std::unique_ptr<Connection> m_connection;
  std::thread m_thread;
};

class KWebSocketClient {
 public:
  static constexpr size_t kSendBufferSize = 4096;

  // Makes the socket of the address and hears its events. It stays closed until Connect.
  void Create(const std::string& address);
  void Connect();
  bool IsOpen() const { return socket && socket->IsOpen(); }
  // Text, when the socket is open.
  void SendMessage(std::string_view message);
  // The message's legacy frame, as one binary message when the socket is open.
  void Send(Opcode codeID, const Message& data);
  // Writes the frame to the send buffer. Throws std::length_error for a body longer than 4092 bytes.
  void SendCache(Opcode codeID, const Message& data);

  // Called with each binary message, on the socket's thread.
  std::function<void(std::string_view)> OnBinary;

 private:
  void OnSocketOpen();
  void OnSocketClose(std::string_view reason);
  void OnSocketMessage(std::string_view data, bool isBinary);
  void OnSocketError(std::string_view error);

  std::unique_ptr<WebSocket> socket;
  std::array<char, kSendBufferSize> m_sendData{};
  size_t m_sendLength = 0;
};

}  // namespace emberwick::protocol
