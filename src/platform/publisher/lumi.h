// The publisher SDK's facade: its process-wide state, its events, and the flows of login, account, feedback, role
// report, game init, payment and the minors' compliance rules, all against the publisher web API.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/cancellation.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "platform/publisher/lumi_localization.h"
#include "platform/publisher/lumi_records.h"
#include "platform/publisher/lumi_settings.h"
#include "platform/publisher/sdk_event.h"
#include "platform/publisher/store_billing.h"
#include "platform/publisher/store_rating.h"
#include "platform/publisher/web_helper.h"

namespace emberwick::platform::publisher {

// The endpoint catalogue: each is the settings' base URL followed by its path.
struct LumiApi {
  static std::string InitGame();
  static std::string Login();
  static std::string Register();
  static std::string ThirdLogin();
  static std::string TokenLogin();
  static std::string DeviceLogin();
  static std::string Holiday();
  static std::string RealVerify();
  static std::string Config();
  static std::string GetProductList();
  static std::string GetSteamInfo();
  static std::string AddFeedback();
  static std::string FeedbackList();
  static std::string DeleteAccount();
  static std::string UploadRole();
  static std::string Pay();
  static std::string CreateOrder();
  static std::string UpdateGoogleOrder();
  static std::string UpdateIosOrder();
  static std::string UpdateSteamOrder();
  static std::string UpdateWinOrder();
  static std::string Time();
};

// The pay types, as the order form and the payment page take them.
namespace pay_type {
inline constexpr int kGooglePlay = 1;
inline constexpr int kWeChat = 3;
inline constexpr int kAlipay = 4;
inline constexpr int kSteam = 5;
inline constexpr int kPayPal = 6;
inline constexpr int kMicrosoft = 7;
}  // namespace pay_type

// The whole number that a price reads back as, the way products are matched: nothing when it is not one.
std::optional<int> WholePrice(const std::optional<std::string>& price);
// The first product of that price; nothing when none has it or an earlier product's price is not a whole number.
const ProductListResult* FindProductByPrice(const std::vector<ProductListResult>& products, int price);
// The hour in China Standard Time (UTC+8, no daylight saving) of a time in milliseconds since 1970, and the
// milliseconds from it to 22:00 of that day.
int ChinaHour(int64_t unixMilliseconds);
int64_t MillisecondsToTen(int64_t unixMilliseconds);

class Lumi : public framework::Singleton<Lumi> {
 public:
  template <class Reply>
  using Callback = std::function<void(const Reply&)>;
  // The delegate types of the three events.
  using LoginEventHandler = Delegate<void(const AuthResponse&)>;
  using LogoutEventHandler = Delegate<void()>;
  using DeepLinkHandler = Delegate<void(const std::string&)>;

  // The age from which the play-time control no longer applies, and the one hour of the evening in which minors play.
  static constexpr int kAdultAge = 18;
  static constexpr int kAllowedHour = 21;

  // Start-up: loads the settings and connects the sign-in manager's logins.
  void Init();
  void SetSettings(LumiSettings settings);
  void UpdateSettings(std::string appId, std::string appSecret, std::string baseUrl, int gameId, std::string locale,
                      StandaloneSettings standalone, AndroidSettings android, iOSSettings iOS);

  // Login flows.
  void Login(const std::string& username, const std::string& password, Callback<AuthResponse> callback = {});
  void Register(const std::string& username, const std::string& password, Callback<AuthResponse> callback = {});
  void ThirdLogin(const std::string& loginId, const std::string& loginType, Callback<AuthResponse> callback = {});
  void TokenLogin(const std::string& token, Callback<AuthResponse> callback = {});
  void SteamLogin() {}
  bool CheckLogin();
  void ShowLoginDialog();
  void SignOut(bool showLoginView);
  void SignOutWithoutNotice(bool showLoginView);
  // Shared with the sign-in manager: takes over the reply's token, and only on code 1.
  void UpdateToken(const AuthResponse& reply);
  // Shared with the sign-in manager: a login whose request found no publisher server tells the player so.
  void ToastUnreachable();

  // Account, feedback, role report, game init and config.
  void DeleteAccount(Callback<BaseResponse> callback = {});
  void AddFeedBack(const std::string& content, const std::string& contact, Callback<BaseResponse> callback = {});
  void FeedbackList(Callback<FeedbackResponse> callback = {});
  void UploadRole(const UploadRoleRequest& role, Callback<BaseResponse> callback = {});
  void UploadRole(const std::string& json);
  void InitGame(Callback<InitResponse> callback = {});
  void InitGame(const std::string& data);
  void GetConfig(Callback<ConfigResult> callback);
  void FetchConfig(Callback<ConfigResponse> callback = {});
  void StartGame();
  void StartOfflineGame();
  // Configures the store's rating service with the dialog's texts in the SDK's language, and schedules its prompt;
  // a delay of 0 configures it and never prompts.
  void EnableInAppReview(double delayMinutes, bool showDialog, bool canShowRemindMeLaterButton);
  void ShowInAppReview();
  void SetStoreRating(std::shared_ptr<StoreRating> rating) { m_rating = std::move(rating); }
  bool HasStoreRating() const { return m_rating != nullptr; }
  void OnDeepLinkActivated(const std::string& url) { OnDeepLinkOpen.Emit(url); }
  void ShowFloatingWidget();
  void ShowVerifyDialog();
  void ShowAntiAddictionDialog();
  void SetLanguage(SystemLanguage language) { LumiLocalization::SetLanguage(language); }

