// The mail box against the real local server: the key mails' texts, the red dots, what is refused before asking, the
// tips of the answers, the one-key claim and delete, and the full list that replaces everything it held.
#include "features/mail/mail_box_manager.h"
#include "features/role_in_play.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "game/red_dots/red_dot_manager.h"
#include "game/role/role_player_manager.h"
#include "simserver/mail/mail_box.h"
#include "simserver/player/role_player.h"

namespace emberwick::mail {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::Localize;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kGold = 99990001;
constexpr auto kClaimed = static_cast<int32_t>(EMailBoxStatus::AlreadyGetReward);

class MailTest : public RoleInPlay {
 protected:
  // The tips raised while logging in are thrown away, so that a test's first ElementsAre on
  // TakeTips sees only what the test itself caused.
  void SetUp() override {
    Start();
    Settle();
    TakeTips();
  }

  static int32_t Dot(std::string_view path) { return game::RedDotManager::Instance().GetValue(path); }
  static int32_t MailDot(int64_t id) { return Dot(MailBoxManager::ItemRedDot(id)); }
  // Keeps the order of the client's list and repeats an id that is listed twice, which the
  // duplicate push test relies on.
  static std::vector<int64_t> Ids() {
    std::vector<int64_t> ids;
    for (const MailInfoPtr& info : RoleMail().MailInfos()) ids.push_back(info->UID);
    return ids;
  }
  // Puts the mail straight into the role's box on the server, then settles so that the client has
  // it before the id is returned. Callers can therefore look the id up at once.
  int64_t ServerSend(simserver::DBMail mail) {
    int64_t id = 0;
    run.Server().WithRole(kAccount, [&](simserver::SRolePlayer& player) {
      id = simserver::mail::SMailBox(player).Send(std::move(mail));
    });
    Settle();
    return id;
  }
  int64_t SendGold(int32_t count) {
    return ServerSend({.Title = "Gold", .Items = {{.ItemId = kGold, .Count = count}}});
  }
  // Drops mails on the server without the client hearing of it.
  void ServerForget(int64_t id) {
    // Nothing is pushed or settled here, so the client keeps its copy until it asks for the full
    // list. That gap lets a test ask for a mail the server no longer has.
    run.Server().WithRole(kAccount, [&](simserver::SRolePlayer& player) {
      std::erase_if(simserver::MailData(player).Mails, [id](const auto& kept) { return kept.Id == id; });
    });
  }
};

TEST_F(MailTest, KeyMailsAreLocalisedAndFormattedAndPlainOnesShownAsSent) {
  // The text before the first @@ is the key and the parts after it are its arguments: the first
  // row becomes the key with "3" and "500".
  const struct {
    std::string content;
    std::string shown;
  } cases[] = {
      {"mail_welcome_event_content@@3@@500", Localize("mail_welcome_event_content", "3", "500")},
      {"mail_welcome_gift_content", Localize("mail_welcome_gift_content")},
      {"", ""},
  };
  for (const auto& each : cases) EXPECT_EQ(ParseLocalizedContent(each.content), each.shown) << each.content;
  // The loop compares two localised texts, which would also match if both ignored their arguments.
  // Finding 500 in the text shows that the arguments are really put in.
  EXPECT_NE(Localize("mail_welcome_event_content", "3", "500").find("500"), std::string::npos);

  const int64_t key = ServerSend({.SenderName = "mail_title_sender",
                                  .Title = "mail_welcome_event_title",
                                  .Content = "mail_welcome_gift_content",
                                  .IsKeyParse = 1});
  // Has the same title key as the mail above but no IsKeyParse, so the key itself is shown and the
  // @@ in its content is not split.
  const int64_t plain = ServerSend({.SenderName = "Ann", .Title = "mail_welcome_event_title", .Content = "a@@b"});
  EXPECT_EQ(RoleMail().GetMailInfo(key)->Title, Localize("mail_welcome_event_title"));
  EXPECT_EQ(RoleMail().GetMailInfo(key)->SenderName, "mail_title_sender") << "never localised";
  EXPECT_EQ(RoleMail().GetMailInfo(plain)->Title, "mail_welcome_event_title");
  EXPECT_EQ(RoleMail().GetMailInfo(plain)->Content, "a@@b");
}

TEST_F(MailTest, TheFirstMailsArriveAndLightTheirDots) {
  EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
  const MailInfoPtr gift = RoleMail().GetMailInfo(2);
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->Title, Localize("mail_welcome_gift_title"));
  EXPECT_EQ(gift->PropDatas.size(), 2u);
  EXPECT_EQ(RoleMail().GetMailInfo(3)->Content, Localize("mail_welcome_event_content", "7", "500"));
  // None of the three has been read yet, so even mail 1, which has no items, has its dot.
  for (const int64_t id : Ids()) EXPECT_EQ(MailDot(id), 1) << id;
  EXPECT_GT(Dot(MailBoxManager::MAIN_UI_MAIL), 0);
}

