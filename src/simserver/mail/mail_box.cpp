/*
 * Keeps a role's mails in the order they were sent and moves each one from unread through read to
 * claimed. A box works straight on the role's stored record, so a change needs no saving step
 * here. Send numbers a mail, pushes it and stores it; reading, claiming and removing look it up by
 * id and answer with an error code. Bulk claiming checks the whole request before giving anything,
 * while bulk removal skips the ids that do not qualify.
 */
#include "simserver/mail/mail_box.h"

#include <algorithm>
#include <set>

#include "config/shared_rules.h"
#include "protocol/live/error_code.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"

namespace emberwick::simserver::mail {
namespace {

using live::ErrorCode;

constexpr int32_t kGold = 99990001;

}  // namespace

// A mail without items is finished once read; one with items stays unfinished at status 1 and
// needs status 2.
bool IsFinished(const DBMail& mail) { return mail.Items.empty() ? mail.Status != kUnRead : mail.Status == kClaimed; }

void Describe(const DBMail& mail, live::MailInfo& info) {
  info.set_id(mail.Id);
  info.set_sendername(mail.SenderName);
  info.set_title(mail.Title);
  info.set_content(mail.Content);
  info.set_sendtime(mail.SendTime);
  info.set_status(mail.Status);
  info.set_iskeyparse(mail.IsKeyParse != 0 ? 1 : 0);
  for (const DBMailItem& item : mail.Items) {
    live::ItemInfo& entry = *info.add_itemlist();
    entry.set_itemid(item.ItemId);
    entry.set_count(item.Count);
  }
}

SMailBox::SMailBox(SRolePlayer& player) : m_player(player), m_data(MailData(player)) {}

void SMailBox::Welcome() {
  // LastId only grows, so a role that has deleted all its mails still does not get these again.
  if (m_data.LastId != 0) return;
  Send({.SenderName = "Emberwick", .Title = "mail_welcome_title", .Content = "mail_welcome_content", .IsKeyParse = 1});
  Send({.SenderName = "Emberwick",
        .Title = "mail_welcome_gift_title",
        .Content = "mail_welcome_gift_content",
        .IsKeyParse = 1,
        .Items = {{.ItemId = kGold, .Count = 5000}, {.ItemId = config::kGemItem, .Count = 100}}});
  Send({.SenderName = "Emberwick",
        .Title = "mail_welcome_event_title",
        .Content = "mail_welcome_event_content@@7@@500",
        .IsKeyParse = 1});
}

// Overwrites the caller's Id, SendTime and Status. Storing may move the other mails in memory, so
// a pointer from Find must not be used after a Send.
int64_t SMailBox::Send(DBMail mail) {
  mail.Id = ++m_data.LastId;
  mail.SendTime = m_player.Context().clock.UtcMilliseconds();
  mail.Status = kUnRead;
  live::S2C_MailAdd push;
  // Must come before the move below, which empties the mail's texts and items.
  Describe(mail, *push.mutable_mailinfo());
  m_data.Mails.push_back(std::move(mail));
  m_player.Push(std::move(push));
  return m_data.LastId;
}

void SMailBox::ListIn(live::S2C_MailInfoData& reply) const {
  for (const DBMail& mail : m_data.Mails) Describe(mail, *reply.add_mailinfolist());
}

DBMail* SMailBox::Find(int64_t id) {
  const auto found = std::ranges::find(m_data.Mails, id, &DBMail::Id);
  return found == m_data.Mails.end() ? nullptr : &*found;
}

int32_t SMailBox::Read(int64_t id, int32_t& status) {
  DBMail* mail = Find(id);
  if (!mail) return ErrorCode::ERR_MailBoxMailIdInValid;
  // Taking the larger value keeps a claimed mail at 2 when it is opened again; unread 0 becomes 1.
  mail->Status = std::max(mail->Status, kRead);
  status = mail->Status;
  return ErrorCode::ERR_Success;
}

// Changes nothing, so ClaimAll can test a whole list with it before the first item is given.
int32_t SMailBox::CheckClaim(int64_t id) {
  const DBMail* mail = Find(id);
  if (!mail) return ErrorCode::ERR_MailBoxMailIdInValid;
  if (mail->Status == kClaimed) return ErrorCode::ERR_MailBoxMailAlreadyGetReward;
  if (mail->Items.empty()) return ErrorCode::ERR_MailBoxMailNoReward;
  return ErrorCode::ERR_Success;
}

int32_t SMailBox::Claim(int64_t id, int32_t& status) {
  if (const int32_t error = CheckClaim(id)) return error;
  DBMail& mail = *Find(id);
  for (const DBMailItem& item : mail.Items) m_player.AddItem(item.ItemId, item.Count, false);
  mail.Status = status = kClaimed;
  return ErrorCode::ERR_Success;
}

int32_t SMailBox::Remove(int64_t id) {
  const DBMail* mail = Find(id);
  if (!mail) return ErrorCode::ERR_MailBoxMailIdInValid;
  // Only unclaimed items block removal: an unread mail without items may go, though RemoveFinished
  // would leave it.
  if (!mail->Items.empty() && mail->Status != kClaimed) return ErrorCode::ERR_MailBoxHaveReward;
  std::erase_if(m_data.Mails, [id](const DBMail& kept) { return kept.Id == id; });
  return ErrorCode::ERR_Success;
}

int32_t SMailBox::ClaimAll(std::span<const int64_t> ids) {
  if (ids.empty()) return ErrorCode::ERR_MailBoxMailIdInValid;
  // CheckClaim alone would pass a repeated id, since nothing is claimed yet in this loop. For ids
  // 4, 5, 4 the third fails here and neither mail is touched.
  std::set<int64_t> seen;
  for (const int64_t id : ids) {
    if (!seen.insert(id).second) return ErrorCode::ERR_MailBoxMailAlreadyGetReward;
    if (const int32_t error = CheckClaim(id)) return error;
  }
  int32_t status = 0;
  for (const int64_t id : ids) Claim(id, status);
  return ErrorCode::ERR_Success;
}

std::vector<int64_t> SMailBox::RemoveFinished(std::span<const int64_t> ids) {
  std::vector<int64_t> removed;
  for (const int64_t id : ids) {
    const DBMail* mail = Find(id);
    if (!mail || !IsFinished(*mail)) continue;
    removed.push_back(id);
    // Erasing at once means that a repeated id is no longer found, so it is returned only once.
    std::erase_if(m_data.Mails, [id](const DBMail& kept) { return kept.Id == id; });
  }
  return removed;
}

}  // namespace emberwick::simserver::mail

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

RECORD_FIELDS(DBMailItem, ItemId, Count)
RECORD_FIELDS(DBMail, Id, SenderName, Title, Content, SendTime, Status, IsKeyParse, Items)
RECORD_FIELDS(DBMailData, LastId, Mails)

namespace {

const KeptRecord<DBMailData> kSection({.key = "Mail", .part = SavePart::Live, .place = 12});

}  // namespace

DBMailData& MailData(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
