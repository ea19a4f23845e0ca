// The frame that carries live messages over TCP: a 32-bit length of what follows, a 16-bit opcode, then the body.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/message.h"

namespace emberwick::protocol {

// The largest value of the length field.
inline constexpr size_t kMaxFrameLength = 1 << 20;

struct Frame {
  Opcode opcode = 0;
  std::string body;
};

// Both throw std::length_error for a body that does not fit a frame.
std::string EncodeFrame(Opcode opcode, std::string_view body);
std::string EncodeFrame(const Message& message);
// The frame of a message of that type, written over what `frame` held, so that a sender can keep one buffer for all.
void EncodeFrameInto(std::string& frame, const MessageType& type, const Message& message);

// Cuts frames out of a byte stream, however it was split on the way.
class FrameReader {
 public:
  void Append(std::string_view bytes);

  // The next whole frame; nothing while it is incomplete or once the stream is broken.
  std::optional<Frame> Next();
  // Whether Next would give a frame, or find the stream broken.
  bool HasFrame() const;

  // True for good after an impossible length: there is no finding the next frame, so close the connection.
  bool IsBroken() const { return m_broken; }
  // What has arrived and not been taken as a frame yet.
  size_t BufferedBytes() const { return m_buffer.size() - m_consumed; }

 private:
  std::string m_buffer;
  size_t m_consumed = 0;
  bool m_broken = false;
};

}  // namespace emberwick::protocol
