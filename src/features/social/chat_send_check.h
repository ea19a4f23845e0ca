// What the chat page asks of a line before it sends it: a wait between lines, a length, and no keyword unless the
// line is a command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace emberwick::framework {
class FilterHelper;
}  // namespace emberwick::framework

namespace emberwick::social {

// Seconds between two sent lines.
inline constexpr double chatColdTime = 2.0;
// A line must stay below this display length; a non-ASCII character and a '?' count 2.
inline constexpr int32_t kChatLengthLimit = 128;

// Why a line is not sent: the key of its tip and, for the wait, the whole seconds still to wait (its {0}).
struct ChatSendRefusal {
  std::string tipKey;
  int32_t waitSeconds = 0;

  bool operator==(const ChatSendRefusal&) const = default;
};

// Nothing when the line may go. `now` and `lastTime` are engine seconds; `lastTime` is that of the last sent line.
// The checks run in this order: the wait, an empty line, the length, the keywords.
std::optional<ChatSendRefusal> CheckChatLine(std::string_view text, double now, double lastTime,
                                             const framework::FilterHelper& keywords);

}  // namespace emberwick::social
