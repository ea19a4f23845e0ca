/*
 * Checks the publisher layer mostly through its free functions and static helpers, fed with
 * literal text and numbers, so no server takes part: price matching, China time, form encoding,
 * reply parsing, log masking, address rules, the text table and order messages. Two tests deal
 * with events instead: one raises an event while other threads change its listeners, the other
 * uses the back-end fixture to follow a sign-in from the manager to the facade. The text table's
 * sources and language are shared state, so its test clears the sources at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/backends/backends_fixture.h"
#include "platform/publisher/google_signin.h"
#include "platform/publisher/lumi.h"
#include "platform/publisher/lumi_localization.h"
#include "platform/publisher/lumi_sdk_interface.h"
#include "platform/publisher/sdk_event.h"
#include "platform/publisher/web_helper.h"

namespace emberwick::platform::publisher {
namespace {

// Sets only what the price search looks at; nullopt stands for a product without a price.
ProductListResult Product(int id, std::optional<std::string> price) {
  ProductListResult product;
  product.Id = id;
  product.Price = std::move(price);
  return product;
}

// Listeners come and go on other threads while the main thread raises the event; those that stay hear every raise.
TEST(PublisherEvents, ListenersMayComeAndGoFromAnyThreadWhileTheEventIsRaised) {
  SdkEvent<Lumi::DeepLinkHandler> event;
  std::atomic<int> heard = 0;
  const auto staying = Lumi::DeepLinkHandler::Unowned([&](const std::string&) { ++heard; });
  // Added before the threads start, so it is present for every raise and the count can be exact.
  event.Add(staying);
  std::atomic<bool> done = false;
  std::vector<std::thread> churn;
  // Each thread removes the listener it has just added, so only the staying one is left once they
  // have all ended.
  for (int thread = 0; thread < 3; ++thread) {
    churn.emplace_back([&] {
      while (!done) {
        const auto passing = Lumi::DeepLinkHandler::Unowned([](const std::string&) {});
        event.Add(passing);
        event.Remove(passing);
      }
    });
  }
  constexpr int kRaises = 2000;
  for (int raise = 0; raise < kRaises; ++raise) event.Emit("ember://open");
  // Must come before the joins, as the threads loop until they see it.
  done = true;
  for (std::thread& thread : churn) thread.join();
  // More would mean a listener called twice in one raise, fewer a raise lost while the list was
  // changing.
  EXPECT_EQ(heard, kRaises);
  event.Remove(staying);
  EXPECT_TRUE(event.IsEmpty());
}

TEST(PublisherPayments, MatchesTheFirstProductWhosePriceReadsBackWhole) {
  const std::vector<ProductListResult> sixes{Product(1, "6"), Product(2, "6.0")};
  ASSERT_NE(FindProductByPrice(sixes, 6), nullptr);
  // Both prices read as 6, so the order of the list decides.
  EXPECT_EQ(FindProductByPrice(sixes, 6)->Id, 1);
  EXPECT_EQ(WholePrice("6.0"), 6);
  // The search stops at a price that is not a whole number, even when a later product would match.
  EXPECT_EQ(FindProductByPrice({Product(1, "12.5"), Product(2, "30")}, 30), nullptr);
  // A missing price ends the search just as a fractional one does.
  EXPECT_EQ(FindProductByPrice({Product(1, std::nullopt), Product(2, "30")}, 30), nullptr);
  EXPECT_EQ(FindProductByPrice(sixes, 7), nullptr);
}

TEST(PublisherCompliance, HoursAreChinaTime) {
  constexpr int64_t kHour = 3'600'000;
  // 13:30 UTC is 21:30 in China: half an hour left.
  const int64_t halfPastNine = 13 * kHour + kHour / 2;
  EXPECT_EQ(ChinaHour(halfPastNine), 21);
  // The time left runs to 22:00 in China: from 21:30 that is 1,800,000 milliseconds.
  EXPECT_EQ(MillisecondsToTen(halfPastNine), kHour / 2);
  // One minute before 13:00 UTC is 20:59 in China, so the hour is cut off and not rounded.
  EXPECT_EQ(ChinaHour(13 * kHour - 60'000), 20);
  EXPECT_EQ(ChinaHour(14 * kHour), 22);
}

TEST(PublisherWebApi, FormValuesAreEscapedOnce) {
  // The "&" and "=" inside a value are escaped while those between the fields are not, and a space
  // becomes "%20" rather than "+".
  EXPECT_EQ(EncodeForm({{"a", "x&b=1"}, {"t", "ab+c d"}}), "a=x%26b%3D1&t=ab%2Bc%20d");
  EXPECT_EQ(PercentEncode("中"), "%E4%B8%AD");
}

TEST(PublisherWebApi, RepliesWithoutCodeFailAndBadBodiesAreMissing) {
  const auto reply = ReadReply<AuthResponse>(R"({"result":{"game_token":"t"}})");
  ASSERT_TRUE(reply);
  // A reply without a code can still be read, but it does not count as a success.
  EXPECT_FALSE(reply->Succeeded());
  // An empty body and a code of the wrong type are thrown, so a caller has to expect exceptions as
  // well as failed replies.
  EXPECT_THROW(ReadReply<AuthResponse>(""), std::invalid_argument);
  EXPECT_ANY_THROW(ReadReply<AuthResponse>(R"({"code":"one"})"));
  const auto feedback = ReadReply<FeedbackResponse>(R"({"code":1,"msg":"ok"})");
  ASSERT_TRUE(feedback);
  // A missing result list reads as an empty one.
  EXPECT_TRUE(feedback->Result.empty());
  const auto steam = ReadReply<SteamInfoResult>(R"({"country":"CN","currency":"CNY"})");
  EXPECT_EQ(steam->Country, "CN");
}

TEST(PublisherWebApi, SaleWindowsKeepAnyValueAndSteamRecordsRead) {
  const auto products = ReadReply<ProductListResponse>(
      R"({"code":1,"result":[{"id":1,"beginCreateTime":"2026-01-01","endCreateTime":1767225600},{"id":2,)"
      R"("beginCreateTime":null}]})");
  ASSERT_EQ(products->Result.size(), 2u);
  // The window values keep their JSON text, so a string keeps its quotes and a number becomes its
  // digits. Null and a missing key both read as nullopt.
  EXPECT_EQ(products->Result[0].BeginCreateTime, "\"2026-01-01\"");
  EXPECT_EQ(products->Result[0].EndCreateTime, "1767225600");
  EXPECT_EQ(products->Result[1].BeginCreateTime, std::nullopt);
  EXPECT_EQ(products->Result[1].EndCreateTime, std::nullopt);

  const auto order = ReadReply<SteamOrderResponse>(R"({"code":1,"result":{"id":"L7","transactionId":"T-9"}})");
  ASSERT_TRUE(order->Result);
  EXPECT_EQ(order->Result->TransactionId, "T-9");
  EXPECT_EQ(order->Result->Id, "L7");
  // The code is 2^32 + 1: cut to 32 bits it would be 1 and pass for a success, so it has to be
  // held in 64 bits.
  const auto info = ReadReply<SteamInfoResponse>(R"({"code":4294967297,"result":{"currency":"CNY"}})");
  EXPECT_EQ(info->Code, 4294967297);
  EXPECT_FALSE(info->Succeeded());
  EXPECT_EQ(info->Result->Currency, "CNY");
}

TEST(PublisherWebApi, LogsHideTokensSecretsAndKeys) {
  // The secrets sit at two depths, so masking has to go into nested objects and not only the top
  // level.
  const std::string masked = MaskedReply(
      R"({"code":1,"result":{"game_token":"T0K","app_secret":"S3C","steam":{"webkey":"K3Y"},"idNo":"110"}})");
  for (const char* secret : {"T0K", "S3C", "K3Y", "110"}) EXPECT_EQ(masked.find(secret), std::string::npos) << secret;
  EXPECT_NE(masked.find("\"code\":1"), std::string::npos);
}

TEST(PublisherSettings, PlainHttpOnlyForThisComputer) {
  EXPECT_TRUE(IsAllowedAddress("https://example.org/api/game"));
  EXPECT_TRUE(IsAllowedAddress("http://127.0.0.1:8080/api/game"));
  EXPECT_TRUE(IsAllowedAddress("http://localhost/x"));
  EXPECT_FALSE(IsAllowedAddress("http://example.org/api"));
  // What stands before the "@" is a user name and the host comes after it, so this address leads
  // to another computer.
  EXPECT_FALSE(IsAllowedAddress("http://127.0.0.1@example.org/api"));
  EXPECT_FALSE(IsAllowedAddress(""));
  // Schemes other than http and https are refused, even for local files.
  EXPECT_FALSE(IsAllowedAddress("file:///etc/passwd"));
}

TEST(PublisherTextTable, ReadsQuotedCellsAndPicksTheLanguageColumn) {
  LumiLocalization::SetSources(
      [](std::string_view) -> std::optional<std::string> {
        // The key column is second and the languages are in no special order, so columns have to
        // be found by their header. The doubled quotes stand for one quote, and the quoted comma
        // does not split the cell.
        return "Korean,Key,English,ChineseSimplified,ChineseTraditional,Japanese,Vietnamese\n"
               "k-hi,hi,\"Hello, \"\"you\"\"\",你好,你好tw,jp,vi\n"
               "k-dup,hi,second,,,,\n";
      },
      [] { return SystemLanguage::Japanese; });
  // No language has been set yet, so the one the system reports is used.
  EXPECT_EQ(LumiLocalization::GetText("hi"), "jp");
  LumiLocalization::SetLanguage(SystemLanguage::Other);
  // A language without a column falls back to English, and the first of the two "hi" rows is the
  // one that counts.
  EXPECT_EQ(LumiLocalization::GetText("hi"), "Hello, \"you\"");
  LumiLocalization::SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(LumiLocalization::GetText("hi"), "k-hi");
  // An unknown key comes back as its own text.
  EXPECT_EQ(LumiLocalization::GetText("missing"), "missing");
  EXPECT_EQ(LanguageOfLocale("zh"), SystemLanguage::Chinese);
  // The region picks the traditional script, and the encoding after the dot is ignored.
  EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(LanguageOfLocale("fr_FR"), SystemLanguage::Other);
  // Leaves no table behind for tests that run later in the same process.
  LumiLocalization::SetSources({}, {});
}

TEST(PublisherBackEnd, OrderServiceRepliesBecomeMessages) {
  using Self = KLumiSDKInterface;
  // Nullopt stands for no reply at all, which has a different text from a reply that is empty or
  // cannot be read.
  EXPECT_EQ(Self::OrderFailureMessage(std::nullopt, ""), "订单创建失败，无法连接验证服务器");
  EXPECT_EQ(Self::OrderFailureMessage("", ""), "订单创建失败");
  EXPECT_EQ(Self::OrderFailureMessage("<html>", ""), "订单创建失败");
  // Code "1" is the accepted order, so there is no message to show.
  EXPECT_EQ(Self::OrderFailureMessage(R"({"errorcode":"1"})", ""), std::nullopt);
  EXPECT_EQ(Self::OrderFailureMessage(R"({"errorcode":"101"})", ""), "签名验证失败");
  EXPECT_EQ(Self::OrderFailureMessage(R"({"errorcode":"102"})", ""), "订单重复啦");
  EXPECT_EQ(Self::OrderFailureMessage(R"({"errorcode":"7","msg":"busy"})", ""), "busy");
}

using PublisherStartUp = BackEndTest;

// The game's own start, whatever its back-end, connects the sign-in manager's logins to the facade's event, once.
TEST_F(PublisherStartUp, TheGamesStartRelaysEachOutsideSignInOnce) {
  int heard = 0;
  Lumi::Instance().OnLoginSuccess.Add(Lumi::LoginEventHandler::Unowned([&](const AuthResponse&) { ++heard; }));
  // Raised on the manager but counted on the facade, so the relay must be connected; a count of
  // two would mean it was connected twice.
  GoogleSigninManager::OnLoginSuccess.Emit(AuthResponse{});
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace emberwick::platform::publisher