  // Payments.
  void SetStoreBilling(std::shared_ptr<StoreBilling> billing) { m_billing = std::move(billing); }
  void GetProductList(Callback<ProductListResponse> callback = {});
  // False, with nothing sent, when no product has the price (or the text does not read).
  bool Pay(const std::string& data);
  bool Pay(int price, const std::string& productName, const std::string& productDesc, const std::string& serverId,
           const std::string& serverName, const std::string& roleId, const std::string& roleName,
           const std::string& attach, const std::string& language, const std::string& currency,
           const std::string& amount);
  void CreateOrder(const CreateOrderRequest& order, Callback<OrderResponse> callback = {});
  void CreateOrderByType(int payType);
  void CreateSteamOrder() { CreateOrderByType(pay_type::kSteam); }
  void CreateMicrosoftOrder() { CreateOrderByType(pay_type::kMicrosoft); }
  void CreateMacOrder() { CreateOrderByType(pay_type::kMicrosoft); }
  std::string FetchPayUrl(int payType) const;
  void UpdateGoogleOrder(const std::string& purchaseToken, Callback<BaseResponse> callback = {});
  void UpdateIosOrder(const std::string& receipt, Callback<BaseResponse> callback = {});
  void UpdateSteamOrder(const std::string& payOrderId, const std::string& transId,
                        Callback<BaseResponse> callback = {});
  void UpdateWinOrder(const std::string& purchaseToken, Callback<BaseResponse> callback = {});
  void GetSteamInfo(Callback<SteamInfoResult> callback = {});

  // Compliance.
  void RealVerify(const std::string& realName, const std::string& idNo, Callback<RealVerifyResponse> callback = {});
  void CheckAddiction();
  void CheckAddictionTime();
  bool HasPlayTimeTimer() const { return m_playTimeTimer.has_value(); }

  // Read from the last login's user, which sign-out keeps.
  std::string NickName() const;
  std::string UserName() const;
  std::string UserId() const;
  int UserAge() const;
  bool IsSteamUser() const;
  bool IsGooglePay() const { return Config && Config->GooglePay == 1; }
  std::string GetSteamLocale() const { return {}; }

  LumiSettings Settings;
  Headers RequestHeaders;
  bool IsLogin = false;
  std::optional<AuthResult> Auth;
  std::optional<ConfigResult> Config;
  std::vector<ProductListResult> ProductList;
  CreateOrderRequest OrderRequest;
  std::string OrderId;
  std::string TransactionId;
  SteamInfoResult SteamInfo;
  bool IsHoliday = false;
  bool IsRealVerify = false;
  std::string AppStoreId;
  std::string PlayStoreId;
  std::vector<StoreProductDefinition> StoreProducts;

  SdkEvent<LoginEventHandler> OnLoginSuccess;
  SdkEvent<LogoutEventHandler> OnLogout;
  SdkEvent<DeepLinkHandler> OnDeepLinkOpen;

 private:
  void RebuildHeaders();
  Headers HeadersCopy() const { return RequestHeaders; }
  void SignOutQuietly(bool notify, bool showLoginView);
  void OnConfig(const std::optional<ConfigResult>& config);
  void OnProductList(const ProductListResponse& reply);
  void OnInitializeStoreComplete(int productCount, const std::string& error);
  void OnTransactionStateChange(const std::vector<StoreTransaction>& transactions);
  void OnInitReply(const InitResponse& reply, const Callback<InitResponse>& callback);

  GameTask<> RunLogin(std::string url, Form form, bool isTokenLogin, Callback<AuthResponse> callback);
  GameTask<> RunFetchConfig(Callback<ConfigResponse> callback);
  GameTask<> RunCreateOrder(CreateOrderRequest order, Callback<OrderResponse> callback);
  GameTask<> RunCheckAddiction();
  GameTask<> RunCheckAddictionTime();
  GameTask<> RunPlayTimeTimer(int64_t milliseconds, CancellationToken token);
  void EndPlayTime();

  template <class Reply>
  void Post(std::string url, Form form, Callback<Reply> callback, bool withHeaders = true);
  template <class Reply>
  GameTask<> RunPost(std::string url, Form form, std::optional<Headers> headers, Callback<Reply> callback);

  std::shared_ptr<StoreBilling> m_billing;
  std::shared_ptr<StoreRating> m_rating;
  bool m_storeRegistered = false;
  // The minors' check waits for the config when it has not arrived yet.
  bool m_addictionWaitsForConfig = false;
  std::optional<CancellationToken> m_playTimeTimer;
};

}  // namespace emberwick::platform::publisher
