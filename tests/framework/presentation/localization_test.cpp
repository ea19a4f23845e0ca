#include "engine/base/files.h"
#include "framework/core/text/csv_tool.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/text/device_localization.h"
#include "framework/presentation/ui/ui_view_base.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using testing::ElementsAre;

class LocalizationTest : public FrameworkTest {
 protected:
  void Reload(const std::string& rows) {
    world.Assets().Add<engine::TextAsset>("LocalizationConfig",
                                          std::make_shared<engine::TextAsset>(engine::TextAsset{"", "h\nh\n" + rows}));
    ReloadLocalization();
    Frames();
  }

  LocalizationManager& texts = LocalizationManager::Instance();
};

TEST_F(LocalizationTest, FieldsAreSplitLeniently) {
  const std::pair<std::string, CsvRow> cases[] = {
      {R"(k,"a,b","say ""hi""",ab\ncd)", {"k", "a,b", "say \"hi\"", "ab\ncd"}},
      {R"(k,"open,to the end)", {"k", "open,to the end"}},
      {R"(a\tb\rc\q\,)", {"a\tbc\\q\\", ""}},
      {"", {""}},
      {"a,,b c,", {"a", "", "b c", ""}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(CSVTool2::split(line), fields) << line;
  EXPECT_THAT(CSVTool2::readcsv("\xEF\xBB\xBF#note\r\n\r\na,b\r\n"), ElementsAre(CsvRow{"a", "b"}));
}

TEST_F(LocalizationTest, StrictFilesRoundTripAndRefuseStrayQuotes) {
  const files::TemporaryFolder folder;
  const auto file = folder.Path() / "rows.csv";
  const std::vector<CsvRow> rows{{"a,\"b\"", "", "\"c"}, {"d", ""}};
  CSVTool::Write(file, rows);
  EXPECT_EQ(CSVTool::Read(file), rows);
  files::Write(file, "\"a\"b,c\r\n");
  EXPECT_THROW(CSVTool::Read(file), std::runtime_error);
}

TEST_F(LocalizationTest, TheDevicesLanguageIsChosenOnceAndThenTheSavedOneHolds) {
  int announced = 0;
  texts.LoadLanguageComplate.Add({&texts, [&] { ++announced; }});
  engine::Device::Current().SetCultureName("ja-JP");
  Reload("yes,是,對,Yes");
  EXPECT_EQ(texts.GetValue("yes"), "Yes");
  EXPECT_EQ(texts.GetValue("no"), "no");
  EXPECT_EQ(LocallySaveData::Instance().GetLanguageSetting(), 2);
  EXPECT_EQ(announced, 2);

  EXPECT_FALSE(texts.ChangeLanguage(ELanguageType::english));
  EXPECT_FALSE(texts.ChangeLanguage(ELanguageType::korea));
  EXPECT_TRUE(texts.ChangeLanguage(ELanguageType::zh_tra));
  ReloadLocalization();
  Reload("yes,是,對,Yes");
  EXPECT_EQ(texts.GetValue("yes"), "對");
  EXPECT_EQ(announced, 4);
}

TEST_F(LocalizationTest, TheSameTableAgainGivesBackItsTextsAndAnyOtherOnlyItsOwn) {
  const std::string rows = "yes,是,對,Yes\nno,否,否,No";
  Reload(rows);
  int announced = 0;
  texts.LoadLanguageComplate.Add({&texts, [&] { ++announced; }});
  Reload(rows);
  EXPECT_EQ(texts.GetValue(ELanguageType::english, "no"), "No");
  EXPECT_EQ(announced, 1);

  // Texts added by hand are not the table's, and go with the next load of it.
  texts.Load("h\nh\nextra,1,2,3");
  Reload(rows);
  EXPECT_EQ(texts.GetValue(ELanguageType::english, "extra"), "extra");
  EXPECT_EQ(texts.GetValue(ELanguageType::english, "yes"), "Yes");
  Reload("yes,是,對,Aye");
  EXPECT_EQ(texts.GetValue(ELanguageType::english, "yes"), "Aye");
  EXPECT_EQ(texts.GetValue(ELanguageType::english, "no"), "no");
}

// Writes its greeting in words, as a screen's code does.
class Greeting : public UIViewBase {
 public:
  explicit Greeting(bool follows) : m_follows(follows) {}
  std::string said;

 private:
  void OnInit() override {
    if (m_follows) FollowLanguage();
  }
  void OnShow() override { said = Localize("yes"); }
  void OnLocalize() override { said = Localize("yes"); }

  bool m_follows;
};

TEST_F(LocalizationTest, AViewThatFollowsTheLanguageRewritesItsWordsOnlyWhileItShows) {
  Reload("yes,是,對,Yes");
  Greeting follows(true), stays(false);
  for (Greeting* view : {&follows, &stays}) {
    view->Init(engine::Template::FromText("Greeting\n")->Instantiate());
    view->Show();
  }
  ASSERT_TRUE(texts.ChangeLanguage(ELanguageType::zh_cn));
  EXPECT_EQ(follows.said, "是");
  EXPECT_EQ(stays.said, "Yes");

  // Hidden, it listens no more; shown again, it writes in the language of the moment and follows once more.
  const size_t listening = texts.LoadLanguageComplate.Size();
  follows.Hide();
  EXPECT_EQ(texts.LoadLanguageComplate.Size(), listening - 1);
  texts.ChangeLanguage(ELanguageType::zh_tra);
  EXPECT_EQ(follows.said, "是");
  follows.Show();
  EXPECT_EQ(follows.said, "對");
  texts.ChangeLanguage(ELanguageType::english);
  EXPECT_EQ(follows.said, "Yes");
  follows.Dispose();
  EXPECT_EQ(texts.LoadLanguageComplate.Size(), listening - 1);
}

TEST_F(LocalizationTest, BadLinesAreReportedAndTheRestLoads) {
  Reload("lonely\na,1\na,2\nwide,0,1,2,3,4,5\nwider,0,1,2,3,4,5");
  const std::string duplicate = "LocalizationConfig Same Key, PleaseCheck:a";
  EXPECT_THAT(TakeErrors(), ElementsAre("Unkonw Value,Key:lonely", duplicate, duplicate,
                                        "Unkonw Language Setting! Key, PleaseCheck:wide"));
  EXPECT_EQ(texts.GetValue(ELanguageType::zh_cn, "a"), "1");

  world.Assets().Clear();
  ReloadLocalization();
  Frames();
  EXPECT_THAT(TakeErrors(), testing::Contains("LocalizationConfig is null!"));
  EXPECT_EQ(texts.GetValue("wide"), "wide");
}

}  // namespace
}  // namespace emberwick::framework
