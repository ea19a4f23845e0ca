#include "framework/presentation/save/locally_save_data.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LocalSaveTest : public FrameworkTest {
 protected:
  LocalSaveTest() { Relaunch(); }
  ~LocalSaveTest() override { engine::Device::Close(); }

  void Relaunch() {
    TearDownSingletons();
    engine::Device::Open(folder.Path());
    Save().Load();
  }
  static LocallySaveData& Save() { return LocallySaveData::Instance(); }
  static engine::Preferences& Prefs() { return engine::Device::Current().Prefs(); }
  void ExpectNowhereOnDisk(const std::string& secret) {
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
      EXPECT_THAT(*files::Read(file), Not(HasSubstr(secret))) << file;
    }
  }

  files::TemporaryFolder folder;
};

TEST_F(LocalSaveTest, AccountsComeBackWithTheirSettingsAndSealedPasswords) {
  Save().SetLoginData("a", "first-secret");
  Save().SetLoginData("b", "second-secret");
  Save().Data().SFXVolume = 0;
  Save().Data().PlayerData.HeroFlag = {1001};
  Save().SetChatLastLookTime(639'000'000'000'000'001);
  Relaunch();
  EXPECT_EQ(Prefs().GetString("acclist"), "a;b");
  EXPECT_EQ(Prefs().GetString("b"),
            R"({"m_sfxOnOff":"True","m_soundOnOff":"True","m_sfxVolume":"0","m_soundVolume":"1","m_account":"b",)"
            R"("m_password":"","m_saveLogin":"False","m_playerData":"{\"Name\":null,\"Level\":0,)"
            R"(\"LastClickFirstGiftTime\":0,\"LastChatLookTime\":639000000000000001,\"HeroFlag\":[1001]}"})");
  EXPECT_EQ(Save().Password(), "second-secret");
  EXPECT_EQ(Save().GetChatLastLookTime(), 639'000'000'000'000'001);
  EXPECT_EQ(Save().GetAcc("a").Password, "first-secret");
  ExpectNowhereOnDisk("-secret");
}

TEST_F(LocalSaveTest, AnOldClearPasswordMovesIntoTheProtectedStore) {
  Save().SetLoginData("a", "");
  Prefs().SetString("a", ReplaceAll(Prefs().GetString("a"), R"("m_password":"")", R"("m_password":"old-secret")"));
  Relaunch();
  Save().Save();
  Relaunch();
  EXPECT_EQ(Save().Password(), "old-secret");
  ExpectNowhereOnDisk("old-secret");
}

TEST_F(LocalSaveTest, TheLanguageIsReadWithoutAccountsAndPastABrokenRecord) {
  EXPECT_EQ(Save().GetLanguageSetting(), -1);
  Save().SetLanguageSetting(1);
  Relaunch();
  EXPECT_EQ(Save().GetLanguageSetting(), 1);

  Save().SetLoginData("a", "1");
  Save().SetLoginData("b", "2");
  Prefs().SetString("a", R"({"m_password":"torn-secret)");
  Prefs().SetString("languageKey", "abc");
  Relaunch();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("解析数据存在问题,"), Not(HasSubstr("secret")))));
  EXPECT_EQ(Save().Account(), "b");
  EXPECT_EQ(Save().GetLanguageSetting(), 0);
}

TEST_F(LocalSaveTest, ANameThatWouldCorruptTheSaveIsKeptInMemoryOnly) {
  Save().SetLoginData("a", "1");
  Save().SetLanguageSetting(2);
  for (const std::string name : {"acclist", "selectAcc", "languageKey", "x;y"}) {
    Save().SetLoginData(name, "2");
    EXPECT_EQ(Save().Account(), name);
    Relaunch();
    EXPECT_EQ(Prefs().GetString("acclist"), "a") << name;
    EXPECT_EQ(Save().Account(), "a") << name;
    EXPECT_EQ(Save().GetLanguageSetting(), 2) << name;
  }
}

}  // namespace
}  // namespace emberwick::framework
