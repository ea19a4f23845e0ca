// Received legacy messages in flight, recycled so that a steady stream of one class allocates nothing new.
#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/delegate.h"
#include "protocol/message.h"

namespace emberwick::protocol {

using MessageHandler = Delegate<void(const Message&)>;

class MessageBuilder;

// One received message on its way to its handler. Dropping it returns the message to its builder's pool.
class ProcesserBase {
 public:
  ProcesserBase(std::shared_ptr<MessageBuilder> builder, std::unique_ptr<Message> message);
  ProcesserBase(ProcesserBase&&) noexcept;
  ~ProcesserBase();

  const MessageType& Type() const;

  // Reads the message; false when the body does not decode.
  bool Create(std::string_view body);
  void Process(const MessageHandler& handler) const { handler(*m_protoObj); }

 private:
  std::shared_ptr<MessageBuilder> m_builder;
  std::unique_ptr<Message> m_protoObj;
};

// Makes the processors of one message class. A parser's thread takes from the pool while the main thread refills it.
class MessageBuilder : public std::enable_shared_from_this<MessageBuilder> {
 public:
  explicit MessageBuilder(const MessageType& type);
  ~MessageBuilder();

  ProcesserBase Create();

 private:
  friend class ProcesserBase;

  void Release(std::unique_ptr<Message> message);

  const MessageType& m_type;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<Message>> m_pool;
};

// The classes that a receiver is prepared to read.
using BuilderTable = std::unordered_map<Opcode, std::shared_ptr<MessageBuilder>>;

// Lookups in the legacy set that treat a miss as an error.
struct Finder {
  static Opcode GetOpcode(const Message& message) { return TypeOf(message).opcode; }
  static const MessageType& GetTypeByOpcode(Opcode opcode);
  static BuilderTable FindClassByID(std::initializer_list<Opcode> opcodes);
};

}  // namespace emberwick::protocol
