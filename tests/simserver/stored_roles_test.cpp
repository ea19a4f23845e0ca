// Role, account and boss rank files that the build before the save records moved into their services wrote: this
// build reads them and writes them back byte for byte, and a role of the small game saves them as that build did.
#include <fmt/format.h>

#include "simserver/dungeons/boss_rank_board.h"
#include "simserver/rules_fixture.h"
#include "simserver/save/server_data_manager.h"

namespace emberwick::simserver {
namespace {

using testing::HasSubstr;

const std::filesystem::path kStored = EMBERWICK_STORED_ROLES;

std::string Stored(const std::string& name) {
  const auto text = files::Read(kStored / name);
  if (!text) throw std::runtime_error("no stored file " + name);
  return *text;
}

// A new role, and a record with every field of every section set.
const char* const kRoles[] = {"fresh-role", "full-role"};

TEST(StoredRolesTest, EveryStoredFileIsWrittenBackByteForByte) {
  for (const std::string name : kRoles) {
    const std::string text = Stored(name + ".json");
    DBPlayer record;
    FromJson(text, record);
    EXPECT_TRUE(record.UnclaimedRole.empty() && record.UnclaimedLive.empty()) << name << ": every key is claimed";
    EXPECT_EQ(ToJson(record), text) << name;
  }
  for (const std::string name : {"fresh-account"}) {
    const std::string text = Stored(name + ".json");
    DBAccount record;
    FromJson(text, record);
    EXPECT_EQ(ToJson(record), text) << name;
  }
}

class StoredRolesPlayTest : public RulesTest {};

// Through every section's load and store, as when the role enters the game and is saved.
TEST_F(StoredRolesPlayTest, ARoleLoadedFromAStoredFileSavesWhatTheEarlierBuildSaved) {
  for (const std::string name : kRoles) {
    DBPlayer record;
    FromJson(Stored(name + ".json"), record);
    ServerDataManager(folder.Path()).SavePlayerDb(record);
    players.SavePlayer(*players.GetPlayerFromDB(record.RoleId));
    EXPECT_EQ(files::Read(folder.Path() / "RoleData" / fmt::format("{}.json", record.RoleId)),
              Stored(name + ".resaved.json"))
        << name;
  }
}

// The boss rank is a record of its own, in the data folder beside the roles.
TEST(StoredRolesTest, TheBossRankReadsAndWritesItsFileAsBefore) {
  files::TemporaryFolder folder;
  const auto file = folder.Path() / "boss_rank.json";
  files::Write(file, Stored("boss-rank.before.json"));
  dungeons::BossRankBoard board(file);
  board.Offer(9, "Cy", 4, 50);
  board.Offer(7, "Ann \xc3\xa9 \"q\"", 3, 130);
  EXPECT_EQ(files::Read(file), Stored("boss-rank.after.json"));
}

// As when a program that lacks a service, or an earlier one, saves a role that a later one wrote.
TEST_F(StoredRolesPlayTest, KeysThatNoSectionClaimsComeBackAsTheyWere) {
  const auto file = folder.Path() / "RoleData" / "3.json";
  files::Write(file, R"({"RoleId":3,"Later":{"Kept":[1,"two"]},"Live":{"Energy":4,"AlsoLater":null}})");
  SRolePlayer& role = *players.GetPlayerFromDB(3);
  role.AddGoldMoney(1);
  players.SavePlayer(role);

  const std::string saved = files::Read(file).value_or("");
  EXPECT_THAT(saved, HasSubstr(R"("GoldMoney":1,)"));
  EXPECT_THAT(saved, HasSubstr(R"(,"Later":{"Kept":[1,"two"]},"Live":{"Energy":4,)"));
  EXPECT_THAT(saved, HasSubstr(R"(,"AlsoLater":null}})"));
  DBPlayer again;
  FromJson(saved, again);
  EXPECT_EQ(ToJson(again), saved);
}

}  // namespace
}  // namespace emberwick::simserver
