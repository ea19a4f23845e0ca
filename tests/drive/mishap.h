// What can come between a player and the server, and the player's way back into the game.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "drive/finger.h"

namespace emberwick::drive {

struct Mishap {
  enum class Kind {
    Cut,          // the connection closes
    Kill,         // the server dies, and is still down at the first try to log in
    Silence,      // the server hangs, and is restarted
    Maintenance,  // the server announces it, and hangs up
    Count
  };
  static std::optional<Kind> KindNamed(std::string_view name);

  Kind kind = Kind::Cut;
  // How long the player leaves the dialog open.
  double lingerSeconds = 0;
  // The server is killed and restarted this many frames into the next login.
  std::optional<int> relapseFrames;
};

// Brings the mishap on a role in play, repeats `meanwhile` until the game notices, and logs in again by taps. Throws
// Failure when no dialog comes, when anything of the game outlives the logout, or when the role comes back without
// something that the server had confirmed.
void LiveThrough(const Mishap& mishap, GameRun& run, Finger& finger, const std::function<void()>& meanwhile);

// Before a tap on the publisher's form's sign-in or registration button: notes the name and password that it sends.
void NotePublisherForm(const engine::Node& button, GameRun& run);

}  // namespace emberwick::drive
