// Announcements against the local server's notices: the file of the language, a fresh query each time, the first
// entry that fetches once, the button that fetches each time, the record's JSON, and a failed fetch.
#include "features/announcements/game_announcement.h"
#include "features/announcements/ui/ui_announcement_panel.h"
#include "features/role_in_play.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::announcements {
namespace {

using framework::ELanguageType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class AnnouncementTest : public RoleInPlay {
 protected:
  // Notices are switched on before Start because entering the city already fetches one. TakeTips
  // then drops the tips of the entry, so that a test sees only those it causes itself.
  void SetUp() override {
    run.SetNoticesShown(true);
    Start();
    Settle();
    TakeTips();
  }

  static GameAnnouncement& Notices() { return GameAnnouncement::Instance(); }
  // The panel may not exist yet, which counts as not shown.
  static bool Shown() {
    const auto* panel = framework::UIMgr::Instance().FindPanel<UIAnnouncementPanel>();
    return panel && panel->IsShow();
  }
  static void Close() { framework::UIMgr::Instance().HidePanel<UIAnnouncementPanel>(); }
};

// English reads notice_2.json and traditional Chinese notice_1.json. The file name is joined
// straight onto NoticeURL, which therefore has to end with a slash.
TEST_F(AnnouncementTest, TheFileOfTheLanguageWithAFreshQueryEachTime) {
  framework::LocalizationManager::Instance().ChangeLanguage(ELanguageType::english);
  const std::string first = Notices().ContentUrl();
  // One frame between the two calls is enough to change the value after t=, so the two addresses
  // differ.
  run.Step();
  const std::string second = Notices().ContentUrl();
  EXPECT_THAT(first, StartsWith(Notices().NoticeURL + "notice_2.json?t="));
  EXPECT_THAT(Notices().NoticeURL, testing::EndsWith("/tallowin/"));
  EXPECT_NE(first, second);
  framework::LocalizationManager::Instance().ChangeLanguage(ELanguageType::zh_tra);
  EXPECT_THAT(Notices().ContentUrl(), HasSubstr("notice_1.json?t="));
}

TEST_F(AnnouncementTest, TheFirstEntryShowsItOnceAndTheButtonEachTime) {
  // The entry made in SetUp has already set this flag. RequestEntryContent therefore fetches
  // nothing below, while RequestContent takes no notice of the flag and fetches on each press.
  ASSERT_TRUE(Notices().IsAlreadyEntry);
  EXPECT_TRUE(Shown()) << "shown on entering the city";
  EXPECT_EQ(Notices().ContentData.Title, "Welcome to Emberwick");
  Close();
  Notices().RequestEntryContent();
  run.StepSeconds(1);
  EXPECT_FALSE(Shown()) << "a later entry fetches nothing";
  for (int press = 0; press < 2; ++press) {
    Notices().RequestContent();
    run.StepSeconds(1);
    EXPECT_TRUE(Shown());
    Close();
    run.Step();
  }
}

TEST_F(AnnouncementTest, AFailedFetchShowsTheFixedTipAndKeepsTheLastAnnouncement) {
  Close();
  // A copy, so that it still holds the old texts if the failed fetch were to overwrite
  // ContentData.
  const GameAnnouncementData kept = Notices().ContentData;
  run.AllowError("GameAnnouncement ProtocolError");
  // Points the next fetch at a folder without notices. The slash at the end is needed, as the file
  // name follows directly.
  Notices().NoticeURL += "missing/";
  Notices().RequestContent();
  EXPECT_THAT(TakeTips(), ElementsAre("GameAnnouncement Data Error"));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Notices().ContentData.Title, kept.Title);
  EXPECT_EQ(Notices().ContentData.Content, kept.Content);
}

TEST(GameAnnouncementData, MembersThatAreMissingStayEmptyAndTextThatIsNoJsonIsNone) {
  const auto full = GameAnnouncementData::Parse(R"({"Title":"T","Content":"C","Time":"2026.1.5","Extra":1})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Title, "T");
  EXPECT_EQ(full->Content, "C");
  EXPECT_EQ(full->Time, "2026.1.5");
  // A member of the wrong type counts as missing: the number 7 leaves Title empty, and the rest of
  // the record is still read.
  const auto partial = GameAnnouncementData::Parse(R"({"Title":7,"Time":"x"})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->Title, "");
  EXPECT_EQ(partial->Time, "x");
  // The last two are valid JSON but not objects, and are refused like the page and the empty text.
  // A caller thus has to tell no record at all from a record with empty members.
  for (const char* wrong : {"<html>", "", "[1,2]", "\"text\""}) {
    EXPECT_FALSE(GameAnnouncementData::Parse(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace emberwick::announcements
