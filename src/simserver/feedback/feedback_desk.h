// A role's feedback on the server: what it sent, and the answer that customer service gives a minute after each
// feedback came. The live rules answer with it.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/live/social.h"

namespace emberwick::simserver {

// One feedback that the role sent, and the answer once it has come: AnswerTime 0 until then.
struct DBFeedBack {
  int64_t Id = 0;
  std::string Title;
  std::string Content;
  std::string Contact;
  int64_t CreateTime = 0;  // Milliseconds since 1970, UTC.
  std::string Answer;
  int64_t AnswerTime = 0;
};

struct DBFeedBackData {
  int64_t LastId = 0;
  std::vector<DBFeedBack> FeedBacks;
};

class SRolePlayer;

namespace feedback {

// How long a feedback waits for its answer.
inline constexpr int64_t kAnswerDelayMilliseconds = 60'000;

// What a role may send, in characters, and how many feedbacks it keeps: enough for any report a player writes, while
// a role's record, and the list that answers it, stay small.
inline constexpr size_t kLongestTitle = 50;
inline constexpr size_t kLongestContent = 1000;
inline constexpr size_t kLongestContact = 100;
inline constexpr size_t kMostKept = 50;

// This server's own codes for a feedback refused by those bounds; the client tells the player of each.
inline constexpr int32_t kFeedBackTooLong = 200005;
inline constexpr int32_t kFeedBackTooMany = 200006;
inline constexpr int32_t kUnhandled = 0;
inline constexpr int32_t kHandled = 1;

// The answer, in Chinese when the feedback was written in Chinese characters and in English otherwise.
std::string AnswerTo(const DBFeedBack& feedback);

class SFeedBackDesk {
 public:
  explicit SFeedBackDesk(SRolePlayer& player);

  // 0; or, and the feedback is not kept, kInvalidRequest when the title or the text is empty, kFeedBackTooLong when
  // it is longer than its bound, kFeedBackTooMany when the role keeps kMostKept.
  int32_t Submit(const std::string& title, const std::string& content, const std::string& contact);
  // Every feedback of the role, in the order that they came; those a minute old are answered first.
  void ListIn(live::S2C_GetFeedBackList& reply);
  // 0, or kInvalidRequest for an id that the role did not send.
  int32_t DetailIn(int64_t id, live::S2C_GetFeedBackDetail& reply);

  const DBFeedBackData& Data() const { return m_data; }

 private:
  void AnswerDue();

  SRolePlayer& m_player;
  DBFeedBackData& m_data;
};

}  // namespace feedback

// What the role keeps under "FeedBack".
DBFeedBackData& FeedBackData(SRolePlayer& player);

}  // namespace emberwick::simserver
