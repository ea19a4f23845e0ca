// A TCP client that connects asynchronously and sends frames with 32-bit big-endian length and opcode. Its
// completions run on an I/O thread of its own. Nothing in the game starts one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "protocol/message.h"

namespace emberwick::protocol {

class MessageCreater;

class ClientHandle {
 public:
  static constexpr size_t kSendBufferSize = 4096;
  static constexpr size_t kHeaderSize = 8;

  // Feeds the lone parser of MessageCreaterInstance.
  ClientHandle();
  virtual ~ClientHandle();

  // Disconnects first when connected, then starts connecting.
  void ConnectionServer(const std::string& IPString, int32_t port);
  void DisConnect();
  // Does nothing while not connected. A failure, a body longer than 4088 bytes among them, is dropped silently.
  void Send(const Message& data, int32_t codeID);
  void SendClientData(const char* data, size_t length);
  bool IsConnected() const { return m_isConnected; }

  bool Connection() const { return m_IsConnection; }
  void Connection(bool value) { m_IsConnection = value; }

 protected:
  virtual void ConnectFail() {}
  virtual void ConnectSucceed() {}

  // The completions of a connect and of a read. Nothing starts a read.
  void Connect(const std::error_code& result);
  void ReceiveClientData(const std::error_code& result, size_t length);

 private:
  struct Io;

  void Completed(const std::error_code& result, Io& io);

  std::unique_ptr<Io> m_handle;
  std::vector<char> m_data;
  MessageCreater& m_creater;
  std::atomic<bool> m_isConnected = false;
  int32_t m_port = 0;
  std::vector<char> m_sendData = std::vector<char>(kSendBufferSize);
  bool m_IsConnection = false;
};

}  // namespace emberwick::protocol
