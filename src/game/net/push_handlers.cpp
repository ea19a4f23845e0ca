/*
 * Finds the handler by the message's opcode and runs it under a guard that is given the message
 * type's name.
 */
#include "game/net/push_handlers.h"

#include "engine/base/console.h"

namespace emberwick::game {

void PushHandlers::Dispatch(const protocol::Message& push) const {
  const protocol::MessageType& type = protocol::TypeOf(push);
  const auto handler = m_handlers.find(type.opcode);
  if (handler != m_handlers.end()) console::Guard(type.name, [&] { handler->second(push); });
}

}  // namespace emberwick::game
