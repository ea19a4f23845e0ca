// Cuts legacy frames out of received bytes, reads their messages and queues them on the MessageProcesser.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/threading/thread_worker.h"
#include "protocol/loopback/message_builder.h"

namespace emberwick::protocol {

class MessageProcesser;

class MessageCreater : public framework::IThreadWorkerBase {
 public:
  static constexpr size_t TYPESIZE = 2;
  static constexpr size_t kMaxFrameLength = 40'962;
  static constexpr size_t kDefaultCapacity = 409'600;

  // Frames of any other class are reported as undefined. The game itself reads none: no server sends it legacy frames.
  explicit MessageCreater(BuilderTable builders = {});

  void Init() override;
  void UnInit() override {}
  // Parses every whole frame that is buffered, and keeps an incomplete one for later.
  void Work() override { AfterProcess(Process()); }

  // Bytes that would overflow the buffer are refused whole with std::length_error; what it holds stays.
  void AddMessage(std::string_view bytes);
  // Returns the number of bytes consumed.
  size_t Process();
  void AfterProcess(size_t processLength) { m_messageArr.erase(0, processLength); }

  // A body that does not decode drops everything that is buffered.
  void ParseMessage(Opcode msgType, std::string_view body);

  std::string_view GetData() const { return m_messageArr; }
  // Only ever grows the buffer, and empties it when it does.
  void ResetArrLength(size_t length);

 private:
  BuilderTable m_builders;
  MessageProcesser& m_processer;
  std::string m_messageArr;
  size_t m_capacity = kDefaultCapacity;
};

}  // namespace emberwick::protocol
