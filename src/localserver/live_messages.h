// Turns what the shared rules say in the legacy message set into the live one.
#pragma once

#include <google/protobuf/message_lite.h>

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

// A live message passes through. Throws for a legacy one that has no live form.
std::unique_ptr<protocol::Message> ToLive(simserver::SRolePlayer& player, std::unique_ptr<protocol::Message> push);

}  // namespace emberwick::localserver
