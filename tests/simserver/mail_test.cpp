// The mail box on the server: the first mails, the ids and times, and what read, claim, delete, claim-all and
// delete-all change or refuse.
#include "protocol/live/error_code.h"
#include "rules_fixture.h"
#include "simserver/mail/mail_box.h"

namespace emberwick::simserver {
namespace {

using live::ErrorCode;
using mail::SMailBox;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kGold = 99990001;

// The helpers build a new SMailBox for each send, so what carries over from one call to the next
// lives in the player's MailData, not in the box.
class MailTest : public RulesTest {
 protected:
  int64_t SendPlain() { return SMailBox(player).Send({.SenderName = "Keeper", .Title = "Hello", .Content = "Hi"}); }
  // Sends a mail with one attached item. The attachment is what lets Claim answer 0 and makes
  // Remove refuse until the claim is done; a SendPlain mail has none.
  int64_t SendGold(int32_t count) {
    return SMailBox(player).Send({.Title = "Gold", .Items = {{.ItemId = kGold, .Count = count}}});
  }
  // Returns a pointer into the Mails vector, or null when the id is absent. Sending or removing a
  // mail can move the elements, so look the mail up again instead of keeping the pointer.
  const DBMail* Find(int64_t id) {
    for (const DBMail& kept : MailData(player).Mails) {
      if (kept.Id == id) return &kept;
    }
    return nullptr;
  }
  std::vector<int64_t> Ids() {
    std::vector<int64_t> ids;
    for (const DBMail& kept : MailData(player).Mails) ids.push_back(kept.Id);
    return ids;
  }
};

TEST_F(MailTest, ANewRoleGetsThreeMailsOnceWithRisingIdsAndUnixMilliseconds) {
  SMailBox(player).Welcome();
  EXPECT_THAT(Pushed(), ElementsAre("S2C_MailAdd", "S2C_MailAdd", "S2C_MailAdd"));
  const auto& mails = MailData(player).Mails;
  ASSERT_EQ(mails.size(), 3u);
  EXPECT_TRUE(mails[0].IsKeyParse) << "each welcome mail speaks the player's language";
  EXPECT_TRUE(mails[0].Items.empty());
  EXPECT_FALSE(mails[1].Items.empty());
  EXPECT_TRUE(mails[2].IsKeyParse);
  EXPECT_NE(mails[2].Content.find("@@"), std::string::npos) << "a key with arguments";
  EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
  // This is the stepped clock's start as given, without the fixture's 8 hour local offset.
  EXPECT_EQ(mails[0].SendTime, 1'704'067'200'000);

  // Deleting them all does not bring them back, and a later mail takes a new id.
  MailData(player).Mails.clear();
  // The box is empty here, yet nothing is sent and the next id is 4, not 1. So neither the welcome
  // nor the id counter may be worked out from the mails still held.
  SMailBox(player).Welcome();
  EXPECT_THAT(Pushed(), IsEmpty());
  EXPECT_EQ(SendPlain(), 4);
  Reload();
  EXPECT_THAT(Ids(), ElementsAre(4)) << "the mail box is saved with the role";
}

TEST_F(MailTest, ReadClaimAndDeleteAnswerTheirCodes) {
  const int64_t plain = SendPlain();
  const int64_t gold = SendGold(250);
  SMailBox box(player);
  // Starts at a value no successful step yields, so the first row can show that a refused read
  // leaves it untouched.
  int32_t status = -1;
  const int64_t goldBefore = player.GetItemNumber(kGold);

  // The rows share one box and one status and must run in this order. "claim unknown" expects 1
  // because the earlier read left it there, and "read claimed" expects 2 because reading must not
  // lower a claimed mail back to read.
  const struct {
    const char* what;
    int32_t (*call)(SMailBox&, int64_t, int32_t&);
    int64_t id;
    int32_t error, status;
  } steps[] = {
      {"read unknown", [](SMailBox& b, int64_t id, int32_t& s) { return b.Read(id, s); }, 99,
       ErrorCode::ERR_MailBoxMailIdInValid, -1},
      {"read plain", [](SMailBox& b, int64_t id, int32_t& s) { return b.Read(id, s); }, plain, 0, 1},
      {"claim plain", [](SMailBox& b, int64_t id, int32_t& s) { return b.Claim(id, s); }, plain,
       ErrorCode::ERR_MailBoxMailNoReward, 1},
      {"claim unknown", [](SMailBox& b, int64_t id, int32_t& s) { return b.Claim(id, s); }, 99,
       ErrorCode::ERR_MailBoxMailIdInValid, 1},
      {"claim gold unread", [](SMailBox& b, int64_t id, int32_t& s) { return b.Claim(id, s); }, gold, 0, 2},
      {"claim gold again", [](SMailBox& b, int64_t id, int32_t& s) { return b.Claim(id, s); }, gold,
       ErrorCode::ERR_MailBoxMailAlreadyGetReward, 2},
      {"read claimed", [](SMailBox& b, int64_t id, int32_t& s) { return b.Read(id, s); }, gold, 0, 2},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(step.call(box, step.id, status), step.error) << step.what;
    EXPECT_EQ(status, step.status) << step.what;
  }
  EXPECT_EQ(player.GetItemNumber(kGold), goldBefore + 250) << "paid once";

  // An unclaimed reward blocks removal even though the same kind of mail, once claimed, goes
  // through below. The plain mail was read above and has nothing to claim.
  const int64_t waiting = SendGold(5);
  EXPECT_EQ(box.Remove(waiting), ErrorCode::ERR_MailBoxHaveReward);
  EXPECT_EQ(box.Remove(99), ErrorCode::ERR_MailBoxMailIdInValid);
  EXPECT_EQ(box.Remove(gold), 0);
  EXPECT_EQ(box.Remove(plain), 0);
  EXPECT_THAT(Ids(), ElementsAre(waiting));
}

TEST_F(MailTest, ClaimAllIsAllOrNothing) {
  const int64_t first = SendGold(10);
  const int64_t second = SendGold(20);
  const int64_t plain = SendPlain();
  SMailBox box(player);
  const int64_t goldBefore = player.GetItemNumber(kGold);
  // Three of these lists begin with a mail that could be claimed by itself, so paying while still
  // checking would already have added 10 gold. The other faults are a mail without reward, an
  // unknown id, a repeated id and an empty list.
  const std::vector<std::vector<int64_t>> refused = {{first, plain}, {first, 99}, {first, first}, {}};
  for (const auto& ids : refused) EXPECT_NE(box.ClaimAll(ids), 0);
  EXPECT_EQ(player.GetItemNumber(kGold), goldBefore);
  EXPECT_EQ(Find(first)->Status, mail::kUnRead);

  const std::vector<int64_t> both = {first, second};
  EXPECT_EQ(box.ClaimAll(both), 0);
  EXPECT_EQ(player.GetItemNumber(kGold), goldBefore + 30);
  EXPECT_EQ(Find(second)->Status, mail::kClaimed);
  EXPECT_NE(box.ClaimAll(both), 0) << "claimed already";
}

TEST_F(MailTest, DeleteAllRemovesOnlyFinishedMails) {
  const int64_t unread = SendPlain();
  const int64_t read = SendPlain();
  const int64_t waiting = SendGold(1);
  const int64_t claimed = SendGold(1);
  SMailBox box(player);
  int32_t status = 0;
  box.Read(read, status);
  box.Read(waiting, status);
  box.Claim(claimed, status);
  const std::vector<int64_t> asked = {unread, read, waiting, claimed, 99};
  // A mail is finished when it is read with nothing attached, or claimed. The waiting mail was
  // read but still holds its item, and the unread one stays although it has no item. The unknown
  // id 99 is skipped without failing the rest, and the result names just the removed ids.
  EXPECT_THAT(box.RemoveFinished(asked), ElementsAre(read, claimed));
  EXPECT_THAT(Ids(), ElementsAre(unread, waiting));
}

}  // namespace
}  // namespace emberwick::simserver
