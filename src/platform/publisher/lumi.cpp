/*
 * Connects the game to the publisher's web service: login, configuration, orders and payment, and
 * the play-time limits for minors. Requests go out as coroutines that read the shared Settings and
 * RequestHeaders, and their replies update shared state such as Auth, Config, ProductList and
 * OrderId before views and events react. A successful login stores the token, then loads the
 * configuration and the product list, on which the compliance checks and Pay depend. Settings come
 * first, since the URLs and headers are built from them, and SignOutQuietly undoes the login state
 * and stops the play-time timer.
 */
#include "platform/publisher/lumi.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "framework/core/time/timer_component.h"
#include "platform/publisher/google_signin.h"
#include "platform/publisher/lumi_view.h"

namespace emberwick::platform::publisher {
namespace {

constexpr std::string_view kTokenKey = "token";
constexpr std::string_view kFirstTimeKey = "isFirstTime";
constexpr int64_t kMillisecondsPerHour = 3'600'000;
constexpr int64_t kChinaOffsetMilliseconds = 8 * kMillisecondsPerHour;
constexpr int kEndHour = 22;

// The URL is put together at each call, so a changed base URL applies from the next request on.
std::string Api(std::string_view path) { return Lumi::Instance().Settings.baseUrl + std::string(path); }

// A channel that is missing from the map matches no value, not even 0. Callers that ask for 0
// therefore get true only where the configuration says 0 outright.
bool HasChannel(const std::map<std::string, int32_t>& map, const std::string& channel, int32_t value) {
  const auto found = map.find(channel);
  return found != map.end() && found->second == value;
}

std::optional<std::string> StoredToken() { return engine::Device::Current().Secrets().Get(kTokenKey); }

}  // namespace

std::string LumiApi::InitGame() { return Api("/game/init"); }
std::string LumiApi::Login() { return Api("/login/login"); }
std::string LumiApi::Register() { return Api("/login/register"); }
std::string LumiApi::ThirdLogin() { return Api("/login/thirdLogin"); }
std::string LumiApi::TokenLogin() { return Api("/login/tokenLogin"); }
std::string LumiApi::DeviceLogin() { return Api("/login/deviceLogin"); }
std::string LumiApi::Holiday() { return Api("/login/holiday"); }
std::string LumiApi::RealVerify() { return Api("/game/realVerify"); }
std::string LumiApi::Config() { return Api("/game/config"); }
std::string LumiApi::GetProductList() { return Api("/game/getProductList"); }
std::string LumiApi::GetSteamInfo() { return Api("/game/getSteamInfo"); }
std::string LumiApi::AddFeedback() { return Api("/game/addFeedback"); }
std::string LumiApi::FeedbackList() { return Api("/game/feedbackList"); }
std::string LumiApi::DeleteAccount() { return Api("/game/deleteAccount"); }
std::string LumiApi::UploadRole() { return Api("/game/uploadRole"); }
std::string LumiApi::Pay() { return Api("/game/pay"); }
std::string LumiApi::CreateOrder() { return Api("/order/createOrder"); }
std::string LumiApi::UpdateGoogleOrder() { return Api("/order/updateGoogleOrder"); }
std::string LumiApi::UpdateIosOrder() { return Api("/order/updateIosOrder"); }
std::string LumiApi::UpdateSteamOrder() { return Api("/order/updateSteamOrder"); }
std::string LumiApi::UpdateWinOrder() { return Api("/order/updateWinOrder"); }
// This address is configured whole and does not hang off the base URL.
std::string LumiApi::Time() { return Lumi::Instance().Settings.timeUrl; }

// The number is read by strtod, which stops at the first character that does not fit: "6 coins"
// gives 6, and text that starts with no number gives 0. Only an absent price or one that is no
// whole int gives nullopt.
std::optional<int> WholePrice(const std::optional<std::string>& price) {
  if (!price) return std::nullopt;
  const double value = std::strtod(price->c_str(), nullptr);
  // "6.0" reads back as 6, "12.5" as no whole number at all.
  if (value != static_cast<double>(static_cast<int64_t>(value)) || value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// The first match wins, and a price that is not whole ends the search. With the prices "6", "12.5"
// and "30", asking for 6 finds the first product, while asking for 30 stops at the second and
// gives null. The result points into the vector, so it must not be kept across a change of the
// list.
const ProductListResult* FindProductByPrice(const std::vector<ProductListResult>& products, int price) {
  for (const ProductListResult& product : products) {
    const std::optional<int> whole = WholePrice(product.Price);
    if (!whole) return nullptr;
    if (*whole == price) return &product;
  }
  return nullptr;
}

int ChinaHour(int64_t unixMilliseconds) {
  const int64_t local = unixMilliseconds + kChinaOffsetMilliseconds;
  // The remainder in C++ takes the sign of the dividend, so a day is added and the remainder taken
  // again to land in 0 to 24 hours. Time 0 gives hour 8; nine hours before it, local is minus one
  // hour, which becomes 23.
  const int64_t ofDay =
      ((local % (24 * kMillisecondsPerHour)) + 24 * kMillisecondsPerHour) % (24 * kMillisecondsPerHour);
  return static_cast<int>(ofDay / kMillisecondsPerHour);
}

// At 21:30 in China this gives 1,800,000, half an hour. After 22:00 the result is negative, minus
// 3,600,000 at 23:00, so the caller has to check the hour first.
int64_t MillisecondsToTen(int64_t unixMilliseconds) {
  const int64_t day = 24 * kMillisecondsPerHour;
  const int64_t ofDay = (((unixMilliseconds + kChinaOffsetMilliseconds) % day) + day) % day;
  return kEndHour * kMillisecondsPerHour - ofDay;
}

// -- Settings and headers -------------------------------------------------------------------------------------------

void Lumi::Init() {
  std::optional<LumiSettings> found = LumiSettings::Find();
  if (found) console::Log("配置加载完毕");
  // Without settings to be found, the defaults are installed, so the headers exist in either case.
  SetSettings(std::move(found).value_or(LumiSettings{}));
  // The manager has already passed its reply to UpdateToken, so here the event is only handed on
  // to Lumi's own listeners.
  GoogleSigninManager::OnLoginSuccess.Add({this, [this](const AuthResponse& reply) { OnLoginSuccess.Emit(reply); }});
}

void Lumi::SetSettings(LumiSettings settings) {
  Settings = std::move(settings);
  RebuildHeaders();
}

// The unnamed string is ignored and the locale is fixed. Settings that are not among the
// parameters, such as timeUrl, keep their values.
void Lumi::UpdateSettings(std::string appId, std::string appSecret, std::string baseUrl, int gameId, std::string,
                          StandaloneSettings standalone, AndroidSettings android, iOSSettings iOS) {
  Settings.appId = std::move(appId);
  Settings.appSecret = std::move(appSecret);
  Settings.baseUrl = std::move(baseUrl);
  Settings.gameId = gameId;
  Settings.locale = "zh-CN";
  Settings.Standalone = std::move(standalone);
  Settings.Android = std::move(android);
  Settings.IOS = std::move(iOS);
  RebuildHeaders();
}

// The whole map is replaced, and a game_token in it is dropped. Settings therefore belong before
// the login, not after it.
void Lumi::RebuildHeaders() {
  RequestHeaders = {{"game_id", std::to_string(Settings.gameId)}, {"locale", Settings.locale}};
}

// -- Requests -------------------------------------------------------------------------------------------------------

template <class Reply>
void Lumi::Post(std::string url, Form form, Callback<Reply> callback, bool withHeaders) {
  // The headers are copied now, so a sign-out or a change of settings while the request is under
  // way does not alter it.
  RunPost<Reply>(std::move(url), std::move(form), withHeaders ? std::optional(RequestHeaders) : std::nullopt,
                 std::move(callback));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// The callback runs for a reply that was refused by the server too, but not when there is no
// reply, so callers must not count on being called.
template <class Reply>
GameTask<> Lumi::RunPost(std::string url, Form form, std::optional<Headers> headers, Callback<Reply> callback) {
  const std::optional<Reply> reply = co_await WebHelper::PostAsync<Reply>(std::move(url), std::move(form), headers);
  if (reply && callback) callback(*reply);
}

// -- Login ----------------------------------------------------------------------------------------------------------

void Lumi::Login(const std::string& username, const std::string& password, Callback<AuthResponse> callback) {
  RunLogin(LumiApi::Login(), {{"username", username}, {"password", password}}, false, std::move(callback));
}

void Lumi::Register(const std::string& username, const std::string& password, Callback<AuthResponse> callback) {
  RunLogin(LumiApi::Register(), {{"username", username}, {"password", password}, {"pubcid", Settings.pubCid()}}, false,
           std::move(callback));
}

void Lumi::ThirdLogin(const std::string& loginId, const std::string& loginType, Callback<AuthResponse> callback) {
  RunLogin(LumiApi::ThirdLogin(), {{"loginId", loginId}, {"loginType", loginType}, {"pubcid", Settings.pubCid()}},
           false, std::move(callback));
}

void Lumi::TokenLogin(const std::string& token, Callback<AuthResponse> callback) {
  // The token travels in the headers, not in the form. One that is already there wins, and the
  // argument is then left unused.
  if (const auto held = RequestHeaders.find("game_token"); held == RequestHeaders.end()) {
    RequestHeaders["game_token"] = token;
  }
  RunLogin(LumiApi::TokenLogin(), {}, true, std::move(callback));
}

// The username, token and third-party logins of this class share this path. On success the token
// is stored first, then the event is sent, then the callback runs, so both find the login state
// complete. Without a reply the player sees a toast and the callback is not run; a refusal does
// reach the callback.
GameTask<> Lumi::RunLogin(std::string url, Form form, bool isTokenLogin, Callback<AuthResponse> callback) {
  // The login replies carry the token, so they stay out of the log.
  const std::optional<AuthResponse> reply =
      co_await WebHelper::PostAsync<AuthResponse>(std::move(url), std::move(form), RequestHeaders, false);
  if (!reply) {
    ToastUnreachable();
    co_return;
  }
  if (reply->Succeeded()) {
    UpdateToken(*reply);
    OnLoginSuccess.Emit(*reply);
  } else if (isTokenLogin) {
    // A refused token has to be removed from the store, or CheckLogin would find it and try it
    // again. The player is asked to log in anew.
    SignOut(true);
  }
  if (callback) callback(*reply);
}

void Lumi::UpdateToken(const AuthResponse& reply) {
  // A refused login must not bring back the token of whoever signed out before.
  if (!reply.Succeeded()) return;
  // A success without a result leaves the earlier Auth in place.
  if (reply.Result) Auth = reply.Result;
  // An empty token in the reply overwrites neither the header nor the stored one. A token login
  // can thus succeed on the token that TokenLogin put in the headers.
  if (reply.Result && !reply.Result->GameToken.empty()) {
    RequestHeaders["game_token"] = reply.Result->GameToken;
    engine::Device::Current().Secrets().Set(kTokenKey, reply.Result->GameToken);
  }
  const auto held = RequestHeaders.find("game_token");
  // A success that leaves no usable token does not count as a login, so neither the configuration
  // nor the products are requested.
  if (held == RequestHeaders.end() || held->second.empty()) return;
  IsLogin = true;
  // With a configuration already held, GetConfig calls back at once, and OnConfig runs again for
  // the new user.
  GetConfig([this](const ConfigResult& config) { OnConfig(config); });
  GetProductList([this](const ProductListResponse& products) { OnProductList(products); });
}

void Lumi::ToastUnreachable() {
  // Nothing changes, but the player who pressed the button learns why nothing happened.
  LumiView::Instance().ShowToast(LumiLocalization::GetText("login_unreachable"));
}

// True means that the login view is not needed, not that the login has worked: with a stored token
// the request has only been started. If the server refuses that token, RunLogin signs out and
// brings up the login view later.
bool Lumi::CheckLogin() {
  if (IsLogin) {
    LumiView::Instance().ShowToast(LumiLocalization::GetText("is_login"));
    return true;
  }
  const std::optional<std::string> token = StoredToken();
  if (!token || token->empty()) return false;
  TokenLogin(*token);
  LumiView::Instance().ShowToast(LumiLocalization::GetText("on_login"));
  return true;
}

void Lumi::ShowLoginDialog() {
  if (!CheckLogin()) LumiView::Instance().ShowLoginView();
}

void Lumi::SignOut(bool showLoginView) { SignOutQuietly(true, showLoginView); }

void Lumi::SignOutWithoutNotice(bool showLoginView) { SignOutQuietly(false, showLoginView); }

// Both public sign-outs end here and differ only in whether OnLogout is sent. Listeners run after
// IsLogin is cleared and the timer is cancelled, but before the token leaves the headers and the
// store. Auth is left as it is, so IsLogin is what tells whether somebody is signed in.
void Lumi::SignOutQuietly(bool notify, bool showLoginView) {
  IsLogin = false;
  // The play-time timer belongs to the user who signs out now.
  if (const auto timer = std::exchange(m_playTimeTimer, std::nullopt)) timer->Cancel();
  // A check that was waiting for the configuration was asked for on behalf of this user, and must
  // not start when the next one logs in.
  m_addictionWaitsForConfig = false;
  if (notify) OnLogout.Emit();
  RequestHeaders.erase("game_token");
  LumiView::Instance().HideFloatingWidget();
  engine::Device::Current().Secrets().Remove(kTokenKey);
  if (showLoginView) LumiView::Instance().ShowLoginView();
}

// -- Account, feedback, role, init, config --------------------------------------------------------------------------

void Lumi::DeleteAccount(Callback<BaseResponse> callback) {
  Post<BaseResponse>(LumiApi::DeleteAccount(), {}, [this, callback](const BaseResponse& reply) {
    console::Log(fmt::format("DeleteAccount: {} {}", reply.Code.value_or(0), reply.Msg));
    if (reply.Succeeded()) {
      LumiView::Instance().ShowToast(reply.Msg);
      // The account's token goes with it. The callback runs after the sign-out, and also when the
      // deletion was refused.
      SignOut(true);
    }
    if (callback) callback(reply);
  });
}

void Lumi::AddFeedBack(const std::string& content, const std::string& contact, Callback<BaseResponse> callback) {
  Post<BaseResponse>(LumiApi::AddFeedback(), {{"content", content}, {"contact", contact}}, std::move(callback));
}

void Lumi::FeedbackList(Callback<FeedbackResponse> callback) {
  Post<FeedbackResponse>(LumiApi::FeedbackList(), {}, std::move(callback));
}

void Lumi::UploadRole(const UploadRoleRequest& role, Callback<BaseResponse> callback) {
  Post<BaseResponse>(LumiApi::UploadRole(),
                     {{"serverId", role.ServerId},
                      {"serverName", role.ServerName},
                      {"roleId", role.RoleId},
                      {"roleName", role.RoleName},
                      {"roleType", std::to_string(role.RoleType)},
                      {"level", role.Level}},
                     std::move(callback));
}

void Lumi::UploadRole(const std::string& json) {
  // With exceptions turned off, malformed text gives a discarded value, which is no object and so
  // fails the next check.
  const auto object = nlohmann::json::parse(json, nullptr, false);
  if (!object.is_object()) return console::Error("UploadRole: the role is not a JSON object");
  UploadRoleRequest role;
  try {
    // A missing key takes its default, but a key of the wrong type throws: "level" has to be text,
    // so {"level": 5} ends in the catch below, and nothing is sent.
    role = {object.value("serverId", ""), object.value("serverName", ""), object.value("roleId", ""),
            object.value("roleName", ""), object.value("roleType", 0),    object.value("level", "")};
  } catch (const std::exception& failure) {
    return console::Error(std::string("UploadRole: ") + failure.what());
  }
  console::Log("UploadRole: " + object.dump());
  UploadRole(role, [](const BaseResponse& reply) { console::Log("UploadRole: " + reply.Msg); });
}

void Lumi::InitGame(Callback<InitResponse> callback) {
  Post<InitResponse>(LumiApi::InitGame(), {{"appId", Settings.appId}, {"appSecret", Settings.appSecret}},
                     [this, callback](const InitResponse& reply) { OnInitReply(reply, callback); });
}

// The data is only logged, in masked form. The request itself uses the id and secret from
// Settings.
void Lumi::InitGame(const std::string& data) {
  console::Log("InitGame: " + MaskedReply(data));
  InitGame(Callback<InitResponse>{});
}

// The callback can run inside this call, when the configuration is held already, or on a later
// reply. FetchConfig, in contrast, asks the server each time.
void Lumi::GetConfig(Callback<ConfigResult> callback) {
  if (Config) {
    if (callback) callback(*Config);
    return;
  }
  FetchConfig([callback](const ConfigResponse& reply) {
    // A reply without a result becomes an empty configuration, which still counts as present once
    // OnConfig stores it. Without any reply OnConfig is not called, and a waiting addiction check
    // goes on waiting.
    if (callback) callback(reply.Result.value_or(ConfigResult{}));
  });
}

void Lumi::FetchConfig(Callback<ConfigResponse> callback) {
  Post<ConfigResponse>(LumiApi::Config(), {}, std::move(callback));
}

void Lumi::OnConfig(const std::optional<ConfigResult>& config) {
  Config = config;
  if (!Config) return;
  const std::string& channel = Settings.pubCid();
  if (const auto& privacy = Config->PrivacyBlock; privacy && privacy->Enable == 1) {
    // A missing preference reads as "1", which means the first time.
    const bool firstTime = engine::Device::Current().Prefs().GetString(kFirstTimeKey, "1") == "1";
    // Splits the list at its commas and compares whole pieces, so channel "6" does not match "16".
    // For "6,7" the pieces run from 0 to 1 and from 2 to 3; start then becomes 4, past the size of
    // 3, and the loop ends. Spaces are not trimmed.
    for (size_t start = 0; start <= privacy->Pubcid.size();) {
      const size_t end = std::min(privacy->Pubcid.find(',', start), privacy->Pubcid.size());
      if (privacy->Pubcid.substr(start, end - start) == channel && firstTime) {
        LumiView::Instance().ShowPrivacy();
        break;
      }
      start = end + 1;
    }
  }
  if (const auto& review = Config->ReviewBlock; review && review->Enable == 1) {
    // Both ids are set before EnableInAppReview, which passes them to the rating component.
    PlayStoreId = review->GoogleId;
    AppStoreId = review->AppleId;
    EnableInAppReview(review->Time, review->ShowDialog.value_or(true), true);
  }
  if (HasChannel(Config->Antilose, channel, 1)) console::Log("已开启防沉迷模式");
  // Config is set by now, so the check goes ahead and does not put itself off a second time. The
  // exchange makes it run once for however many requests were waiting.
  if (std::exchange(m_addictionWaitsForConfig, false)) CheckAddiction();
}

void Lumi::StartGame() {
  // Without a login, or with one whose reply named no game address, the game starts offline.
  if (!Auth || Auth->GameUrl.empty()) return StartOfflineGame();
  // The text values are encoded so that a character like "&" cannot end its parameter early: "a&b"
  // is sent as "a%26b".
  const std::string url =
      fmt::format("{0}?gameId={1}&sid={2}&uid={3}&sign={4}", Auth->GameUrl, Settings.gameId,
                  PercentEncode(Auth->GameToken), PercentEncode(UserId()), PercentEncode(Auth->GameSign));
  LumiView::Instance().StartGame(url);
}

void Lumi::StartOfflineGame() { engine::World::Current().LoadSceneAsync("MainMenu", {}); }

void Lumi::EnableInAppReview(double delayMinutes, bool showDialog, bool canShowRemindMeLaterButton) {
  if (m_rating) {
    m_rating->Configure({.appStoreId = AppStoreId,
                         .playStoreId = PlayStoreId,
                         .showDialog = showDialog,
                         .title = Format(LumiLocalization::GetText("rating_title"), application::kProductName),
                         .description = LumiLocalization::GetText("rating_description"),
                         .okButton = LumiLocalization::GetText("rating_ok_btn"),
                         .cancelButton = LumiLocalization::GetText("rating_cancel_btn"),
                         .remindLaterButton = LumiLocalization::GetText("rating_remind_later_btn"),
                         .showRemindLaterButton = canShowRemindMeLaterButton,
                         .promptingEnabled = true});
  } else {
    console::Log("Store rating unavailable");
  }
  // The view takes seconds, so 1.5 minutes become 90. It is called even when there is no rating
  // component to configure.
  LumiView::Instance().ShowReview(delayMinutes * 60);
}

void Lumi::ShowInAppReview() {
  if (!m_rating) return console::Log("Store rating unavailable");
  m_rating->ShowReviewPrompt();
}

void Lumi::ShowFloatingWidget() { LumiView::Instance().ShowFloatingWidget(); }
void Lumi::ShowVerifyDialog() { LumiView::Instance().ShowVerifyView(); }
void Lumi::ShowAntiAddictionDialog() { LumiView::Instance().ShowAntiAddictionView(); }

std::string Lumi::NickName() const { return Auth && Auth->User ? Auth->User->NickName : ""; }
std::string Lumi::UserName() const { return Auth && Auth->User ? Auth->User->UserName : ""; }
std::string Lumi::UserId() const { return Auth && Auth->User ? Auth->User->Id : ""; }
// Without a user the age is 0, which RunCheckAddiction treats like that of a minor.
int Lumi::UserAge() const { return Auth && Auth->User ? Auth->User->Age : 0; }
bool Lumi::IsSteamUser() const { return Auth && Auth->User && Auth->User->Steam; }

// -- Payments -------------------------------------------------------------------------------------------------------

void Lumi::GetProductList(Callback<ProductListResponse> callback) {
  Post<ProductListResponse>(LumiApi::GetProductList(), {{"platform", "android"}}, std::move(callback));
}

void Lumi::OnProductList(const ProductListResponse& reply) {
  // This replaces the products that FindProductByPrice points into, so such a pointer must not
  // outlive a wait for a reply.
  ProductList = reply.Result;
  nlohmann::json list = nlohmann::json::array();
  for (const ProductListResult& product : ProductList) {
    list.push_back({{"id", product.Id}, {"name", product.Name}, {"price", product.Price.value_or("")}});
  }
  console::Log("ProductList: " + list.dump());
  // ProductList is filled before this return, so Pay can still find products and use the payment
  // page without store billing.
  if (!m_billing) return console::Log("Store billing unavailable");
  StoreProducts.clear();
  for (const ProductListResult& product : ProductList) {
    StoreProducts.push_back({product.GoogleIapId, product.GoogleIapId, product.Name, product.Memo, true});
  }
  // Registered once: each registration would report every transaction once more.
  if (!std::exchange(m_storeRegistered, true)) {
    m_billing->Register(
        [this](int count, const std::string& error) { OnInitializeStoreComplete(count, error); },
        [this](const std::vector<StoreTransaction>& transactions) { OnTransactionStateChange(transactions); });
  }
  // The store is initialized again for each new list, while the two callbacks stay registered from
  // the first time.
  m_billing->Initialize(StoreProducts);
}

void Lumi::OnInitializeStoreComplete(int productCount, const std::string& error) {
  if (!error.empty()) return console::Log("Store initialization failed with error. Error: " + error);
  console::Log("Total products fetched: " + std::to_string(productCount));
}

void Lumi::OnTransactionStateChange(const std::vector<StoreTransaction>& transactions) {
  for (const StoreTransaction& transaction : transactions) {
    if (transaction.state == TransactionState::Purchased) {
      console::Log("Buy product with id:" + transaction.productId + " finished successfully.");
      // The receipt is reported against the OrderId held at this moment, which is that of the last
      // order that succeeded. States other than Purchased and Failed are passed over.
      UpdateGoogleOrder(transaction.receipt);
    } else if (transaction.state == TransactionState::Failed) {
      console::Log(fmt::format("Buy product with id:{0} failed with error. Error: {1}", transaction.productId,
                               transaction.error));
    }
  }
}

bool Lumi::Pay(const std::string& data) {
  const auto object = nlohmann::json::parse(data, nullptr, false);
  if (!object.is_object()) {
    console::Error("Pay: the order is not a JSON object");
    return false;
  }
  try {
    // The default is a std::string so that value() returns one. As in UploadRole, a missing key
    // gives the default and a wrong type throws, which ends in false.
    const auto text = [&object](const char* key) { return object.value(key, std::string()); };
    console::Log("Pay: " + MaskedReply(data));
    return Pay(object.value("price", 0), text("productName"), text("productDesc"), text("serverId"), text("serverName"),
               text("roleId"), text("roleName"), text("attach"), text("language"), text("currency"), text("amount"));
  } catch (const std::exception& failure) {
    console::Error(std::string("Pay: ") + failure.what());
    return false;
  }
}

// The price alone selects the product; the name and description are merely passed on. True means
// that an order was started or the payment view was shown, not that anything has been paid.
bool Lumi::Pay(int price, const std::string& productName, const std::string& productDesc, const std::string& serverId,
               const std::string& serverName, const std::string& roleId, const std::string& roleName,
               const std::string& attach, const std::string& language, const std::string& currency,
               const std::string& amount) {
  const ProductListResult* product = FindProductByPrice(ProductList, price);
  if (!product) {
    console::Error(fmt::format("Pay: no product costs {}", price));
    return false;
  }
  OrderRequest = {.ProductId = product->Id,
                  .ProductName = productName,
                  .ProductDesc = productDesc,
                  .Price = price,
                  .ServerId = serverId,
                  .ServerName = serverName,
                  .RoleId = roleId,
                  .RoleName = roleName,
                  .Attach = attach,
                  .Language = language,
                  .Currency = currency,
                  .Amount = amount};
  // Google Play billing needs no choice by the player, so the order is created at once. Otherwise
  // the payment view opens, and CreateOrderByType can complete the OrderRequest kept here with a
  // payment type.
  if (Settings.pubCid() == "6" && IsGooglePay()) {
    OrderRequest.PayType = pay_type::kGooglePlay;
    CreateOrder(OrderRequest);
  } else {
    LumiView::Instance().ShowPaymentView();
  }
  return true;
}

void Lumi::CreateOrderByType(int payType) {
  OrderRequest.PayType = payType;
  CreateOrder(OrderRequest);
}

void Lumi::CreateOrder(const CreateOrderRequest& order, Callback<OrderResponse> callback) {
  RunCreateOrder(order, std::move(callback));
}

// The order is taken by value because callers pass the member OrderRequest, which another Pay may
// overwrite while this coroutine waits.
GameTask<> Lumi::RunCreateOrder(CreateOrderRequest order, Callback<OrderResponse> callback) {
  const ProductListResult* found = FindProductByPrice(ProductList, order.Price);
  if (!found) {
    console::Error(fmt::format("CreateOrder: no product costs {}", order.Price));
    co_return;
  }
  // Copied before the wait, since a new product list would leave the pointer dangling.
  const std::string storeId = found->GoogleIapId;
  Form form{{"productId", std::to_string(order.ProductId)},
            {"payType", std::to_string(order.PayType)},
            {"productName", order.ProductName},
            {"productDesc", order.ProductDesc},
            {"price", std::to_string(order.Price)},
            {"serverId", order.ServerId},
            {"serverName", order.ServerName},
            {"roleId", order.RoleId},
            {"pubcid", Settings.pubCid()},
            {"roleName", order.RoleName},
            {"attach", order.Attach}};
  // The order form carries the language, currency and amount on this channel alone.
  if (Settings.pubCid() == "7") {
    form.insert(form.end(), {{"language", order.Language}, {"currency", order.Currency}, {"amount", order.Amount}});
  }
  const std::optional<OrderResponse> reply =
      co_await WebHelper::PostAsync<OrderResponse>(LumiApi::CreateOrder(), std::move(form), RequestHeaders);
  if (!reply) co_return;
  // The callback sees refused orders too, and it runs before OrderId is updated and before any
  // purchase begins.
  if (callback) callback(*reply);
  // A refused order has no id, and nothing must be bought or paid against it.
  if (!reply->Succeeded()) co_return;
  // FetchPayUrl and the order updates read this member, so it has to be set before the purchase or
  // the payment page starts.
  OrderId = reply->Result;
  console::Log("OrderId: " + OrderId);
  if (Settings.pubCid() == "6" && IsGooglePay()) {
    if (!m_billing || !m_billing->CanMakePayments()) co_return;
    console::Log("购买:" + storeId);
    // The outcome arrives later through OnTransactionStateChange, which reports the receipt to the
    // server.
    m_billing->Purchase(storeId, 1);
    co_return;
  }
  const std::string url = FetchPayUrl(order.PayType);
  console::Log("ShowPaymentPage:" + url);
  LumiView::Instance().ShowPaymentPage(url, RequestHeaders);
}

// For the order "A1" and payment type 2 the query is "?orderId=A1&payType=2".
std::string Lumi::FetchPayUrl(int payType) const {
  return LumiApi::Pay() + "?orderId=" + PercentEncode(OrderId) + "&payType=" + std::to_string(payType);
}

void Lumi::UpdateGoogleOrder(const std::string& purchaseToken, Callback<BaseResponse> callback) {
  Post<BaseResponse>(LumiApi::UpdateGoogleOrder(), {{"orderId", OrderId}, {"purchaseToken", purchaseToken}},
                     std::move(callback));
}

void Lumi::UpdateIosOrder(const std::string& receipt, Callback<BaseResponse> callback) {
  // Here payOrderId carries the member OrderId, whereas UpdateSteamOrder sends that as orderId and
  // fills payOrderId from its argument.
  Post<BaseResponse>(LumiApi::UpdateIosOrder(), {{"receipt", receipt}, {"payOrderId", OrderId}}, std::move(callback));
}

void Lumi::UpdateSteamOrder(const std::string& payOrderId, const std::string&, Callback<BaseResponse> callback) {
  Post<BaseResponse>(LumiApi::UpdateSteamOrder(),
                     {{"orderId", OrderId}, {"payOrderId", payOrderId}, {"transId", TransactionId}},
                     std::move(callback));
}

void Lumi::UpdateWinOrder(const std::string& purchaseToken, Callback<BaseResponse> callback) {
  Post<BaseResponse>(LumiApi::UpdateWinOrder(), {{"orderId", OrderId}, {"purchaseToken", purchaseToken}},
                     std::move(callback));
}

void Lumi::GetSteamInfo(Callback<SteamInfoResult> callback) {
  Post<SteamInfoResult>(LumiApi::GetSteamInfo(), {}, [this, callback](const SteamInfoResult& info) {
    SteamInfo = info;
    if (callback) callback(info);
  });
}

// -- Compliance -----------------------------------------------------------------------------------------------------

void Lumi::OnInitReply(const InitResponse& reply, const Callback<InitResponse>& callback) {
  // Only a known user whose RealVerify is 0 counts as unverified. With nobody logged in, the reply
  // takes the other branch and goes on to the addiction check.
  const bool unverified = Auth && Auth->User && Auth->User->RealVerify == 0;
  if (unverified) {
    // The channel has to be listed with 0 for this early end, which also skips the callback. A
    // channel that is not listed goes on to the verification below.
    if (Config && HasChannel(Config->RealVerify, Settings.pubCid(), 0)) return;
    if (reply.Result && reply.Result->NeedRealAndroid == 1) {
      IsRealVerify = true;
      LumiView::Instance().ShowVerifyView();
    }
  } else {
    CheckAddiction();
  }
  if (callback) callback(reply);
}

void Lumi::RealVerify(const std::string& realName, const std::string& idNo, Callback<RealVerifyResponse> callback) {
  Post<RealVerifyResponse>(LumiApi::RealVerify(), {{"realName", realName}, {"idNo", idNo}},
                           [this, callback](const RealVerifyResponse& reply) {
                             // The result of this reply is the age. It is stored first because
                             // CheckAddiction reads it through UserAge.
                             if (Auth && Auth->User) Auth->User->Age = reply.Result;
                             CheckAddiction();
                             if (callback) callback(reply);
                           });
}

void Lumi::CheckAddiction() {
  // Deciding before the config has come would let every minor through.
  if (!Config) {
    m_addictionWaitsForConfig = true;
    return;
  }
  RunCheckAddiction();
}

// Reads Config without testing it, so it must be entered through CheckAddiction. The iterator is
// used only before the wait, as a new configuration could invalidate it afterwards.
GameTask<> Lumi::RunCheckAddiction() {
  const auto control = Config->Antilose.find(Settings.pubCid());
  if (control == Config->Antilose.end() || control->second != 1) co_return;
  console::Log("用户年龄:" + std::to_string(UserAge()));
  if (UserAge() >= kAdultAge) co_return;
  const std::optional<HolidayResponse> reply =
      co_await WebHelper::PostAsync<HolidayResponse>(LumiApi::Holiday(), {}, std::nullopt);
  // Without a successful reply the check ends here, and IsHoliday keeps its earlier value.
  if (!reply || !reply->Succeeded()) co_return;
  IsHoliday = reply->Result;
  // On a holiday the hour decides, so the time is fetched next. On other days the notice is shown
  // straight away, without a sign-out.
  if (IsHoliday) {
    CheckAddictionTime();
  } else {
    LumiView::Instance().ShowAntiAddictionView();
  }
}

void Lumi::CheckAddictionTime() { RunCheckAddictionTime(); }

GameTask<> Lumi::RunCheckAddictionTime() {
  const std::optional<TimeResponse> reply =
      co_await WebHelper::PostAsync<TimeResponse>(LumiApi::Time(), {}, std::nullopt);
  if (!reply) co_return;
  int64_t now = 0;
  const char* end = reply->T.data() + reply->T.size();
  // The number has to reach to the end of the text: "1700x" stops at the "x" and is dropped, as is
  // an empty text.
  if (reply->T.empty() || std::from_chars(reply->T.data(), end, now).ptr != end) co_return;
  console::Log(fmt::format("China time: hour {}", ChinaHour(now)));
  // The user may have signed out while the requests were under way, and then there is no play time
  // to end or to limit.
  if (!IsLogin) co_return;
  // The comparison is by whole hours, so 20:00 and 20:59 both count as hour 20.
  if (ChinaHour(now) != kAllowedHour) {
    console::Log("当前时段为防沉迷管控时间");
    EndPlayTime();
    co_return;
  }
  // One timer at a time: a later check replaces an earlier one.
  if (const auto earlier = std::exchange(m_playTimeTimer, std::nullopt)) earlier->Cancel();
  // The token is stored in the member before the wait begins, so a sign-out can cancel the timer
  // from the start.
  RunPlayTimeTimer(MillisecondsToTen(now), m_playTimeTimer.emplace());
}

GameTask<> Lumi::RunPlayTimeTimer(int64_t milliseconds, CancellationToken token) {
  co_await framework::ClientTimerComponent::Instance().WaitAsync(milliseconds, token);
  // A cancelled timer must leave the member alone, since it may already hold the token of the
  // timer that replaced this one.
  if (token.IsCancelled()) co_return;
  // Cleared first, so that the sign-out in EndPlayTime does not find this finished timer and
  // cancel it.
  m_playTimeTimer.reset();
  EndPlayTime();
}

void Lumi::EndPlayTime() {
  // The login view is left out because the notice about play time takes its place. OnLogout is
  // still sent.
  SignOut(false);
  LumiView::Instance().ShowAntiAddictionView();
}

}  // namespace emberwick::platform::publisher
