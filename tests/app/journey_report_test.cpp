/*
 * Makes journeys fail on purpose and checks what the driver reports: the script line, what is in
 * the way and the open panels, or the text of a logged error.
 */
#include <gmock/gmock.h>

#include "drive/journey.h"

namespace emberwick::drive {
namespace {

using testing::HasSubstr;

// Every journey relies on the driver to fail where a player would be stuck.
TEST(JourneyReport, ACoveredButtonFailsWithItsLineItsCoverAndAScreenshot) {
  const files::TemporaryFolder folder;
  files::Write(folder.Path() / "stuck.journey",
               "start\ntap UILoginPanel/TouristLogin\nwait UICommonHint/Content\ntap UILoginPanel/LoginBtn\n");

  // The script has four commands and the last tap is the one that meets the hint, hence the 4
  // after the file name.
  const auto report = Journey(1, folder.Path()).Play(folder.Path() / "stuck.journey");
  EXPECT_THAT(report, testing::Optional(AllOf(testing::StartsWith("stuck.journey:4: "),
                                              testing::ContainsRegex("LoginBtn is covered by .*UICommonHint"),
                                              testing::ContainsRegex("open panels: .*UILoginPanel"))));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "failure.png"));
}

TEST(JourneyReport, AnErrorInTheLogFailsAJourneyThatDoesNotExpectIt) {
  const files::TemporaryFolder folder;
  Journey journey(1, folder.Path());
  journey.Run().Boot();
  // The allowance matches part of a message. "the wick is wet" contains "wick", so the first Step
  // passes, while "the oil is gone" does not, so the next Step throws.
  journey.Run().AllowError("wick");
  console::Error("the wick is wet");
  journey.Run().Step();
  console::Error("the oil is gone");
  EXPECT_THAT([&] { journey.Run().Step(); }, testing::ThrowsMessage<Failure>(HasSubstr("the oil is gone")));
}

}  // namespace
}  // namespace emberwick::drive
