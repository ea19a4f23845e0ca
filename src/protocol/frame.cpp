#include "protocol/frame.h"

#include <google/protobuf/message_lite.h>

#include <stdexcept>

#include "protocol/little_endian.h"

namespace emberwick::protocol {
namespace {

using Length = uint32_t;
constexpr size_t kHeaderSize = sizeof(Length) + sizeof(Opcode);

// Makes `frame` a header with room for a body of `bodySize` bytes after it.
void FrameWithRoom(std::string& frame, Opcode opcode, size_t bodySize) {
  const size_t length = sizeof(Opcode) + bodySize;
  if (length > kMaxFrameLength) throw std::length_error("message " + std::to_string(opcode) + " is too long to send");
  frame.resize(kHeaderSize + bodySize);
  WriteLittleEndian(frame.data(), static_cast<Length>(length));
  WriteLittleEndian(frame.data() + sizeof(Length), opcode);
}

}  // namespace

std::string EncodeFrame(Opcode opcode, std::string_view body) {
  std::string frame;
  FrameWithRoom(frame, opcode, body.size());
  body.copy(frame.data() + kHeaderSize, body.size());
  return frame;
}

std::string EncodeFrame(const Message& message) {
  std::string frame;
  EncodeFrameInto(frame, TypeOf(message), message);
  return frame;
}

// The body is written in place, where a string of its own would be made and then copied.
void EncodeFrameInto(std::string& frame, const MessageType& type, const Message& message) {
  FrameWithRoom(frame, type.opcode, message.ByteSizeLong());
  message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(frame.data() + kHeaderSize));
}

void FrameReader::Append(std::string_view bytes) {
  if (m_broken) return;
  // One long frame must not leave its room behind for the life of the connection.
  constexpr size_t kRoomKept = 64 << 10;
  m_buffer.erase(0, m_consumed);
  m_consumed = 0;
  if (m_buffer.empty() && m_buffer.capacity() > kRoomKept) std::string().swap(m_buffer);
  m_buffer += bytes;
}

bool FrameReader::HasFrame() const {
  std::string_view unread = std::string_view(m_buffer).substr(m_consumed);
  if (m_broken || unread.size() < sizeof(Length)) return m_broken;
  const size_t length = ReadLittleEndian<Length>(unread);
  return length < sizeof(Opcode) || length > kMaxFrameLength || unread.size() - sizeof(Length) >= length;
}

std::optional<Frame> FrameReader::Next() {
  std::string_view unread = std::string_view(m_buffer).substr(m_consumed);
  if (m_broken || unread.size() < sizeof(Length)) return std::nullopt;

  const size_t length = ReadLittleEndian<Length>(unread);
  m_broken = length < sizeof(Opcode) || length > kMaxFrameLength;
  unread.remove_prefix(sizeof(Length));
  if (m_broken || unread.size() < length) return std::nullopt;

  m_consumed += sizeof(Length) + length;
  return Frame{ReadLittleEndian<Opcode>(unread), std::string(unread.substr(sizeof(Opcode), length - sizeof(Opcode)))};
}

}  // namespace emberwick::protocol
