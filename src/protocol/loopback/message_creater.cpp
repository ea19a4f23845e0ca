/*
 * Received bytes pile up in m_messageArr until Process finds whole frames at its front; a frame's
 * opcode picks the builder, and the decoded message goes to the MessageProcesser's queue. Process
 * only reports how much it consumed: AfterProcess must then erase that many bytes, as Work does,
 * or the same frames are parsed again.
 */
#include "protocol/loopback/message_creater.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/console.h"
#include "protocol/little_endian.h"
#include "protocol/loopback/legacy_frame.h"
#include "protocol/loopback/message_processer.h"

namespace emberwick::protocol {

// Errors go straight to the console: KLog and the singletons are not for the worker thread that may run this class.
MessageCreater::MessageCreater(BuilderTable builders)
    : m_builders(std::move(builders)), m_processer(MessageProcesser::Instance()) {}

void MessageCreater::Init() { m_messageArr.clear(); }

void MessageCreater::AddMessage(std::string_view bytes) {
  if (m_messageArr.size() + bytes.size() > m_capacity) {
    throw std::length_error(fmt::format("the legacy receive buffer holds {} of its {} bytes and cannot take {} more",
                                        m_messageArr.size(), m_capacity, bytes.size()));
  }
  m_messageArr += bytes;
}

size_t MessageCreater::Process() {
  size_t offset = 0;
  while (offset + TYPESIZE <= m_messageArr.size()) {
    const size_t length = ReadLittleEndian<uint16_t>(m_messageArr, offset);
    if (length < kLegacyHeaderSize || length > kMaxFrameLength) {
      console::Error(fmt::format("A legacy frame cannot be {} bytes long; the receive buffer was dropped", length));
      return m_messageArr.size();
    }
    // With 150 bytes buffered, a frame of 100 and then one announcing 80, the second would end at
    // 180: the loop stops, returns 100 and leaves 50 bytes waiting for the rest.
    if (offset + length > m_messageArr.size()) break;

    const std::string_view frame = std::string_view(m_messageArr).substr(offset, length);
    // Advanced before parsing, so a frame without a builder is skipped and the next one still gets
    // its turn.
    offset += length;
    ParseMessage(ReadLittleEndian<Opcode>(frame, TYPESIZE), frame.substr(kLegacyHeaderSize));
  }
  return offset;
}

void MessageCreater::ParseMessage(Opcode msgType, std::string_view body) {
  const auto builder = m_builders.find(msgType);
  if (builder == m_builders.end()) {
    return console::Error(fmt::format("获得了客户端未定义的数据 ， MsgType 是 {0}", msgType));
  }

  ProcesserBase processer = builder->second->Create();
  // Clearing also ends the loop in Process, which reads the size anew each round. The erase that
  // follows asks for more than is left, and std::string cuts it to the size.
  if (!processer.Create(body)) return m_messageArr.clear();
  m_processer.AddMessage(std::move(processer));
}

void MessageCreater::ResetArrLength(size_t length) {
  if (length <= m_capacity) return;
  m_capacity = length;
  m_messageArr.clear();
}

}  // namespace emberwick::protocol
