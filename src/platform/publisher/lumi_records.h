// The publisher web API's request and reply records, read from and written to their JSON keys.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::platform::publisher {

// A reply succeeded only when its code is present and 1; `msg` is what the screens show.
struct BaseResponse {
  std::optional<int32_t> Code;
  std::string Error;
  std::string Msg;

  bool Succeeded() const { return Code == 1; }
};

struct GameUser {
  std::string NickName;
  int32_t Age = 0;
  std::string Id;
  bool Steam = false;
  std::optional<int32_t> RealVerify;  // 0: not yet verified
  std::string UserName;
};

struct AuthResult {
  std::string GameSign;
  std::string GameUrl;
  std::string GameToken;
  std::optional<GameUser> User;
};

struct AuthResponse : BaseResponse {
  std::optional<AuthResult> Result;
};

struct Privacy {
  int64_t Enable = 0;
  std::string TermsUrl;
  std::string PrivacyUrl;
  std::string Pubcid;  // channel ids, separated by commas
};

struct Review {
  int32_t Enable = 0;
  int32_t Time = 0;  // minutes
  std::string GoogleId;
  std::string AppleId;
  std::optional<bool> ShowDialog;
};

struct Share {
  std::string Text;
  std::string Title;
  std::string Url;
};

struct SteamConfig {
  std::string AppId;
  std::string WebKey;  // never logged
  int32_t H5Show = 0;
};

struct ConfigResult {
  std::string ServiceDiscord;
  std::string ServiceFb;
  std::string ServiceTel;
  std::optional<int32_t> GooglePay;
  std::optional<int32_t> LoginNeed;
  std::optional<Review> ReviewBlock;
  std::map<std::string, int32_t> Antilose;
  std::map<std::string, int32_t> RealVerify;
  std::string ServiceQq;
  std::string PrivacyUrl;
  std::string ServiceWx;
  std::string ServiceLine;
  std::optional<Share> ShareBlock;
  std::optional<SteamConfig> Steam;
  std::optional<Privacy> PrivacyBlock;

  // The contacts that are set, each followed by a line break.
  std::string ContactLines() const;
};

struct ConfigResponse : BaseResponse {
  std::optional<ConfigResult> Result;
};

struct InitResult {
  std::string AndroidIndexUrl;
  std::string AndroidLink;
  std::string AppId;
  std::string AppSecret;  // never logged
  std::string Config;
  std::string CreateTime;
  std::optional<double> Discount;
  std::optional<int32_t> Id;
  std::string IndexUrl;
  std::string IosLink;
  std::optional<int32_t> JumpToApp;
  std::string Name;
  std::optional<int32_t> NeedRealAndroid;
  std::optional<int32_t> NeedRealPC;
  std::optional<int32_t> NeedRealIos;
  std::string Package;
  std::string PayUrl;
  std::string Scheme;
  std::optional<int32_t> Status;
};

struct InitResponse : BaseResponse {
  std::optional<InitResult> Result;
};

struct ProductListResult {
  // The sale window, whatever JSON value the reply gave, as it wrote it; nothing when absent or null.
  std::optional<std::string> BeginCreateTime;
  std::string CreateTime;
  std::optional<std::string> EndCreateTime;
  std::optional<int32_t> GameId;
  std::string GoogleIapId;
  std::optional<std::string> WinIapId;
  std::string IapId;
  int32_t Id = 0;
  std::string IosIapId;
  std::string Memo;
  std::string Name;
  std::optional<int32_t> Os;
  // The price exactly as the reply wrote it, since products are matched by its text read back as a whole number.
  std::optional<std::string> Price;
  std::optional<int32_t> Status;
  std::optional<int32_t> Sub;
  std::string UpdateTime;
};

struct ProductListResponse : BaseResponse {
  std::vector<ProductListResult> Result;
};

struct OrderResponse : BaseResponse {
  std::string Result;  // the new order id
};

struct RealVerifyResponse : BaseResponse {
  int32_t Result = 0;  // the verified user's age
};

struct HolidayResponse : BaseResponse {
  bool Result = false;  // true: minors may play today
};

struct FeedbackResult {
  std::string Contact;
  std::string Content;
  std::string CreateTime;
  int64_t GameId = 0;
  int64_t Id = 0;
  int64_t Status = 0;
  std::string Title;
  int64_t UserId = 0;
};

struct FeedbackResponse : BaseResponse {
  std::vector<FeedbackResult> Result;  // absent reads as empty
};

struct SteamInfoResult {
  std::string Country;
  std::string Currency;
  std::string State;
  std::string Status;
};

// The Steam info request reads the bare record; this envelope of it is what a reply with a code would carry.
struct SteamInfoResponse {
  std::optional<int64_t> Code;
  std::string Error;
  std::string Msg;
  std::optional<SteamInfoResult> Result;

  bool Succeeded() const { return Code == 1; }
};

// The reply of a Steam order update that names the order and the store's transaction.
struct SteamOrderResult {
  std::string Id;
  std::string TransactionId;
};

struct SteamOrderResponse : BaseResponse {
  std::optional<SteamOrderResult> Result;
};

struct TimeResponse {
  std::string Api;
  std::string V;
  std::vector<std::string> Ret;
  std::string T;  // data.t: milliseconds since 1970-01-01 UTC, in decimal
};

struct CreateOrderRequest {
  int32_t ProductId = 0;
  int32_t PayType = 0;
  std::string ProductName;
  std::string ProductDesc;
  int32_t Price = 0;  // a count of whole currency units
  std::string ServerId;
  std::string ServerName;
  std::string RoleId;
  std::string RoleName;
  std::string Attach;
  std::string Language;
  std::string Currency;
  std::string Amount;
};

struct UploadRoleRequest {
  std::string ServerId;
  std::string ServerName;
  std::string RoleId;
  std::string RoleName;
  int32_t RoleType = 0;
  std::string Level;
};

// Reads a reply, and throws when the text is not a JSON object of that shape. Keys a record does not know are ignored,
// absent ones leave their field empty.
template <class Record>
std::optional<Record> ReadReply(std::string_view text);

}  // namespace emberwick::platform::publisher
