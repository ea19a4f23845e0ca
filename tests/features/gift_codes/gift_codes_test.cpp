// Gift codes against the real local server: the client's checks in their order, the cool-down and its lengthening
// after three refusals, and the memory that refuses a used code or batch without asking.
#include "features/gift_codes/gift_code_manager.h"
#include "features/role_in_play.h"
#include "framework/core/text/localization_manager.h"
#include "game/role/role_player_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/social.h"

namespace emberwick::gift_codes {
namespace {

using framework::Localize;
using testing::ElementsAre;

constexpr int32_t kGems = 99990002;

class GiftCodeTest : public RoleInPlay {
 protected:
  void SetUp() override {
    Start();
    Settle();
    TakeTips();
  }

  static GiftCodeManager& Manager() { return GiftCodeManager::Instance(); }
  int Sent() const { return run.Server().ReceivedCount("C2S_SubmitGiftCode"); }
  static int64_t Gems() { return game::RolePlayerManager::Instance().GetPackageItemNumber(kGems); }
  // Past any cool-down of 2 seconds, then the submit and its answer.
  std::vector<std::string> Submit(const std::string& code) {
    // The wait comes first, so that the submit is not caught by the ordinary cool-down of the one
    // before. It does not outlast the longer wait after three refusals, which the last test relies
    // on.
    run.StepSeconds(2);
    Manager().RequestSubmitGiftCode(code);
    Settle();
    return TakeTips();
  }
};

TEST_F(GiftCodeTest, TheClientRefusesMalformedCodesInOrderWithoutAsking) {
  // Lengths from 6 to 16 pass, and 5 and 17 do not. Characters are counted, not bytes: the six
  // Chinese ones take 18 bytes in UTF-8 and still pass. The full-width A is refused all the same.
  // "a-b" is both too short and malformed, and its tip shows that the length is checked first.
  const struct {
    std::string code;
    const char* tip;
    bool sent;
  } cases[] = {
      {"", "ui_giftcode_empty", false},
      {"ABCDE", "ui_giftcode_length", false},
      {"ABCDEFGHIJKLMNOPQ", "ui_giftcode_length", false},
      {"ABCDEFGHIJKLMNOP", "ui_giftcode_invalid", true},  // 16 pass the client; the server knows no such code
      {"ABC DEF", "ui_giftcode_invalid", false},
      {"ABC-DEF", "ui_giftcode_invalid", false},
      {"ＡBCDEF", "ui_giftcode_invalid", false},
      {"礼包码礼包码", "ui_giftcode_invalid", true},
      {"a-b", "ui_giftcode_length", false},
  };
  int sent = Sent();
  for (const auto& each : cases) {
    EXPECT_THAT(Submit(each.code), ElementsAre(Localize(each.tip))) << each.code;
    sent += each.sent ? 1 : 0;
    // The client and the server refuse an invalid code with the same tip, so only the count of
    // requests tells which of them did.
    EXPECT_EQ(Sent(), sent) << each.code;
  }
}

TEST_F(GiftCodeTest, ASubmitWithinTheCoolDownShowsTheSecondsLeftEvenAfterAClientRefusal) {
  run.StepSeconds(2);
  // Too short to be sent, yet it starts the cool-down. The submit right after it is told 2
  // seconds, and the one 1.5 seconds later is told 1, as the half second left is rounded up.
  Manager().RequestSubmitGiftCode("ABC");
  Manager().RequestSubmitGiftCode("EMBERWICK");
  run.StepSeconds(1.5);
  Manager().RequestSubmitGiftCode("EMBERWICK");
  EXPECT_THAT(TakeTips(), ElementsAre(Localize("ui_giftcode_length"), Localize("ui_giftcode_coldtime", 2),
                                      Localize("ui_giftcode_coldtime", 1)));
  EXPECT_EQ(Sent(), 0);
}

TEST_F(GiftCodeTest, UsedCodesAndBatchesAreRefusedLocallyAndThreeRefusalsLengthenTheWait) {
  const int64_t gems = Gems();
  // Contains, not ElementsAre, so that other tips may come along with the success.
  EXPECT_THAT(Submit("EMBERWICK"), testing::Contains(Localize("ui_giftcode_success")));
  EXPECT_GT(Gems(), gems);
  EXPECT_THAT(Submit("EMBERWICK"), ElementsAre(Localize("ui_giftcode_alrady")));
  EXPECT_EQ(Sent(), 1) << "a used code is refused without a request";

  EXPECT_THAT(Submit("HEARTHFIRE"), testing::Contains(Localize("ui_giftcode_success")));
  EXPECT_THAT(Submit("HEARTHSPARK"), ElementsAre(Localize("ui_giftcode_alradybatch")));
  EXPECT_THAT(Submit("HEARTHSPARK"), ElementsAre(Localize("ui_giftcode_alradybatch")));
  // The three are EMBERWICK, HEARTHFIRE and the first HEARTHSPARK. The second HEARTHSPARK is
  // refused from memory.
  EXPECT_EQ(Sent(), 3) << "a code of a used batch is asked about once";
  // HEARTHSPARK was refused twice but counts once: the repeat that never reached the server adds
  // nothing.
  EXPECT_EQ(Manager().ErrorTime, 1);
  EXPECT_FLOAT_EQ(Manager().ColdTime, GiftCodeManager::InitColdTime);

  EXPECT_THAT(Submit("FROSTFALL2025"), ElementsAre(Localize("ui_giftcode_expired")));
  EXPECT_THAT(Submit("PHONEONLY"), ElementsAre(Localize("ui_giftcode_invalid")));
  // HEARTHSPARK, FROSTFALL2025 and PHONEONLY make three refusals with no success between them,
  // which switches the wait to ForcedColdTime.
  EXPECT_EQ(Manager().ErrorTime, 3);
  EXPECT_FLOAT_EQ(Manager().ColdTime, GiftCodeManager::ForcedColdTime);
  EXPECT_THAT(Submit("LANTERN2026"), ElementsAre(Localize("ui_giftcode_coldtime", 12)));
  // These 10 seconds and the 2 inside the next Submit cover the 12 that were left.
  run.StepSeconds(10);
  EXPECT_THAT(Submit("LANTERN2026"), testing::Contains(Localize("ui_giftcode_success")));
  // A success clears the count and brings the short wait back.
  EXPECT_EQ(Manager().ErrorTime, 0);
  EXPECT_FLOAT_EQ(Manager().ColdTime, GiftCodeManager::InitColdTime);

  // An answer that the table does not list shows nothing and is not counted.
  live::S2C_SubmitGiftCode other;
  other.set_error(200533);
  S2C_SubmitGiftCodeHandler(other);
  EXPECT_TRUE(TakeTips().empty());
  EXPECT_EQ(Manager().ErrorTime, 0);
}

}  // namespace
}  // namespace emberwick::gift_codes
