// The game's own compiled tables and texts, loaded the way the game loads them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/configure_manager.h"
#include "config/generated/general.h"
#include "config/generated/guides.h"
#include "config/generated/items.h"
#include "engine/base/console.h"
#include "engine/scene/world.h"
#include "framework/core/text/localization_manager.h"
#include "framework/core/text/string_helper.h"

namespace emberwick::config {
namespace {

using engine::TextAsset;

class ShippedContent : public testing::Test {
 protected:
  // The singletons go in the body, while the world and the console, which are members, still
  // exist.
  ~ShippedContent() override { framework::TearDownSingletons(); }

  void InitTables() {
    GameTask<> init = ConfigureManager::Init();
    // Loading must wait for the assets, so it cannot be done before they are delivered. Taking the
    // result afterwards rethrows a failure, which the test of a missing table relies on.
    EXPECT_FALSE(init.IsDone());
    m_world.Assets().DeliverCompletions();
    init.Result();
  }

  console::Capture m_console;
  engine::World m_world;
};

TEST_F(ShippedContent, EveryTableLoadsWithNoByteLeftOver) {
  ASSERT_TRUE(m_world.Assets().Open());
  for (const TableInfo& table : TablesInLoadOrder()) {
    TableDataReader reader(m_world.Assets().Require<TextAsset>(table.address)->text);
    table.read(reader);
    // Bytes left over would mean that the record layout in code and the one in the file differ,
    // even where reading raised no error.
    EXPECT_EQ(reader.Remaining(), 0u) << table.address;
  }

  InitTables();
  // An unlock without a row would lock its feature for good, and say nothing.
  for (int id = 1001; id <= 1025; ++id) EXPECT_TRUE(ConfigureManager::CfgTable().TbUnlockBase().GetOrDefault(id)) << id;

  // Loads the same tables straight from the folder, without the asset system, and compares one
  // item as text to show that both ways agree.
  Tables onServer;
  onServer.LoadFolder(m_world.Assets().Folder() / "tables");
  EXPECT_EQ(onServer.TbItemBase().Get(99990001).ToString(),
            ConfigureManager::CfgTable().TbItemBase().Get(99990001).ToString());
}

TEST_F(ShippedContent, AMissingTableFailsInitAndLeavesOnlyTheOnesBeforeIt) {
  // Puts an empty table in place beforehand, so that the check at the end proves a failed load
  // does not leave the old one standing.
  ConfigureManager::CfgTable().Set(TbKeywords(std::vector<CfgKeywords>()));
  for (const TableInfo& table : TablesInLoadOrder().first(TbKeywords::kIndex)) {
    // A single zero byte is a count of 0, hence a valid empty table. Only tables before TbKeywords
    // get one, so loading runs up to it and fails there.
    m_world.Assets().Add<TextAsset>(table.address, std::make_shared<TextAsset>(TextAsset{"", std::string(1, '\0')}));
  }
  EXPECT_THROW(InitTables(), TableFormatError);
  EXPECT_THAT(m_console.Errors(), testing::Contains("textAsset == null cfg_tbkeywords"));
  EXPECT_TRUE(ConfigureManager::CfgTable().IsLoaded<TbSceneGuideLevel>());
  EXPECT_FALSE(ConfigureManager::CfgTable().IsLoaded<TbKeywords>());
}

TEST_F(ShippedContent, TextsLoadCleanlyAndDurationsFollowTheLanguage) {
  using framework::ELanguageType;
  using framework::StringHelper;
  ASSERT_TRUE(m_world.Assets().Open());
  auto& texts = framework::LocalizationManager::Instance();
  texts.Load(m_world.Assets().Require<TextAsset>("LocalizationConfig")->text);
  EXPECT_THAT(m_console.Errors(), testing::IsEmpty());

  texts.ChangeLanguage(ELanguageType::korea);
  StringHelper::Init();
  // 3725 s is 1 h, 2 min and 5 s; the seconds are dropped once there are hours.
  EXPECT_EQ(StringHelper::ShowTimeDes(3725), "1h2m");
  texts.ChangeLanguage(ELanguageType::zh_tra);
  EXPECT_EQ(StringHelper::ShowTimeDes(3725), "1時2分");
  StringHelper::Dispose();
  texts.ChangeLanguage(ELanguageType::english);
  // After Dispose the helper no longer follows the language, so the units stay as they were before
  // the switch to English.
  EXPECT_EQ(StringHelper::ShowTimeDes(3725), "1時2分");
}

}  // namespace
}  // namespace emberwick::config
