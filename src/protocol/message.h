// What is known about a message class: its set, opcode, kind and reply, at compile time and at run time.
//
// All of it is declared once, in the "// @opcode kind -> Reply" line above the message in its .proto file. The build
// turns live/heroes.proto into "protocol/live/heroes.h", which holds the classes together with their Traits.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace google::protobuf {
class MessageLite;
}

namespace emberwick::protocol {

using Message = google::protobuf::MessageLite;
using Opcode = uint16_t;

// The two sets share many class names and nothing else: a message never travels on the other set's transport.
enum class Set { Live, Legacy };

enum class Kind {
  Request,         // answered by the server it is sent to
  Response,        // matched to its request by RpcId
  RoutedRequest,   // forwarded by the gate to the player's game logic, and answered
  RoutedResponse,  // matched to its routed request by RpcId
  RoutedMessage,   // forwarded one-way; a reply, if it names one, comes back as a push
  Push,
  Record,   // part of other messages
  Message,  // legacy set only: a push or a record
};

constexpr bool IsRequest(Kind kind) { return kind == Kind::Request || kind == Kind::RoutedRequest; }
constexpr bool IsResponse(Kind kind) { return kind == Kind::Response || kind == Kind::RoutedResponse; }

template <Set InSet, Opcode Code, Kind OfKind, class ReplyClass = void>
struct Declaration {
  static constexpr Set kSet = InSet;
  static constexpr Opcode kOpcode = Code;
  static constexpr Kind kKind = OfKind;
  using Reply = ReplyClass;
};

// A Declaration for every message class that has an opcode.
template <class T>
struct Traits;

template <class T>
concept LiveMessage = Traits<T>::kSet == Set::Live;
template <class T>
concept LegacyMessage = Traits<T>::kSet == Set::Legacy;
template <class T>
inline constexpr Opcode kOpcodeOf = Traits<T>::kOpcode;
template <class T>
using ReplyOf = typename Traits<T>::Reply;

struct Field {
  enum class Type { Integer, Text, Record, Secret };

  uint32_t number;
  std::string_view name;
  Type type;
  Opcode record;  // the class of an embedded record
};

// A message class, for code that learns it from an opcode.
struct MessageType {
  Set set;
  Opcode opcode;
  Kind kind;
  Opcode reply;  // 0 when the class names none
  std::string_view name;
  const std::type_info* id;
  std::span<const Field> fields;

  std::unique_ptr<Message> (*create)();
  // The envelope of a message of this class. A field that the class lacks reads 0 and ignores what is written.
  int32_t (*rpcId)(const Message&);
  void (*setRpcId)(Message&, int32_t);
  int32_t (*error)(const Message&);
  void (*setError)(Message&, int32_t);
};

std::span<const MessageType> LiveTypes();
std::span<const MessageType> LegacyTypes();

// Null when no class has that opcode, or the class has none.
const MessageType* FindType(Set set, Opcode opcode);
const MessageType* FindType(const std::type_info& id);

// Throws "not found opcode: <class>" for a class without an opcode.
const MessageType& TypeOf(const Message& message);

// Null when the opcode is unknown or the body does not parse.
std::unique_ptr<Message> Decode(Set set, Opcode opcode, std::string_view body);

// One line for the log, such as `C2A_Login {RpcId: 1, Account: "ash", Password: ***}`. Secret fields are masked.
std::string Describe(const Message& message);

}  // namespace emberwick::protocol
