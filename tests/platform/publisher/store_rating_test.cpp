// The rating prompt: how the facade configures and schedules it, and the desktop's stand-in for the store's service.
#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "framework/core/singleton.h"
#include "platform/publisher/lumi.h"
#include "platform/publisher/lumi_localization.h"
#include "platform/publisher/lumi_view.h"
#include "platform/publisher/ui/rating_prompt.h"
#include "support/world_test.h"

namespace emberwick::platform::publisher {
namespace {

using testing::Contains;

// The stand-in with its dialog counted instead of drawn.
class CountedRating : public StandInStoreRating {
 public:
  // Counted up by OpenDialog and set back to 0 by the tests that need a fresh count.
  int dialogs = 0;
  bool showing = false;

 protected:
  void OpenDialog() override {
    ++dialogs;
    showing = true;
  }
  void CloseDialog() override { showing = false; }
  // Answers from the flag that OpenDialog and CloseDialog keep, so a second request finds the
  // dialog standing just as it would a drawn one.
  bool DialogShows() const override { return showing; }
};

class StoreRatingTest : public WorldTest {
 protected:
  StoreRatingTest() {
    // Both sources are replaced: the first supplies the table for whatever name is asked, the
    // second fixes the language to English.
    LumiLocalization::SetSources(
        [](std::string_view) -> std::optional<std::string> {
          // The columns after English stay empty because only English is asked for. The comma in
          // "No, thanks" needs the quotes, or the cell would end at "No". The {0} of the title is
          // filled in, which gives "Enjoying Emberwick?".
          return "Key,English,ChineseSimplified,ChineseTraditional,Japanese,Korean,Vietnamese\n"
                 "rating_title,Enjoying {0}?,,,,,\n"
                 "rating_description,A rating helps.,,,,,\n"
                 "rating_ok_btn,Rate now,,,,,\n"
                 "rating_cancel_btn,\"No, thanks\",,,,,\n"
                 "rating_remind_later_btn,Later,,,,,\n";
        },
        [] { return SystemLanguage::English; });
    engine::Node::Create("LumiView")->AddComponent<LumiView>();
    // Member initialisers run before this body, so rating already exists although it is declared
    // further down. The facade and the fixture then share the one object.
    Lumi::Instance().SetStoreRating(rating);
    Lumi::Instance().PlayStoreId = "game.emberwick.client";
    // An answer kept in the preferences would hold back later prompts, so every test starts
    // without one.
    engine::Device::Current().Prefs().DeleteKey(StandInStoreRating::kAnsweredKey);
  }
  ~StoreRatingTest() override {
    LumiLocalization::SetSources({}, {});
    framework::TearDownSingletons();
  }

  // As the journey's `skip` does: the clock moves, then two frames run.
  void Pass(double seconds) {
    Clock::Main().Step(seconds);
    world.StepFrames(2);
  }

