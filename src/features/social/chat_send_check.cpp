/*
 * Tests a typed line against each rule in turn and returns at the first that fails, so the player
 * gets one tip at a time and the keyword filter runs only on lines that passed the rest.
 */
#include "features/social/chat_send_check.h"

#include <cmath>

#include "framework/core/text/filter_helper.h"
#include "framework/core/text/string_helper.h"

namespace emberwick::social {

std::optional<ChatSendRefusal> CheckChatLine(std::string_view text, double now, double lastTime,
                                             const framework::FilterHelper& keywords) {
  if (now - lastTime < chatColdTime) {
    // Rounded up so that a refused line never shows 0 seconds: with lastTime 10 and now 11.5, 0.5
    // seconds remain and the tip says 1.
    return ChatSendRefusal{"ui_chat_send_frequently", static_cast<int32_t>(std::ceil(lastTime + chatColdTime - now))};
  }
  if (text.empty()) return ChatSendRefusal{"ui_chat_send_empty"};
  if (framework::StringHelper::GetStringLength(text) >= kChatLengthLimit) {
    return ChatSendRefusal{"ui_chat_send_lengh_too_long"};
  }
  // A command goes as it is typed.
  if (text.starts_with('#')) return std::nullopt;
  std::string masked;
  // The masked copy is dropped: a true result refuses the whole line instead of sending it with
  // stars.
  if (keywords.Filter(text, masked, /*filterDeep=*/1, /*checkOnly=*/false, /*trim=*/false, "*")) {
    return ChatSendRefusal{"ui_chat_send_invalid"};
  }
  return std::nullopt;
}

}  // namespace emberwick::social
