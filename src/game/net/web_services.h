// Where the web services that the game reads besides its servers are. The shell fills this from its launch settings
// before any feature asks.
#pragma once

#include <string>

namespace emberwick::game {

struct WebServices {
  static WebServices& Current() {
    static WebServices services;
    return services;
  }

  // The notice service's base address: scheme, host and "/tallowin/", ending with a slash.
  std::string noticeUrl = "http://127.0.0.1:8089/tallowin/";
};

}  // namespace emberwick::game
