/*
 * Takes in a role's feedback, keeps it in the role's record and answers it with a fixed text after
 * a delay. No timer is involved: ListIn and DetailIn both call AnswerDue first, and it writes the
 * answers that have fallen due, so an answer comes into being when somebody looks. Submit only
 * checks and appends. A non-zero AnswerTime marks a feedback as answered, and the status and the
 * second message of the detail follow from it.
 */
#include "simserver/feedback/feedback_desk.h"

#include <algorithm>

#include "engine/base/text.h"
#include "protocol/live/error_code.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver::feedback {
namespace {

constexpr char kServiceName[] = "Customer service";
constexpr char kServiceNameZh[] = "客服";
constexpr char kAnswerEn[] =
    "Thank you for writing to us. We have read your message and passed it on to the team; if we need to know more, "
    "we will write to you.";
constexpr char kAnswerZh[] = "感谢您的来信。我们已阅读您的反馈并转交给团队；如需了解更多，我们会与您联系。";

// Whether the text holds a character of the common ideographs, U+4E00 to U+9FFF: three bytes in UTF-8, E4 to E9 first.
bool HasChinese(const std::string& text) {
  // Written as i + 2 < size because size() - 2 would wrap round for a text shorter than two bytes.
  // Such a text never enters the loop.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // For example 客 is E5 AE A2: E5 lies in the range, and AE masked with C0 gives 80, the mark of
    // a continuation byte. The casts matter where char is signed, as bytes from 80 up would
    // compare as negative.
    if (lead >= 0xE4 && lead <= 0xE9 && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) return true;
  }
  return false;
}

bool IsChinese(const DBFeedBack& feedback) { return HasChinese(feedback.Title) || HasChinese(feedback.Content); }

// Counted as the game's rules count characters, in UTF-16 units, never more than the bytes.
bool IsLongerThan(const std::string& text, size_t most) { return text.size() > most && Utf16Length(text) > most; }

}  // namespace

std::string AnswerTo(const DBFeedBack& feedback) { return IsChinese(feedback) ? kAnswerZh : kAnswerEn; }

// The desk holds references only: what it changes is the role's own record, and the player must
// outlive it.
SFeedBackDesk::SFeedBackDesk(SRolePlayer& player) : m_player(player), m_data(FeedBackData(player)) {}

int32_t SFeedBackDesk::Submit(const std::string& title, const std::string& content, const std::string& contact) {
  if (title.empty() || content.empty()) return kInvalidRequest;
  if (IsLongerThan(title, kLongestTitle) || IsLongerThan(content, kLongestContent) ||
      IsLongerThan(contact, kLongestContact)) {
    return kFeedBackTooLong;
  }
  // Answered feedbacks count towards the bound as well as waiting ones.
  if (m_data.FeedBacks.size() >= kMostKept) return kFeedBackTooMany;
  // The id is raised only after all checks, so a refused feedback uses none. The first id is 1,
  // and LastId is kept in the record so that numbering goes on from there.
  m_data.FeedBacks.push_back({.Id = ++m_data.LastId,
                              .Title = title,
                              .Content = content,
                              .Contact = contact,
                              .CreateTime = m_player.Context().clock.UtcMilliseconds()});
  return live::ErrorCode::ERR_Success;
}

void SFeedBackDesk::AnswerDue() {
  const int64_t now = m_player.Context().clock.UtcMilliseconds();
  for (DBFeedBack& feedback : m_data.FeedBacks) {
    const int64_t due = feedback.CreateTime + kAnswerDelayMilliseconds;
    // An answered feedback is skipped, so its text and time stay as first written. With a
    // CreateTime of 1000000 the answer is due at 1060000: a look at 1059999 leaves it waiting.
    if (feedback.AnswerTime != 0 || now < due) continue;
    feedback.Answer = AnswerTo(feedback);
    // The due time, not the time of the look: a player who returns hours later still sees an
    // answer dated one minute after the feedback.
    feedback.AnswerTime = due;
  }
}

void SFeedBackDesk::ListIn(live::S2C_GetFeedBackList& reply) {
  AnswerDue();
  for (const DBFeedBack& feedback : m_data.FeedBacks) {
    live::MessageFeedBackInfo& info = *reply.add_feedbackinfos();
    info.set_id(feedback.Id);
    info.set_title(feedback.Title);
    info.set_content(feedback.Content);
    info.set_status(feedback.AnswerTime != 0 ? kHandled : kUnhandled);
    info.set_createtime(feedback.CreateTime);
    info.set_owner(m_player.Name());
  }
}

int32_t SFeedBackDesk::DetailIn(int64_t id, live::S2C_GetFeedBackDetail& reply) {
  AnswerDue();
  const auto found = std::ranges::find(m_data.FeedBacks, id, &DBFeedBack::Id);
  // This return comes before mutable_messageinfo, so an unknown id leaves the reply without a
  // detail.
  if (found == m_data.FeedBacks.end()) return kInvalidRequest;
  live::MessageFeedBackDetailInfo& detail = *reply.mutable_messageinfo();
  detail.set_id(found->Id);
  detail.set_title(found->Title);
  detail.set_status(found->AnswerTime != 0 ? kHandled : kUnhandled);
  detail.set_createtime(found->CreateTime);
  detail.set_owner(m_player.Name());
  live::MessageFeedBackDetailInfoNode& asked = *detail.add_infonode();
  asked.set_sneder(m_player.Name());
  asked.set_time(found->CreateTime);
  asked.set_content(found->Content);
  asked.set_roleid(m_player.Id());
  if (found->AnswerTime != 0) {
    live::MessageFeedBackDetailInfoNode& answer = *detail.add_infonode();
    // The language is not stored. The same test on the same kept text picks the name here and
    // picked the answer in AnswerTo, so the two agree.
    answer.set_sneder(IsChinese(*found) ? kServiceNameZh : kServiceName);
    answer.set_time(found->AnswerTime);
    answer.set_content(found->Answer);
  }
  return live::ErrorCode::ERR_Success;
}

}  // namespace emberwick::simserver::feedback

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBFeedBack, Id, Title, Content, Contact, CreateTime, Answer, AnswerTime)
RECORD_FIELDS(DBFeedBackData, LastId, FeedBacks)

namespace {

const KeptRecord<DBFeedBackData> kSection({.key = "FeedBack", .part = SavePart::Live, .place = 20});

}  // namespace

DBFeedBackData& FeedBackData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
