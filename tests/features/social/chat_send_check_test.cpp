// The checks that a chat line passes before it is sent, in their order.
#include <gmock/gmock.h>

#include "features/social/chat_send_check.h"
#include "framework/core/text/filter_helper.h"

namespace emberwick::social {
namespace {

struct Keyword {
  std::string Key;
};

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(ChatSendCheck, TheWaitTheLengthAndTheKeywordsInTheirOrder) {
  framework::FilterHelper keywords;
  keywords.LoadDictionary(std::vector<Keyword>{{"goldseller"}});
  const std::optional<ChatSendRefusal> sent = std::nullopt;
  const struct {
    std::string text;
    double now, lastTime;
    std::optional<ChatSendRefusal> expected;
  } cases[] = {
      {"hello", 10.0, 0.0, sent},
      // Never sent yet: the page starts at 0, so the first 2 seconds of its life wait too.
      {"hello", 0.5, 0.0, ChatSendRefusal{"ui_chat_send_frequently", 2}},
      {"hello", 10.5, 9.0, ChatSendRefusal{"ui_chat_send_frequently", 1}},
      {"hello", 11.0, 9.0, sent},
      // The wait comes first, even for an empty line.
      {"", 10.0, 9.5, ChatSendRefusal{"ui_chat_send_frequently", 2}},
      {"", 10.0, 0.0, ChatSendRefusal{"ui_chat_send_empty"}},
      {Repeat("字", 63), 10.0, 0.0, sent},
      {Repeat("字", 64), 10.0, 0.0, ChatSendRefusal{"ui_chat_send_lengh_too_long"}},
      {Repeat("?", 64), 10.0, 0.0, ChatSendRefusal{"ui_chat_send_lengh_too_long"}},
      {Repeat("a", 127), 10.0, 0.0, sent},
      {"buy from g.o.l.d.s.e.l.l.e.r now", 10.0, 0.0, ChatSendRefusal{"ui_chat_send_invalid"}},
      {"GoldSeller", 10.0, 0.0, ChatSendRefusal{"ui_chat_send_invalid"}},
      // A command skips the keywords, but not the length.
      {"#goldseller", 10.0, 0.0, sent},
      {"#" + Repeat("字", 64), 10.0, 0.0, ChatSendRefusal{"ui_chat_send_lengh_too_long"}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(CheckChatLine(each.text, each.now, each.lastTime, keywords), each.expected)
        << each.text << " at " << each.now;
  }
}

}  // namespace
}  // namespace emberwick::social
