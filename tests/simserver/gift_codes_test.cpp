// Gift codes on the server: the table's form, and what redeeming gives, remembers and refuses.
#include "simserver/gift_codes/gift_codes.h"
#include "protocol/live/error_code.h"
#include "rules_fixture.h"

namespace emberwick::simserver {
namespace {

using gift_codes::GiftCodeTable;
using live::ErrorCode;

// The fixture's clock stands at 1 January 2024.
constexpr char kTable[] = R"(# code batch last-day rewards platform
WELCOME1   1  2030-12-31  99990001,500;99990002,20
SPARKA     2  2030-12-31  99990002,5   # one batch, two codes
SPARKB     2  2030-12-31  99990002,5
OLDCODE    3  2023-12-31  99990001,1
LASTDAY    4  2024-01-01  99990001,1
PHONE1     5  2030-12-31  99990001,1 phone
DESK1      6  2030-12-31  99990001,1 desktop
)";

// Runs the redeeming function against a small table and the fixture's player. The table is a
// member, parsed anew for each test, so a row that one test adds is not there for the next.
class GiftCodeTest : public RulesTest {
 protected:
  int32_t Redeem(std::string_view code) {
    // Both numbers start at -1, so a batch read afterwards was written by this very call and not
    // by an earlier one.
    int32_t batch = -1;
    lastBatch = -1;
    const int32_t error = gift_codes::Redeem(player, table, code, batch);
    lastBatch = batch;
    return error;
  }

