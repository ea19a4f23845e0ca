/*
 * Checks what reaches the disk for accounts and roles, and what comes back. Some tests write the
 * JSON files by hand and load them through the managers, others change a role and read its file.
 * The first test needs no server and works on RoleFileText alone, comparing its text with the full
 * ToJson output. The rest share the fixture's temporary folder, so a second manager on it stands
 * for a restart.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "simserver/rules_fixture.h"

namespace emberwick::simserver {
namespace {

using namespace small;
using testing::HasSubstr;
using testing::Not;

class SavesTest : public RulesTest {
 protected:
  std::filesystem::path RoleFile(int64_t id) { return folder.Path() / "RoleData" / fmt::format("{}.json", id); }
  std::filesystem::path AccountFile() { return folder.Path() / "Account" / "ash.json"; }

  // Refers to the fixture's context and players. Being a member of the derived class, it is built
  // after them and destroyed before them.
  SAccountMgr accounts{context, players};
};

TEST(RoleFileTextTest, TheTextIsTheRecordsWholeJsonAfterEachChangeAndNothingUnchangedIsWrittenTwice) {
  // 65536 characters, so that one step can change a long section by a single y at its end. The
  // steps also drop whole sections and move the unknown field Later from inside Live to the top
  // level.
  const std::string bigText(1 << 16, 'x');
  // Each step is the role file as a service would leave it: a field of the role, or a section of either part.
  const std::string steps[] = {
      R"({})",
      R"({})",
      R"({"RoleName":"Ash","PackageData":{"Items":[{"Id":1,"ItemId":7,"Count":3}]}})",
      R"({"RoleName":"Ash","PackageData":{"Items":[{"Id":1,"ItemId":7,"Count":3}]},"Live":{"Energy":5}})",
      R"({"Live":{"Energy":5,"FeedBack":{"FeedBacks":[{"Id":1,"Content":")" + bigText + R"("}]}}})",
      R"({"Live":{"Energy":5,"FeedBack":{"FeedBacks":[{"Id":1,"Content":")" + bigText + R"(y"}]}}})",
      R"({"Live":{"Dungeons":{"TowerWon":2},"Later":[1]}})",
      R"({"Later":{"Kept":true},"Live":{"Dungeons":{"TowerWon":2}}})",
  };
  RoleFileText text;
  for (size_t step = 0; step < std::size(steps); ++step) {
    DBPlayer record;
    FromJson(steps[step], record);
    // The JSON of step 1 equals that of step 0, so this name is the change that makes Update
    // return true. Its quotes and the byte that is not valid UTF-8 also test the escaping.
    if (step == 1) record.RoleName = "Ash \"the\" \xff";
    EXPECT_TRUE(text.Update(record)) << step;
    EXPECT_EQ(text.Text(), ToJson(record)) << step;
    if (step == 2) continue;  // As when writing failed: it is asked for again.
    text.MarkWritten();
    // Once marked as written, the same record must ask for no further write.
    EXPECT_FALSE(text.Update(record)) << step;
  }
}

TEST_F(SavesTest, AnAccountIsMadeByItsFirstLoginAndChecksItsPasswordAfterARestart) {
  const SAccountData* ash = accounts.Login("ash", "secret1").account;
  ASSERT_TRUE(ash);
  ASSERT_EQ(ash->RoleIds.size(), 1u);
  EXPECT_TRUE(exists(RoleFile(ash->RoleIds[0])));
  EXPECT_THAT(*files::Read(AccountFile()), Not(HasSubstr("secret1")));

  // A new manager has no account in memory, so the password check and the role ids below have to
  // come from the file.
  SAccountMgr restarted(context, players);
  EXPECT_EQ(restarted.Login("ash", "secret2").error, SErrorCode::PasswordInValid);
  EXPECT_EQ(restarted.Login("ash", "secret1").account->RoleIds, ash->RoleIds);
  EXPECT_TRUE(restarted.EnterGame(*ash, ash->RoleIds[0]));
  EXPECT_FALSE(restarted.EnterGame(*ash, player.Id())) << "another account's role";
}

TEST_F(SavesTest, RefusedLoginsCreateNothing) {
  // Account names become file names, so path parts and separators are refused. The braced 'a', 0
  // builds a two-character string with a zero inside, which a plain literal would cut off at the
  // zero.
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "../ash", "a\\b", {'a', 0}, std::string(300, 'a')}) {
    EXPECT_EQ(accounts.Login(name, "secret").error, SErrorCode::AccountNameInValid) << name;
  }
  EXPECT_EQ(accounts.Login("ash", "").error, SErrorCode::PasswordInValid);
  // Not even the folder exists, so the checks run before the first write.
  EXPECT_FALSE(exists(folder.Path() / "Account"));
}

TEST_F(SavesTest, ADamagedFileIsReportedAndLeftAlone) {
  // The texts are cut off, of the wrong type, out of the field's range, an array instead of an
  // object, and empty. An empty file counts as damaged, not as an account still to be made.
  for (const std::string text : {R"({"AccountName":"as)", R"({"RoleIds":7})", R"({"Type":70000})", "[]", ""}) {
    files::Write(AccountFile(), text);
    EXPECT_THAT([&] { accounts.Login("ash", "secret"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("ash.json")));
    EXPECT_EQ(files::Read(AccountFile()), text);
  }
}

// The quests, of the small game's rows, go through their manager and come back the same.
TEST_F(SavesTest, SectionsWithoutAManagerSurviveALoadAndASave) {
  // The gold is 2^53 + 1, which a double would round to an even number; the odd LastRewardTime has
  // the same purpose. Both must stay integers from load to save.
  const auto before = nlohmann::json::parse(R"({"RoleId":5,"GoldMoney":9007199254740993,
    "Pay":{"PayInfos":[{"PayId":1,"IsFirst":1}]},
    "QuestData":{"ArchievementCfgId":-1,"QuestInfos":[{"Id":2,"CfgId":12,"Status":1,"CurrentProcess":4}],
                 "AchievementInfos":[{"Id":3,"CfgId":3,"Count":6,"Status":1}]},
    "ActiveTreasureBoxData":{"Point":7,"PointRewardId":8,"Items":[]},
    "OfflineRewardData":{"ChapterId":2,"LastRewardTime":638000000000000001,"ItemTimes":[{"ItemId":1,"BalanceTime":0.1}]},
    "PullCardData":{"TotalPullCount":11,"CurrentPullCount":12,"TargetRewardId":13,"PullPoint":14,"TodayPullCount":15,
                    "LastResetTime":16}})");
  files::Write(RoleFile(5), before.dump());
  SRolePlayer& loaded = *players.GetPlayerFromDB(5);
  loaded.CreateTime("Ash");
  players.SavePlayer(loaded);

  const auto after = nlohmann::json::parse(*files::Read(RoleFile(5)));
  // Compares in one direction, so the saved file may have more keys than the hand-written one but
  // must not lose or alter those.
  for (const auto& [key, value] : before.items()) EXPECT_EQ(after[key], value) << key;
  EXPECT_EQ(after["CreateTime"], 1'704'067'200 + 8 * 3600) << "seconds on the local clock";
}

TEST_F(SavesTest, EnteringAgainKeepsUnsavedProgressButNotEnergy) {
  player.AddGoldMoney(5);
  player.AddItem(kEnergy, 5, false);
  Reload();
  EXPECT_EQ(player.GetItemNumber(kGold), 5);
  EXPECT_EQ(player.GetItemNumber(kEnergy), 0);
}

TEST_F(SavesTest, ARoleSavesItselfEveryTwoMinutes) {
  player.AddGoldMoney(5);
  // Steps the clock in quarter seconds, 476 steps for 119 seconds, with an AutoSave after each.
  // The gold is read from the file through a separate ServerDataManager, as the role in memory has
  // 5 from the start.
  const auto savedGoldAfter = [&](int seconds) {
    for (int step = 0; step < seconds * 4; ++step) {
      clock.Step(0.25);
      clock.BeginFrame();
      players.AutoSave();
    }
    return ServerDataManager(folder.Path()).LoadPlayerDb(player.Id())->GoldMoney;
  };
  EXPECT_EQ(savedGoldAfter(119), 0);
  // The clock runs on from the first call, so this reads the file at 121 seconds, just past the
  // two minutes.
  EXPECT_EQ(savedGoldAfter(2), 5);
}

}  // namespace
}  // namespace emberwick::simserver
