// A role's mail box on the server: the mails it holds, and how they are read, claimed and removed. The live rules
// answer with it; what a mail gives reaches the role through the usual pushes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/live/mail.h"

namespace emberwick::simserver {

// One mail of a role's mail box; Status 0 unread, 1 read, 2 its items claimed.
struct DBMailItem {
  int32_t ItemId = 0;
  int32_t Count = 0;
};

struct DBMail {
  int64_t Id = 0;
  std::string SenderName;
  std::string Title;
  std::string Content;
  int64_t SendTime = 0;  // Milliseconds since 1970, UTC.
  int32_t Status = 0;
  int32_t IsKeyParse = 0;  // 1: title and text are keys; the text may carry arguments after "@@".
  std::vector<DBMailItem> Items;
};

struct DBMailData {
  int64_t LastId = 0;  // Of the newest mail ever sent to the role; 0 before its first mails.
  std::vector<DBMail> Mails;
};

class SRolePlayer;

namespace mail {

inline constexpr int32_t kUnRead = 0;
inline constexpr int32_t kRead = 1;
inline constexpr int32_t kClaimed = 2;

// Whether nothing is left to do with it but delete it.
bool IsFinished(const DBMail& mail);

class SMailBox {
 public:
  explicit SMailBox(SRolePlayer& player);

  // The mails that a new role finds: a plain one, one with items and one whose text is a key with arguments. Only once
  // in the role's life.
  void Welcome();
  // Gives the mail the next id and the time of now, keeps it, pushes it, and returns its id.
  int64_t Send(DBMail mail);

  // Every mail, in the order that they came.
  void ListIn(live::S2C_MailInfoData& reply) const;

  // Each returns 0 or the error code; a failure changes nothing.
  int32_t Read(int64_t id, int32_t& status);
  // Gives the items, then marks the mail claimed.
  int32_t Claim(int64_t id, int32_t& status);
  // Refused while the mail still has items to claim.
  int32_t Remove(int64_t id);
  // All of the mails or none: every id must name a distinct mail with items not yet claimed.
  int32_t ClaimAll(std::span<const int64_t> ids);
  // Removes those of the ids that name finished mails, and returns them.
  std::vector<int64_t> RemoveFinished(std::span<const int64_t> ids);

  const DBMailData& Data() const { return m_data; }

 private:
  DBMail* Find(int64_t id);
  int32_t CheckClaim(int64_t id);

  SRolePlayer& m_player;
  DBMailData& m_data;
};

// The wire form of a kept mail.
void Describe(const DBMail& mail, live::MailInfo& info);

}  // namespace mail

// What the role keeps under "Mail".
DBMailData& MailData(SRolePlayer& player);

}  // namespace emberwick::simserver