  std::shared_ptr<CountedRating> rating = std::make_shared<CountedRating>();
  console::Capture log;
};

// Zero minutes still fill in the settings, title and buttons included, but a whole day passes
// without a dialog.
TEST_F(StoreRatingTest, TheReviewBlockPromptsOnceAfterItsMinutesAndTimeZeroConfiguresButNeverPrompts) {
  Lumi::Instance().EnableInAppReview(0, true, false);
  ASSERT_TRUE(rating->Settings());
  EXPECT_EQ(rating->Settings()->title, "Enjoying Emberwick?");
  EXPECT_EQ(rating->Settings()->description, "A rating helps.");
  EXPECT_EQ(rating->Settings()->cancelButton, "No, thanks");
  EXPECT_FALSE(rating->Settings()->showRemindLaterButton);
  EXPECT_EQ(rating->Settings()->playStoreId, "game.emberwick.client");
  Pass(24 * 3600);
  EXPECT_EQ(rating->dialogs, 0);

  Lumi::Instance().EnableInAppReview(15, true, true);
  EXPECT_TRUE(rating->Settings()->showRemindLaterButton);
  // 15 minutes are 900 seconds. At 899 nothing shows yet, and the one second that follows brings
  // the dialog.
  Pass(15 * 60 - 1);
  EXPECT_EQ(rating->dialogs, 0);
  Pass(1);
  EXPECT_EQ(rating->dialogs, 1);
  // Once: the dialog, answered later, is not asked again by that schedule.
  rating->Choose(RatingChoice::RemindLater);
  Pass(3600);
  EXPECT_EQ(rating->dialogs, 1);
  // The facade's own request asks at once.
  Lumi::Instance().ShowInAppReview();
  EXPECT_EQ(rating->dialogs, 2);
}

// Runs the same schedule for each answer. Rate and Decline settle the matter for good, while
// RemindLater leaves the next request free to open the dialog again.
TEST_F(StoreRatingTest, EachChoiceIsLoggedAndOnlyALaterOneAsksAgain) {
  const struct {
    RatingChoice choice;
    const char* logged;
    bool storeReview, asksAgain;
  } cases[] = {
      {RatingChoice::Rate, "Store rating: the player chose rate", true, false},
      {RatingChoice::Decline, "Store rating: the player chose decline", false, false},
      {RatingChoice::RemindLater, "Store rating: the player chose remind later", false, true},
  };
  const std::string review = "Store rating: the store's review of game.emberwick.client";
  for (const auto& one : cases) {
    // Rate and Decline leave their mark under this key, so without the deletion the case after
    // them would never see a dialog.
    engine::Device::Current().Prefs().DeleteKey(StandInStoreRating::kAnsweredKey);
    // Empties the log, so that the review line of the Rate case is not counted again in the next
    // one.
    log.Take();
    rating->dialogs = 0;
    Lumi::Instance().EnableInAppReview(1, true, true);
    Pass(60);
    ASSERT_EQ(rating->dialogs, 1) << one.logged;
    // A second request while the dialog stands opens no other.
    Lumi::Instance().ShowInAppReview();
    EXPECT_EQ(rating->dialogs, 1) << one.logged;
    rating->Choose(one.choice);
    EXPECT_FALSE(rating->showing);
    const auto lines = log.Lines(console::Channel::Normal);
    EXPECT_THAT(lines, Contains(one.logged));
    // Compares whole lines: Rate must ask for the store's review exactly once, and the other two
    // not at all.
    EXPECT_EQ(std::ranges::count(lines, review), one.storeReview ? 1 : 0) << one.logged;
    Lumi::Instance().ShowInAppReview();
    // The count stands at 1 from the schedule, so 2 means that this request opened a second
    // dialog.
    EXPECT_EQ(rating->dialogs, one.asksAgain ? 2 : 1) << one.logged;
    // Only the remind-later case still has a dialog open here; it is answered so that the loop
    // leaves none standing.
    if (rating->showing) rating->Choose(RatingChoice::RemindLater);
  }
}

// With false as its second argument the schedule skips the question: after 15 minutes the store's
// review is requested and no dialog opens.
TEST_F(StoreRatingTest, WithoutTheDialogTheStoresReviewIsAskedAtOnce) {
  Lumi::Instance().EnableInAppReview(15, false, true);
  Pass(15 * 60);
  EXPECT_EQ(rating->dialogs, 0);
  EXPECT_THAT(log.Lines(console::Channel::Normal),
              Contains("Store rating: the store's review of game.emberwick.client"));
  // An answer without a question changes nothing.
  rating->Choose(RatingChoice::Decline);
  // Decline would normally be remembered under this key. As no dialog was open, nothing may be
  // written.
  EXPECT_FALSE(engine::Device::Current().Prefs().HasKey(StandInStoreRating::kAnsweredKey));
}

}  // namespace
}  // namespace emberwick::platform::publisher
