// Fills the run-time record of a message class from its traits; included only by the generated catalogues.
#pragma once

#include "protocol/message.h"

namespace emberwick::protocol {

template <class T>
constexpr Opcode ReplyOpcodeOf() {
  // Has to be decided at compile time: void has no Traits, so kOpcodeOf<void> would not compile
  // for a class without a reply.
  if constexpr (std::is_void_v<ReplyOf<T>>) {
    return 0;
  } else {
    return kOpcodeOf<ReplyOf<T>>;
  }
}

// The record keeps views of `name` and `fields`, not copies, so what they point to must outlive
// it.
template <class T>
constexpr MessageType MakeMessageType(std::string_view name, std::span<const Field> fields) {
  MessageType type{
      .set = Traits<T>::kSet,
      .opcode = kOpcodeOf<T>,
      .kind = Traits<T>::kKind,
      .reply = ReplyOpcodeOf<T>(),
      .name = name,
      .id = &typeid(T),
      .fields = fields,
      .create = [] { return std::unique_ptr<Message>(new T); },
      .rpcId = [](const Message&) { return 0; },
      .setRpcId = [](Message&, int32_t) {},
      .error = [](const Message&) { return 0; },
      .setError = [](Message&, int32_t) {},
  };
  // A class without the accessor keeps the stubs above. The casts are unchecked, so these
  // functions may only be given a message of class T.
  if constexpr (requires(T message) { message.rpcid(); }) {
    type.rpcId = [](const Message& message) { return static_cast<const T&>(message).rpcid(); };
    type.setRpcId = [](Message& message, int32_t id) { static_cast<T&>(message).set_rpcid(id); };
  }
  // Tested apart from the RpcId, so a class may have either field without the other.
  if constexpr (requires(T message) { message.error(); }) {
    type.error = [](const Message& message) { return static_cast<const T&>(message).error(); };
    type.setError = [](Message& message, int32_t error) { static_cast<T&>(message).set_error(error); };
  }
  return type;
}

}  // namespace emberwick::protocol
