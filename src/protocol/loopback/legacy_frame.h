// The frame that carries legacy messages: a 16-bit length of the whole frame, a 16-bit opcode, then the body.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/frame.h"

namespace emberwick::protocol {

inline constexpr size_t kLegacyHeaderSize = 4;
inline constexpr size_t kMaxSentLegacyFrame = 4096;

// Throws std::length_error when the frame would be longer than `maxLength`, which the 16-bit length field caps too.
std::string EncodeLegacyFrame(Opcode opcode, const Message& message, size_t maxLength = kMaxSentLegacyFrame);

// Takes the whole array as one frame, whatever its length field says. Nothing when it is shorter than a header.
std::optional<Frame> ReadLegacyFrame(std::string_view bytes);

}  // namespace emberwick::protocol
