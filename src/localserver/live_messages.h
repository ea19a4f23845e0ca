// Turns what the shared rules say in the legacy message set into the live one.
#pragma once

#include <google/protobuf/message_lite.h>

#include <map>
#include <memory>

#include "protocol/message.h"

namespace emberwick::simserver {
class SRolePlayer;
}  // namespace emberwick::simserver

namespace emberwick::localserver {

// For a pair of classes whose fields have the same numbers in both sets.
inline void CopyTwin(const protocol::Message& from, protocol::Message& to) {
  to.ParseFromString(from.SerializeAsString());
}

// The live form of each legacy push, as the services declare them.
class LiveForms {
 public:
  using Converter = std::unique_ptr<protocol::Message> (*)(simserver::SRolePlayer&, const protocol::Message&);

  // Each throws for a push that has a form already.
  template <protocol::LegacyMessage Legacy>
  void Add(Converter converter) {
    Add(protocol::kOpcodeOf<Legacy>, converter);
  }
  template <protocol::LegacyMessage Legacy, protocol::LiveMessage Live>
  void AddTwin() {
    Add<Legacy>([](simserver::SRolePlayer&, const protocol::Message& from) -> std::unique_ptr<protocol::Message> {
      auto to = std::make_unique<Live>();
      CopyTwin(from, *to);
      return to;
    });
  }

  // A live message passes through. Throws for a legacy one that has no live form.
  std::unique_ptr<protocol::Message> ToLive(simserver::SRolePlayer& player,
                                            std::unique_ptr<protocol::Message> push) const;

 private:
  void Add(protocol::Opcode opcode, Converter converter);

  std::map<protocol::Opcode, Converter> m_converters;
};

}  // namespace emberwick::localserver
