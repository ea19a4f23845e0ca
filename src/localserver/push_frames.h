// Frames for what the server sends, made so that nothing too long for a frame can end a connection.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/message.h"

namespace emberwick::localserver {

// A push too long for a frame: the package list goes as its first part, then the rest stack by stack, as the client
// adds them after it; any other such push is left out with a line in the log.
std::string EncodePush(const protocol::Message& push);

// Sets the reply's id and code. One too long for a frame is logged and answered with the server's failure code.
std::string EncodeReply(const protocol::MessageType& type, protocol::Message& reply, int32_t rpcId, int32_t error);

}  // namespace emberwick::localserver
