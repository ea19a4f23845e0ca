#include <gtest/gtest.h>

#include "localserver/publisher_web.h"

namespace emberwick::localserver {
namespace {

TEST(PublisherWeb, FormValuesAreDecodedOnce) {
  const auto form = ReadForm("token=ab%2Bc+d&attach=x%26y%3D1&empty=&bare");
  EXPECT_EQ(form.at("token"), "ab+c d");
  EXPECT_EQ(form.at("attach"), "x&y=1");
  EXPECT_EQ(form.at("empty"), "");
  EXPECT_FALSE(form.contains("bare"));
  // "%2526" is a percent sign followed by "26", not an ampersand.
  EXPECT_EQ(ReadForm("a=%2526").at("a"), "%26");
}

TEST(PublisherWeb, IdentityNumbersNeedTheirCheckDigit) {
  EXPECT_EQ(BirthDateOfIdNumber("11010519491231002X"), "19491231");
  EXPECT_EQ(BirthDateOfIdNumber("110105194912310021"), std::nullopt);
  EXPECT_EQ(BirthDateOfIdNumber("11010519491231002"), std::nullopt);
  EXPECT_EQ(BirthDateOfIdNumber("1101051949123100AX"), std::nullopt);
}

}  // namespace
}  // namespace emberwick::localserver
