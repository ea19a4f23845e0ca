/*
 * Checks duration texts, display widths, keyword masking, random ranges and the device report,
 * largely through tables of inputs and expected texts. The unit names of StringHelper are static,
 * so the duration test sets them before it formats anything, and they stay set afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "framework/core/random_helper.h"
#include "framework/core/system_info_viewer.h"
#include "framework/core/text/filter_helper.h"
#include "framework/core/text/string_helper.h"

namespace emberwick::framework {
namespace {

TEST(StringHelper, FormatsDurations) {
  StringHelper::DayStr = "d";
  StringHelper::HourStr = "h";
  StringHelper::MinStr = "m";
  StringHelper::SecondStr = "s";
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The long form changes to days above 86000
  // seconds, hence "0d23h" for 86001, while the minutes form keeps counting hours, as in "25h1m"
  // for 90061.
  const struct {
    int seconds;
    const char *shortForm, *longForm, *minutes;
  } cases[] = {
      {7, "7s", "7s", "00m07s"},
      {60, "01m00s", "01m00s", "01m00s"},
      {3599, "59m59s", "59m59s", "59m59s"},
      {3725, "1:2:5", "1h2m", "1h2m"},
      {86000, "23:53:20", "23h53m", "23h53m"},
      {86001, "23:53:21", "0d23h", "23h53m"},
      {90061, "25:1:1", "1d1h", "25h1m"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(StringHelper::ShowShortTimeDes(each.seconds), each.shortForm);
    EXPECT_EQ(StringHelper::ShowTimeDes(each.seconds), each.longForm);
    EXPECT_EQ(StringHelper::ShowMinsSecond(each.seconds), each.minutes);
  }
}

TEST(StringHelper, CountsWideCharactersAndQuestionMarksTwice) {
  // Three narrow letters and two wide characters of width 2 make 7.
  EXPECT_EQ(StringHelper::GetStringLength("abc金币"), 7);
  EXPECT_EQ(StringHelper::GetStringLength("a?"), 3);
}

TEST(FilterHelper, MasksKeywordsWithGapsInAnyCase) {
  struct Row {
    std::string Key;
  };
  FilterHelper filter;
  filter.LoadDictionary(std::vector<Row>{{"**"}, {"b*ad"}, {"外挂"}, {"Зло"}});
  // By default one stray character between two letters of a keyword is bridged and masked with it,
  // but not two. The entry made of stars alone matches nothing, and in "boy bad" the false start
  // at "bo" does not hide the later match.
  const std::pair<std::string, std::string> cases[] = {
      {"bXad", "****"}, {"bXXad", "bXXad"},     {"BAD, bad", "***, ***"}, {"ba", "ba"},
      {"", ""},         {"boy bad", "boy ***"}, {"卖外.挂", "卖***"},     {"зЛО", "***"},
  };
  std::string result;
  for (const auto& [content, masked] : cases) {
    EXPECT_EQ(filter.Filter(content, result), content != masked) << content;
    EXPECT_EQ(result, masked);
  }
  // A gap of 2 now bridges both pairs of dots. With checkOnly the match is reported but the text
  // is merely trimmed, not masked.
  EXPECT_TRUE(filter.Filter("  b..a..d ", result, 2, /*checkOnly=*/true, /*trim=*/true));
  EXPECT_EQ(result, "b..a..d");
}

TEST(RandomHelper, KeepsToItsRanges) {
  Random::Main().Seed(1);
  std::set<int> rates;
  for (int draw = 0; draw < 5000; ++draw) {
    rates.insert(RandomHelper::RandomRate());
    ASSERT_GE(RandomHelper::RandInt64(), 0);
  }
  // The set is sorted, so its ends are the lowest and highest rate drawn. With 5000 even draws
  // from 100 values, missing either end is practically impossible.
  EXPECT_EQ(*rates.begin(), 1);
  EXPECT_EQ(*rates.rbegin(), 100);
  EXPECT_EQ(RandomHelper::RandomNumber(5, 5), 5);
}

TEST(SystemInfoViewer, RedactsWhatIdentifiesTheDevice) {
  EXPECT_THAT(
      SystemInfoViewer::GetInfo(),
      testing::HasSubstr("\n    \"deviceName\": \"REDACTED\",\n    \"deviceUniqueIdentifier\": \"REDACTED\",\n"));
}

}  // namespace
}  // namespace emberwick::framework
