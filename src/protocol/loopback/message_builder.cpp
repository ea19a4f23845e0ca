/*
 * Pools one class of message per builder: a processor borrows a message, parses into it and gives
 * it back when destroyed.
 */
#include "protocol/loopback/message_builder.h"

#include <google/protobuf/message_lite.h>

#include <stdexcept>

namespace emberwick::protocol {

ProcesserBase::ProcesserBase(std::shared_ptr<MessageBuilder> builder, std::unique_ptr<Message> message)
    : m_builder(std::move(builder)), m_protoObj(std::move(message)) {}

ProcesserBase::ProcesserBase(ProcesserBase&&) noexcept = default;

ProcesserBase::~ProcesserBase() {
  // Moving from a processor empties its m_builder, so only the final owner returns the message.
  if (m_builder) m_builder->Release(std::move(m_protoObj));
}

const MessageType& ProcesserBase::Type() const { return m_builder->m_type; }

bool ProcesserBase::Create(std::string_view body) {
  // Parsing clears the message first, so a recycled one keeps no old fields.
  return m_protoObj->ParseFromArray(body.data(), static_cast<int>(body.size()));
}

MessageBuilder::MessageBuilder(const MessageType& type) : m_type(type) {}

MessageBuilder::~MessageBuilder() = default;

ProcesserBase MessageBuilder::Create() {
  const std::scoped_lock lock(m_mutex);
  // The processor shares ownership, so the builder outlives its messages. This needs a builder
  // held by a shared_ptr, as FindClassByID makes it.
  if (m_pool.empty()) return {shared_from_this(), m_type.create()};
  std::unique_ptr<Message> message = std::move(m_pool.back());
  m_pool.pop_back();
  return {shared_from_this(), std::move(message)};
}

void MessageBuilder::Release(std::unique_ptr<Message> message) {
  const std::scoped_lock lock(m_mutex);
  m_pool.push_back(std::move(message));
}

const MessageType& Finder::GetTypeByOpcode(Opcode opcode) {
  if (const MessageType* type = FindType(Set::Legacy, opcode)) return *type;
  throw std::invalid_argument("not found type: " + std::to_string(opcode));
}

BuilderTable Finder::FindClassByID(std::initializer_list<Opcode> opcodes) {
  BuilderTable builders;
  // One unknown opcode throws and no table results; a repeated one just replaces its builder.
  for (const Opcode opcode : opcodes) builders[opcode] = std::make_shared<MessageBuilder>(GetTypeByOpcode(opcode));
  return builders;
}

}  // namespace emberwick::protocol
