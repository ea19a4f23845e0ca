// What a player logs in with: typed in, or derived from the device for a guest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace emberwick::app {

struct Credentials {
  // The same device always gives the same guest.
  static Credentials ForGuest(std::string_view deviceId);

  // The tip that says what is wrong with typed credentials; nothing when they may be sent.
  std::optional<std::string> Objection() const;

  std::string account;
  std::string password;
};

}  // namespace emberwick::app