TEST_F(MailTest, ReadClaimAndDeleteFollowTheServerAndRefuseTheObvious) {
  const int64_t gold = SendGold(40);
  // Counted up front, so that the check further down measures just the claims made by this test.
  const int claimsBefore = run.Server().ReceivedCount("C2S_MailGetReward");

  RoleMail().RequestMailDelete(gold);
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_have_item_to_get")));

  RoleMail().RequestMailRead(gold);
  Settle();
  EXPECT_EQ(RoleMail().GetMailInfo(gold)->Status, 1);
  EXPECT_EQ(MailDot(gold), 1) << "items still wait";
  // Taken after the first read has settled; an equal count later means that the second read sent
  // nothing.
  const int readsBefore = run.Server().ReceivedCount("C2S_MailRead");
  RoleMail().RequestMailRead(gold);
  Settle();
  EXPECT_EQ(run.Server().ReceivedCount("C2S_MailRead"), readsBefore) << "read once";

  // The role may already own gold, so the claim is checked as a gain of 40 over this number.
  const int64_t held = game::RolePlayerManager::Instance().GetPackageItemNumber(kGold);
  RoleMail().RequestMailGetReward(gold);
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_get_success")));
  EXPECT_EQ(RoleMail().GetMailInfo(gold)->Status, kClaimed);
  EXPECT_EQ(MailDot(gold), 0);
  EXPECT_EQ(game::RolePlayerManager::Instance().GetPackageItemNumber(kGold), held + 40);

  RoleMail().RequestMailGetReward(gold);
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_alreay_get2")));
  // Two claims were made but one reached the server: the client answered the second by itself from
  // the mail's claimed status.
  EXPECT_EQ(run.Server().ReceivedCount("C2S_MailGetReward"), claimsBefore + 1);

  // The server's own refusals: a plain mail has nothing to claim; a mail it no longer holds is not found.
  RoleMail().RequestMailGetReward(1);
  // The client still holds this mail as claimed, so the delete passes its own checks and it is the
  // server that answers "not found". The two tips are expected in the order of the requests.
  ServerForget(gold);
  RoleMail().RequestMailDelete(gold);
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_not_attach"), Localize("ui_mail_not_found")));

  RoleMail().RequestMailRead(1);
  Settle();
  RoleMail().RequestMailDelete(1);
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_delete_success")));
  EXPECT_FALSE(RoleMail().GetMailInfo(1));
  EXPECT_EQ(MailDot(1), 0);
}

