// Commands typed into chat: "#additem ID [COUNT]", "#removeitem ID [COUNT]", "#addcoin [N]" and "#addmoney [N]".
#pragma once

#include <string_view>

namespace emberwick::simserver {

class SRolePlayer;

struct GMCommand {
  // Whether the text was a command.
  static bool Execute(SRolePlayer& rolePlayer, std::string_view command);
};

}  // namespace emberwick::simserver
