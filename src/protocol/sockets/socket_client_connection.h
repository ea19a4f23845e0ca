// A TCP client of the legacy message set on a worker thread of its own. Its socket blocks, with time-outs of a second,
// and is read only for what has arrived. Nothing in the game starts one: the game talks to its servers through the
// non-blocking connections of the client framework.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/core/threading/thread_worker.h"
#include "protocol/loopback/message_builder.h"
#include "protocol/loopback/message_creater.h"

namespace emberwick::protocol {

class SocketClientConnection : public framework::IThreadWorkerBase {
 public:
  static constexpr size_t kBufferSize = 20'480;

  // The parser reads the classes of `builders`, and reports every other as undefined.
  explicit SocketClientConnection(BuilderTable builders = {});
  ~SocketClientConnection() override;

  void Init() override;
  // One step of the worker's loop: trade bytes while connected, else serve a recorded connection request. A failed
  // connect ends the loop.
  void Work() override;
  // Closes the connection. Also the worker's Stop, from another thread.
  void UnInit() override;

  // Recorded here; the worker connects on its next step.
  void ConnectServer(const std::string& ip, int32_t port);
  // Connects now; false when it cannot. A host name is looked up, and the last IPv4 address of the answer is used.
  bool Connect(const std::string& ip, int32_t port);

  // Adds the message's frame to what waits for the next step. Throws std::length_error, and keeps what waits, when
  // the frame does not fit.
  void Send(const Message& data, Opcode codeID);
  // Sends all that waits.
  void SendData();
  bool SendData(const char* data, size_t length);
  // What waits, and then the message or the bytes, at once on the caller's thread.
  void ImmediatelySend(const Message& data, Opcode codeID);
  void ImmediatelySend(const char* data, size_t length);
  // One raw send; false on any failure.
  bool SendNow(const char* data, size_t length);
  // Probes the connection with one zero byte.
  bool TextConnection();
  bool IsConnected() const;

  bool receiveData();
  void ReceiveAsya() {}
  // Takes the bytes of a read that completed elsewhere.
  void ReceiveAsyaData(std::string_view result);

  // The bytes that wait to be sent.
  std::string Waiting();

 protected:
  virtual void ConnectFail() {}
  virtual void ConnectSucceed() {}
  virtual void SocketSuspend() {}
  virtual std::string GetConnectType() { return ""; }
  // The IPv4 addresses of a host name, in the order of the answer.
  virtual std::vector<std::string> LookUp(const std::string& host);

 private:
  struct Socket;

  bool AppendFrame(const Message& data, Opcode codeID);
  // The socket's own view: open, and not shut down by a failure.
  bool SocketConnected() const;

  std::unique_ptr<Socket> m_socket;
  std::array<char, kBufferSize> m_result{};
  std::array<char, kBufferSize> m_sendData{};
  size_t m_sendLength = 0;
  std::unique_ptr<MessageCreater> m_creater;
  std::atomic<bool> m_isConnect = false;
  std::string m_ip;
  int32_t m_port = 0;
  std::atomic<bool> m_isInit = false;
  std::atomic<bool> m_isWorking = false;
  // The waiting bytes, and the request. The socket has a lock of its own, taken after this one, so that a close
  // waits for the read or send under way.
  std::recursive_mutex m_mutex;
  mutable std::recursive_mutex m_socketMutex;
};

using SocketClientThread = framework::ThreadBase<SocketClientConnection>;
using MessageCreaterThread = framework::ThreadBase<MessageCreater>;

// The process's one socket client and one lone parser, each with its thread.
class SocketClientInstance : public framework::Singleton<SocketClientInstance> {
 public:
  SocketClientThread thread;
};

class MessageCreaterInstance : public framework::Singleton<MessageCreaterInstance> {
 public:
  MessageCreaterThread thread;
};

}  // namespace emberwick::protocol