  GiftCodeTable table = GiftCodeTable::Parse(kTable);
  int32_t lastBatch = -1;
};

TEST_F(GiftCodeTest, TheTableReadsCodesBatchesDaysRewardsAndPlatforms) {
  ASSERT_EQ(table.Rows().size(), 7u);
  const gift_codes::GiftCodeRow& welcome = *table.Find("WELCOME1");
  EXPECT_EQ(welcome.Batch, 1);
  EXPECT_EQ(welcome.Rewards.size(), 2u);
  EXPECT_EQ(welcome.Rewards[1].ItemId, small::kGems);
  EXPECT_EQ(welcome.Rewards[1].Count, 20);
  // 1 January 2024 begins at 1'704'067'200'000 ms; one day of 86'400'000 ms more gives the first
  // moment of 2 January.
  EXPECT_EQ(table.Find("LASTDAY")->ExpiresAt, 1'704'153'600'000) << "the end of 1 January 2024, UTC";
  EXPECT_EQ(table.Find("PHONE1")->Platform, "phone");
  EXPECT_EQ(table.Find("welcome1"), nullptr) << "codes match exactly";

  // In turn: no rewards, a batch that is no number, a day that February lacks, a reward without a
  // count, a count of 0, and one code on two lines.
  for (const char* wrong : {"CODE 1 2030-12-31", "CODE x 2030-12-31 1,1", "CODE 1 2030-02-30 1,1",
                            "CODE 1 2030-12-31 1;2", "CODE 1 2030-12-31 1,0", "A 1 2030-1-1 1,1\nA 2 2030-1-1 1,1"}) {
    EXPECT_THROW(GiftCodeTable::Parse(wrong), std::runtime_error) << wrong;
  }
}

TEST_F(GiftCodeTest, ARedeemedCodeGivesItsRewardsOnceAndItsBatchOnce) {
  const int64_t gold = player.GetItemNumber(small::kGold), gems = player.GetItemNumber(small::kGems);
  EXPECT_EQ(Redeem("WELCOME1"), ErrorCode::ERR_Success);
  EXPECT_EQ(player.GetItemNumber(small::kGold), gold + 500);
  EXPECT_EQ(player.GetItemNumber(small::kGems), gems + 20);
  EXPECT_FALSE(Pushed().empty()) << "the rewards reach the client by the usual pushes";

  // The code itself is asked about before its batch: batch 1 is used up as well, yet the answer is
  // the code's own refusal.
  EXPECT_EQ(Redeem("WELCOME1"), ErrorCode::ERR_GiftCode_Already);
  EXPECT_EQ(Redeem("SPARKA"), ErrorCode::ERR_Success);
  EXPECT_EQ(Redeem("SPARKB"), ErrorCode::ERR_GiftCode_AlreadyBatch);
  // The batch comes back with a refusal too, here the 2 that SPARKA and SPARKB share.
  EXPECT_EQ(lastBatch, 2);
  EXPECT_EQ(player.GetItemNumber(small::kGold), gold + 500) << "refusals give nothing";
  // 20 from WELCOME1 and 5 from SPARKA; SPARKB would have made it 30.
  EXPECT_EQ(player.GetItemNumber(small::kGems), gems + 25);

  Reload();
  EXPECT_EQ(Redeem("WELCOME1"), ErrorCode::ERR_GiftCode_Already) << "the memory is saved with the role";
  EXPECT_EQ(Redeem("SPARKB"), ErrorCode::ERR_GiftCode_AlreadyBatch);
}

TEST_F(GiftCodeTest, UnknownExpiredAndForeignCodesAreRefused) {
  // The cases run on one player, so the order of the two successes is the order of the codes
  // remembered.
  const struct {
    const char* code;
    int32_t error;
  } cases[] = {
      {"NOSUCHCODE", ErrorCode::ERR_GiftCode_NotFind},
      {"welcome1", ErrorCode::ERR_GiftCode_NotFind},
      {"OLDCODE", ErrorCode::ERR_GiftCode_Expire},
      {"PHONE1", ErrorCode::ERR_GiftCode_PlatformInvalid},
      {"LASTDAY", ErrorCode::ERR_Success},
      {"DESK1", ErrorCode::ERR_Success},
  };
  for (const auto& [code, error] : cases) EXPECT_EQ(Redeem(code), error) << code;
  EXPECT_EQ(GiftCodeData(player).Codes, (std::vector<std::string>{"LASTDAY", "DESK1"}));

  // A code works through its last day, UTC, and not a moment longer.
  table.Add({.Code = "LASTDAY2", .Batch = 8, .ExpiresAt = table.Find("LASTDAY")->ExpiresAt});
  // A day on it is 2 January, past the end of LASTDAY. The added row has a code and a batch not
  // redeemed before, so neither can be the reason for the refusal.
  clock.Step(24 * 3600);
  EXPECT_EQ(Redeem("LASTDAY2"), ErrorCode::ERR_GiftCode_Expire);
}

TEST(ServerOwnFiles, AMissingFileHoldsNothingAndAWrongOneIsNamed) {
  files::TemporaryFolder folder;
  ServerContent content;
  // The content's tables are loaded from a single zero byte and, as the refusal below shows, know
  // no item 99990001.
  content.Tables.Load([](std::string_view) { return std::string(1, '\0'); });
  content.LoadOwnFiles(folder.Path());
  EXPECT_TRUE(content.GiftCodes.Rows().empty());
  EXPECT_TRUE(content.Notices.empty());

  std::filesystem::create_directories(folder.Path() / "notices");
  files::Write(folder.Path() / "notices" / "notice_2.json", R"({"Title":"Hi"})");
  content.LoadOwnFiles(folder.Path());
  EXPECT_EQ(content.Notices.at("notice_2.json"), R"({"Title":"Hi"})");

  files::Write(folder.Path() / "gift_codes.rows", "CODE123 1 2030-12-31 99990001,1\n");
  // The line has the right form; it is refused for its reward, which is looked up in the tables.
  EXPECT_THAT([&] { content.LoadOwnFiles(folder.Path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("item 99990001")));
  files::Write(folder.Path() / "gift_codes.rows", "CODE123 1 tomorrow 99990001,1\n");
  EXPECT_THAT([&] { content.LoadOwnFiles(folder.Path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("gift_codes.rows: line 1")));
}

}  // namespace
}  // namespace emberwick::simserver
