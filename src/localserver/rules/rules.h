// What the services that the server runs share, one folder each. Each registers all of itself in its Add...Service
// function, which the build finds and lists in localserver/services.h.
#pragma once

#include "localserver/rules/service_book.h"
#include "localserver/services.h"
#include "simserver/player/role_player.h"
#include "simserver/request_errors.h"

namespace emberwick::localserver {

using simserver::kInvalidRequest;
using simserver::SErrorCode;
using simserver::SRolePlayer;

}  // namespace emberwick::localserver
