/*
 * Answers the mail requests by handing each to an SMailBox made on the player for that one call,
 * so no state is held here between requests. The handlers only carry ids, status and error codes
 * between the messages and the mailbox. The single-mail handlers set the mail id in the reply
 * first, so it is there on failure too.
 */
#include <vector>

#include "localserver/rules/rules.h"
#include "protocol/live/mail.h"
#include "simserver/mail/mail_box.h"

namespace emberwick::localserver {
namespace {

using simserver::mail::SMailBox;

int32_t ListMail(Play& play, const live::C2S_MailInfoData&, live::S2C_MailInfoData& reply) {
  SMailBox(play.player).ListIn(reply);
  return ErrorCode::ERR_Success;
}

int32_t ReadMail(Play& play, const live::C2S_MailRead& request, live::S2C_MailRead& reply) {
  reply.set_mailid(request.mailid());
  // Read fills this through a reference. It starts at 0 so that the reply has a defined status
  // even if the call leaves it alone.
  int32_t status = 0;
  const int32_t error = SMailBox(play.player).Read(request.mailid(), status);
  reply.set_status(status);
  return error;
}

int32_t ClaimMail(Play& play, const live::C2S_MailGetReward& request, live::S2C_MailGetReward& reply) {
  reply.set_mailid(request.mailid());
  int32_t status = 0;
  const int32_t error = SMailBox(play.player).Claim(request.mailid(), status);
  reply.set_status(status);
  return error;
}

int32_t RemoveMail(Play& play, const live::C2S_MailRemove& request, live::S2C_MailRemove& reply) {
  reply.set_mailid(request.mailid());
  return SMailBox(play.player).Remove(request.mailid());
}

int32_t ClaimAllMail(Play& play, const live::C2S_MailGetRewardAll& request, live::S2C_MailGetRewardAll& reply) {
  const std::vector<int64_t> ids(request.mailids().begin(), request.mailids().end());
  const int32_t error = SMailBox(play.player).ClaimAll(ids);
  // The reply repeats the requested ids as they came, and only on success; after an error the list
  // stays empty.
  if (error == ErrorCode::ERR_Success) *reply.mutable_mailids() = request.mailids();
  return error;
}

int32_t RemoveAllMail(Play& play, const live::C2S_MailRemoveAll& request, live::S2C_MailRemoveAll& reply) {
  const std::vector<int64_t> ids(request.mailids().begin(), request.mailids().end());
  // Unlike ClaimAllMail, this lists the ids the mailbox returns rather than those requested. The
  // result is a success even when that list is empty.
  for (const int64_t id : SMailBox(play.player).RemoveFinished(ids)) reply.add_mailids(id);
  return ErrorCode::ERR_Success;
}

void WelcomeMail(SRolePlayer& player) { SMailBox(player).Welcome(); }

}  // namespace

// A new role's first mails go out as pushes when it first enters the game; the client asks for the list after.
void AddMailService(ServiceBook& services) {
  services.After({AddRoleService});
  services.rules.Add(ListMail);
  services.rules.Add(ReadMail);
  services.rules.Add(ClaimMail);
  services.rules.Add(RemoveMail);
  services.rules.Add(ClaimAllMail);
  services.rules.Add(RemoveAllMail);
  services.entry.push_back(WelcomeMail);
}

}  // namespace emberwick::localserver
