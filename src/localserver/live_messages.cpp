/*
 * Routes each push by its message set: a live one goes back untouched, while a legacy one is
 * looked up by opcode and rebuilt by the converter registered for it.
 */
#include "localserver/live_messages.h"

#include <stdexcept>
#include <string>

namespace emberwick::localserver {

void LiveForms::Add(protocol::Opcode opcode, Converter converter) {
  if (!m_converters.emplace(opcode, converter).second) {
    const protocol::MessageType* type = protocol::FindType(protocol::Set::Legacy, opcode);
    throw std::logic_error(std::string(type ? type->name : "a push") + " has a live form already");
  }
}

std::unique_ptr<protocol::Message> LiveForms::ToLive(simserver::SRolePlayer& player,
                                                     std::unique_ptr<protocol::Message> push) const {
  const protocol::MessageType& type = protocol::TypeOf(*push);
  // This comes before the lookup because the table is keyed by opcode alone, so a live message
  // that shares a number with a legacy one would otherwise be converted.
  if (type.set == protocol::Set::Live) return push;
  const auto converter = m_converters.find(type.opcode);
  if (converter == m_converters.end()) throw std::logic_error(std::string(type.name) + " has no live form");
  return converter->second(player, *push);
}

}  // namespace emberwick::localserver
