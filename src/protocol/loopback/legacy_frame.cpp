/*
 * Converts between legacy messages and their byte frames, with the header in little-endian order.
 */
#include "protocol/loopback/legacy_frame.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "protocol/little_endian.h"

namespace emberwick::protocol {

std::string EncodeLegacyFrame(Opcode opcode, const Message& message, size_t maxLength) {
  const std::string body = message.SerializeAsString();
  const size_t length = kLegacyHeaderSize + body.size();
  // With the default limit a body may take 4096 - 4 = 4092 bytes. A larger `maxLength` still stops
  // at 65535, or the cast below would cut the length.
  if (length > std::min<size_t>(maxLength, UINT16_MAX)) {
    throw std::length_error("message " + std::to_string(opcode) + " is too long to send");
  }
  std::string frame;
  AppendLittleEndian(frame, static_cast<uint16_t>(length));
  AppendLittleEndian(frame, opcode);
  return frame + body;
}

std::optional<Frame> ReadLegacyFrame(std::string_view bytes) {
  // Exactly four bytes pass and give an empty body.
  if (bytes.size() < kLegacyHeaderSize) return std::nullopt;
  return Frame{ReadLittleEndian<Opcode>(bytes, sizeof(uint16_t)), std::string(bytes.substr(kLegacyHeaderSize))};
}

}  // namespace emberwick::protocol