TEST_F(MailTest, OneKeyClaimAndDeleteTakeOnlyWhatQualifies) {
  RoleMail().RequestDeleteAll();
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_not_have_to_del"))) << "all three are unread";

  const int64_t second = SendGold(5);
  RoleMail().RequestOneKeyRewards();
  Settle();
  EXPECT_THAT(TakeTips(), Contains(Localize("ui_mail_onekey_get_success"))) << "after the gains' own";
  EXPECT_EQ(RoleMail().GetMailInfo(2)->Status, kClaimed);
  EXPECT_EQ(RoleMail().GetMailInfo(second)->Status, kClaimed);
  EXPECT_EQ(RoleMail().GetMailInfo(1)->Status, 0) << "a mail without items is not touched";

  RoleMail().RequestOneKeyRewards();
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_not_have_to_get")));

  // Reading mail 1 makes it deletable. The delete then takes 1 (read, without items) and 2 and the
  // gold mail (both claimed), and leaves 3, which was never read and had nothing to claim.
  RoleMail().RequestMailRead(1);
  Settle();
  RoleMail().RequestDeleteAll();
  Settle();
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_mail_onekey_delete_success")));
  EXPECT_THAT(Ids(), ElementsAre(3)) << "the unread mail stays";
  // Server and client both start again, so the list that follows comes from what was saved and not
  // from memory.
  RestartBoth();
  Settle();
  EXPECT_THAT(Ids(), ElementsAre(3)) << "kept by the server";
}

TEST_F(MailTest, AFullListReplacesTheListTheLookupAndTheDots) {
  int inits = 0;
  GameEventController::Instance().AddEvent(EGameEventEnum::MailInfoInit, {this, [&] { ++inits; }});
  // Mail 2 goes from the server alone; the client has to notice its absence from the full list,
  // since no delete is announced.
  ServerForget(2);
  RoleMail().RequestAllMail();
  Settle();
  EXPECT_EQ(inits, 1);
  EXPECT_THAT(Ids(), ElementsAre(1, 3));
  EXPECT_FALSE(RoleMail().GetMailInfo(2));
  EXPECT_EQ(MailDot(2), 0) << "a mail that left the list loses its dot";

  ServerForget(1);
  ServerForget(3);
  RoleMail().RequestAllMail();
  Settle();
  EXPECT_THAT(Ids(), IsEmpty());
  EXPECT_FALSE(RoleMail().GetMailInfo(1)) << "an empty list empties the lookup too";
  EXPECT_EQ(Dot(MailBoxManager::MAIN_UI_MAIL), 0);

  // A duplicate push is logged and still appended.
  const int64_t fresh = SendGold(1);
  // Adds the very record the client already holds, so the list ends up with two entries under one
  // id.
  RoleMail().AddMailInfo(RoleMail().GetMailInfo(fresh));
  EXPECT_THAT(Ids(), ElementsAre(fresh, fresh));
  // The handler writes to the local counter, so it has to go before that counter does. An ASSERT
  // that returned early would skip this line.
  GameEventController::Instance().RemoveEventsOf(this);
}

TEST(MailSortTest, UnreadThenReadThenClaimedOldestFirst) {
  auto make = [](int64_t id, int32_t status, int64_t time) {
    auto info = std::make_shared<MailInfo>();
    info->UID = id;
    info->Status = status;
    info->SendTime = time;
    return info;
  };
  // The arguments are id, status and send time. Status 0 gives 4 (time 3) and 2 (time 9), status 1
  // gives 5 (time 2) and 3 (time 5), and mail 1 comes last for its status 2 although it is the
  // oldest.
  std::vector<MailInfoPtr> list = {make(1, 2, 1), make(2, 0, 9), make(3, 1, 5), make(4, 0, 3), make(5, 1, 2)};
  // A negative result puts the first mail ahead. The test must stay "< 0": with "<= 0" equal mails
  // would each come before the other, which a sort does not allow.
  std::ranges::sort(list, [](const auto& a, const auto& b) { return MailBoxManager::SortMailInfos(*a, *b) < 0; });
  std::vector<int64_t> ids;
  for (const auto& info : list) ids.push_back(info->UID);
  EXPECT_THAT(ids, ElementsAre(4, 2, 5, 3, 1));
  // Ids take no part in the comparison: with the same status and time the mails are equal, and an
  // unstable sort may leave them in either order.
  EXPECT_EQ(MailBoxManager::SortMailInfos(*make(1, 0, 4), *make(2, 0, 4)), 0);
}

}  // namespace
}  // namespace emberwick::mail
