/*
 * Finds message descriptions by opcode or by C++ class, and uses them to decode a body or to
 * render a message as text. The lookups share one index over the live and legacy catalogues, built
 * on first use and not changed afterwards, so they need no lock. The index holds pointers into
 * those catalogues, which must therefore stay in place as long as it is used.
 */
#include "protocol/message.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace emberwick::protocol {
namespace {

struct Index {
  Index() {
    for (const MessageType& type : LiveTypes()) Add(live, type);
    for (const MessageType& type : LegacyTypes()) Add(legacy, type);
  }

  void Add(std::unordered_map<Opcode, const MessageType*>& set, const MessageType& type) {
    // Each set has its own table, so one opcode may occur in both. A repeat within a set throws
    // out of the lookup that builds the index, instead of silently hiding a class.
    if (!set.emplace(type.opcode, &type).second) throw std::logic_error("opcode taken: " + std::string(type.name));
    byClass.emplace(*type.id, &type);
    byAddress.emplace(type.id, &type);
  }

  std::unordered_map<Opcode, const MessageType*> live;
  std::unordered_map<Opcode, const MessageType*> legacy;
  std::unordered_map<std::type_index, const MessageType*> byClass;
  // The same, without hashing the class name. A class can have its description twice across libraries, so a miss
  // here is asked again by name.
  std::unordered_map<const std::type_info*, const MessageType*> byAddress;
};

const Index& TheIndex() {
  static const Index index;
  return index;
}

// The lite runtime has no reflection, so a message is rendered from its encoding and the generated field list.
std::string DescribeBody(const MessageType& type, const std::string& body) {
  constexpr uint32_t kVarint = 0;
  constexpr uint32_t kLengthDelimited = 2;
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(body.data()),
                                               static_cast<int>(body.size()));
  std::string text;
  // A tag holds the field number above three bits of wire type: 18 is 2 * 8 + 2, so field 2,
  // length-delimited. ReadTag gives 0 at the end of the input, which ends the loop.
  while (const uint32_t tag = input.ReadTag()) {
    const auto field = std::ranges::find(type.fields, tag >> 3, &Field::number);
    const uint32_t wireType = tag & 7;
    uint64_t number = 0;
    std::string bytes;
    // Fields outside the schema are written last, so nothing known is lost by stopping at one.
    if (field == type.fields.end() || (wireType != kVarint && wireType != kLengthDelimited)) break;
    // The value itself for a varint field, the byte count for a length-delimited one.
    if (!input.ReadVarint64(&number)) break;
    if (wireType == kLengthDelimited && !input.ReadString(&bytes, static_cast<int>(number))) break;

    if (!text.empty()) text += ", ";
    text.append(field->name).append(": ");
    switch (field->type) {
      // Protobuf sign-extends a negative int32 to 64 bits, so the cast prints -1 and not
      // 18446744073709551615.
      case Field::Type::Integer: text += std::to_string(static_cast<int64_t>(number)); break;
      case Field::Type::Text: text += '"' + bytes + '"'; break;
      // The embedded class is looked up in the set of the outer message and must be there, since
      // the result is dereferenced unchecked.
      case Field::Type::Record: text += DescribeBody(*FindType(type.set, field->record), bytes); break;
      case Field::Type::Secret: text += "***"; break;
    }
  }
  return '{' + text + '}';
}

}  // namespace

const MessageType* FindType(Set set, Opcode opcode) {
  const auto& types = set == Set::Live ? TheIndex().live : TheIndex().legacy;
  const auto found = types.find(opcode);
  return found == types.end() ? nullptr : found->second;
}

const MessageType* FindType(const std::type_info& id) {
  const Index& index = TheIndex();
  if (const auto known = index.byAddress.find(&id); known != index.byAddress.end()) return known->second;
  const auto found = index.byClass.find(id);
  return found == index.byClass.end() ? nullptr : found->second;
}

const MessageType& TypeOf(const Message& message) {
  if (const MessageType* type = FindType(typeid(message))) return *type;
  const std::string qualified = message.GetTypeName();
  // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  throw std::invalid_argument("not found opcode: " + qualified.substr(qualified.rfind('.') + 1));
}

std::unique_ptr<Message> Decode(Set set, Opcode opcode, std::string_view body) {
  const MessageType* type = FindType(set, opcode);
  if (!type) return nullptr;
  std::unique_ptr<Message> message = type->create();
  // The size goes to protobuf as an int, so a body must stay below 2 GiB. A half-filled message is
  // freed here and not handed out.
  if (!message->ParseFromArray(body.data(), static_cast<int>(body.size()))) return nullptr;
  return message;
}

std::string Describe(const Message& message) {
  const MessageType& type = TypeOf(message);
  return std::string(type.name) + ' ' + DescribeBody(type, message.SerializeAsString());
}

}  // namespace emberwick::protocol
