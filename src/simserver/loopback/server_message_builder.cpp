/*
 * Gives each Read row of the request list a fresh builder with its own pool, under its opcode;
 * Unread rows add nothing.
 */
#include "simserver/loopback/server_message_builder.h"

namespace emberwick::simserver::ServerMessageBuilder {

void FindClassByID(ProcesserTable& table) {
#define EMBERWICK_LOOPBACK_BUILDER(processer, ...) table[processer::ID] = processer::GetBuilder();
  EMBERWICK_LOOPBACK_REQUESTS(EMBERWICK_LOOPBACK_BUILDER, EMBERWICK_LOOPBACK_NOTHING)
#undef EMBERWICK_LOOPBACK_BUILDER
}

}  // namespace emberwick::simserver::ServerMessageBuilder
