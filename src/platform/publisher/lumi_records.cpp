/*
 * Turns the text of a web reply into a typed record. ReadReply parses the text and picks a Read by
 * record type; that Read fills the code, error and message where the reply has them, then the
 * result as a single value, an object or a list. Fields go through Take and nested blocks through
 * Object, which both accept absent and null keys. Any other mismatch throws out of ReadReply, so a
 * caller gets a whole record or an exception, never a half-filled one. No state is kept between
 * calls.
 */
#include "platform/publisher/lumi_records.h"

#include <nlohmann/json.hpp>

namespace emberwick::platform::publisher {
namespace {

using Json = nlohmann::json;

template <class T>
struct Stored {
  using type = T;
};
// Take asks the JSON library for the plain type inside an optional field and assigns that, so an
// optional<int> field is read as an int and stays empty when the key is absent or null.
template <class T>
struct Stored<std::optional<T>> {
  using type = T;
};

// A key that is absent or null leaves the field as it is; a value of another type makes the whole reply unreadable.
template <class T>
void Take(const Json& object, const char* key, T& field) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return;
  field = found->get<typename Stored<T>::type>();
}

// Null means the block is absent or null, which is allowed; a block of another kind throws. The
// pointer leads into the parsed document and is good only as long as that lives, which ReadReply
// ensures by holding it until Read returns.
const Json* Object(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  if (!found->is_object()) throw std::invalid_argument(std::string("\"") + key + "\" is not an object");
  return &*found;
}

// The envelope of a reply: any record with a code, an error and a message.
template <class Reply>
void ReadBase(const Json& json, Reply& reply) {
  Take(json, "code", reply.Code);
  Take(json, "error", reply.Error);
  Take(json, "msg", reply.Msg);
}

GameUser ReadUser(const Json& json) {
  GameUser user;
  Take(json, "nickName", user.NickName);
  Take(json, "age", user.Age);
  Take(json, "id", user.Id);
  Take(json, "steam", user.Steam);
  Take(json, "realVerify", user.RealVerify);
  Take(json, "userName", user.UserName);
  return user;
}

ConfigResult ReadConfig(const Json& json) {
  ConfigResult config;
  Take(json, "service_discord", config.ServiceDiscord);
  Take(json, "service_fb", config.ServiceFb);
  Take(json, "service_tel", config.ServiceTel);
  Take(json, "google_pay", config.GooglePay);
  Take(json, "login_need", config.LoginNeed);
  if (const Json* review = Object(json, "review")) {
    // The block exists as soon as the reply has the object, even an empty one, whose fields then
    // keep their defaults. An absent block leaves the optional empty, so the two cases stay
    // distinct. The other blocks below work alike.
    Review& block = config.ReviewBlock.emplace();
    Take(*review, "enable", block.Enable);
    Take(*review, "time", block.Time);
    Take(*review, "googleid", block.GoogleId);
    Take(*review, "appleid", block.AppleId);
    Take(*review, "showDialog", block.ShowDialog);
  }
  Take(json, "antilose", config.Antilose);
  Take(json, "realverify", config.RealVerify);
  Take(json, "service_qq", config.ServiceQq);
  Take(json, "privacy_url", config.PrivacyUrl);
  Take(json, "service_wx", config.ServiceWx);
  Take(json, "service_line", config.ServiceLine);
  if (const Json* share = Object(json, "share")) {
    Share& block = config.ShareBlock.emplace();
    Take(*share, "text", block.Text);
    Take(*share, "title", block.Title);
    Take(*share, "url", block.Url);
  }
  if (const Json* steam = Object(json, "steam")) {
    SteamConfig& block = config.Steam.emplace();
    Take(*steam, "appid", block.AppId);
    Take(*steam, "webkey", block.WebKey);
    Take(*steam, "h5show", block.H5Show);
  }
  if (const Json* privacy = Object(json, "privacy")) {
    Privacy& block = config.PrivacyBlock.emplace();
    Take(*privacy, "enable", block.Enable);
    Take(*privacy, "terms_url", block.TermsUrl);
    Take(*privacy, "privacy_url", block.PrivacyUrl);
    Take(*privacy, "pubcid", block.Pubcid);
  }
  return config;
}

InitResult ReadInit(const Json& json) {
  InitResult init;
  Take(json, "android_index_url", init.AndroidIndexUrl);
  Take(json, "android_link", init.AndroidLink);
  Take(json, "app_id", init.AppId);
  Take(json, "app_secret", init.AppSecret);
  Take(json, "config", init.Config);
  Take(json, "create_time", init.CreateTime);
  Take(json, "discount", init.Discount);
  Take(json, "id", init.Id);
  Take(json, "index_url", init.IndexUrl);
  Take(json, "ios_link", init.IosLink);
  Take(json, "jump_to_app", init.JumpToApp);
  Take(json, "name", init.Name);
  Take(json, "need_real_android", init.NeedRealAndroid);
  Take(json, "need_real_pc", init.NeedRealPC);
  Take(json, "need_real_ios", init.NeedRealIos);
  Take(json, "package", init.Package);
  Take(json, "pay_url", init.PayUrl);
  Take(json, "scheme", init.Scheme);
  Take(json, "status", init.Status);
  return init;
}

// Any value but null, as the reply wrote it.
std::optional<std::string> AnyValue(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return std::nullopt;
  // The value is written back as JSON, so a string keeps its quotes: the text abc comes out as
  // "abc" with them, the number 5 as 5.
  return found->dump();
}

ProductListResult ReadProduct(const Json& json) {
  ProductListResult product;
  product.BeginCreateTime = AnyValue(json, "beginCreateTime");
  product.EndCreateTime = AnyValue(json, "endCreateTime");
  Take(json, "createTime", product.CreateTime);
  Take(json, "gameId", product.GameId);
  Take(json, "googleIapId", product.GoogleIapId);
  Take(json, "winIapId", product.WinIapId);
  Take(json, "iapId", product.IapId);
  Take(json, "id", product.Id);
  Take(json, "iosIapId", product.IosIapId);
  Take(json, "memo", product.Memo);
  Take(json, "name", product.Name);
  Take(json, "os", product.Os);
  if (const auto price = json.find("price"); price != json.end() && !price->is_null()) {
    // A price sent as a string, such as "6", is refused, and that fails the whole product list.
    if (!price->is_number()) throw std::invalid_argument("\"price\" is not a number");
    // Kept as text so that whole and fractional prices remain distinguishable: 6 is stored as "6"
    // and 6.5 as "6.5". Price matching reads the number back from this text.
    product.Price = price->dump();
  }
  Take(json, "status", product.Status);
  Take(json, "sub", product.Sub);
  Take(json, "updateTime", product.UpdateTime);
  return product;
}

FeedbackResult ReadFeedback(const Json& json) {
  FeedbackResult entry;
  Take(json, "contact", entry.Contact);
  Take(json, "content", entry.Content);
  Take(json, "createTime", entry.CreateTime);
  Take(json, "gameId", entry.GameId);
  Take(json, "id", entry.Id);
  Take(json, "status", entry.Status);
  Take(json, "title", entry.Title);
  Take(json, "userId", entry.UserId);
  return entry;
}

// Replies whose result is a single value.
template <class Record>
Record Read(const Json& json) {
  // Serves the records without a specialisation below, such as OrderResponse; the type of the
  // Result field decides which JSON value is accepted. A record whose result is an object or a
  // list needs its own Read.
  Record reply;
  ReadBase(json, reply);
  Take(json, "result", reply.Result);
  return reply;
}

// Reads the envelope alone; a result in the reply is ignored.
template <>
BaseResponse Read(const Json& json) {
  BaseResponse reply;
  ReadBase(json, reply);
  return reply;
}

// Replies whose result is an object, read by `readResult` when it is there.
template <class Reply, class ReadResult>
Reply WithObjectResult(const Json& json, ReadResult readResult) {
  Reply reply;
  ReadBase(json, reply);
  // A failed request may come without a result; the reply then still carries its code and message,
  // with Result left at its default.
  if (const Json* result = Object(json, "result")) reply.Result = readResult(*result);
  return reply;
}

template <>
AuthResponse Read(const Json& json) {
  return WithObjectResult<AuthResponse>(json, [](const Json& result) {
    AuthResult auth;
    Take(result, "game_sign", auth.GameSign);
    Take(result, "game_url", auth.GameUrl);
    Take(result, "game_token", auth.GameToken);
    if (const Json* user = Object(result, "game_user")) auth.User = ReadUser(*user);
    return auth;
  });
}

template <>
ConfigResponse Read(const Json& json) {
  return WithObjectResult<ConfigResponse>(json, ReadConfig);
}

template <>
InitResponse Read(const Json& json) {
  return WithObjectResult<InitResponse>(json, ReadInit);
}

// Replies whose result is a list, read entry by entry.
template <class Record, class Entry>
Record ReadList(const Json& json, Entry (*readEntry)(const Json&)) {
  Record reply;
  ReadBase(json, reply);
  if (const auto result = json.find("result"); result != json.end() && !result->is_null()) {
    // get_ref insists on an array and throws otherwise; looping over the value directly would also
    // accept an object and walk its members. Entries keep the reply's order, which matters to
    // FindProductByPrice, since it returns the first match. One unreadable entry fails the whole
    // list.
    for (const Json& entry : result->get_ref<const Json::array_t&>()) reply.Result.push_back(readEntry(entry));
  }
  return reply;
}

template <>
ProductListResponse Read(const Json& json) {
  return ReadList<ProductListResponse>(json, ReadProduct);
}

template <>
FeedbackResponse Read(const Json& json) {
  return ReadList<FeedbackResponse>(json, ReadFeedback);
}

// This record has no envelope: its fields sit directly in the object it is given. It can therefore
// be a reply by itself or the result inside SteamInfoResponse, whose Read passes this function on
// and so has to come after it.
template <>
SteamInfoResult Read(const Json& json) {
  SteamInfoResult info;
  Take(json, "country", info.Country);
  Take(json, "currency", info.Currency);
  Take(json, "state", info.State);
  Take(json, "status", info.Status);
  return info;
}

template <>
SteamInfoResponse Read(const Json& json) {
  return WithObjectResult<SteamInfoResponse>(json, Read<SteamInfoResult>);
}

template <>
SteamOrderResponse Read(const Json& json) {
  return WithObjectResult<SteamOrderResponse>(json, [](const Json& result) {
    const auto text = [&result](const char* key) {
      // An absent or null key gives an empty string, so a reply can yield an order with empty ids.
      std::string value;
      Take(result, key, value);
      return value;
    };
    return SteamOrderResult{.Id = text("id"), .TransactionId = text("transactionId")};
  });
}

template <>
TimeResponse Read(const Json& json) {
  // This reply has its own layout without code, error and msg, and its time value is lifted out of
  // the nested "data" object.
  TimeResponse reply;
  Take(json, "api", reply.Api);
  Take(json, "v", reply.V);
  Take(json, "ret", reply.Ret);
  if (const Json* data = Object(json, "data")) Take(*data, "t", reply.T);
  return reply;
}

}  // namespace

// Each contact that is filled in gets a line of its own, in the order listed and with a line break
// after the last one too. With only ServiceQq "12" and ServiceTel "34" the text is "12\n34\n";
// with none it is empty.
std::string ConfigResult::ContactLines() const {
  std::string lines;
  for (const std::string* contact : {&ServiceWx, &ServiceQq, &ServiceFb, &ServiceDiscord, &ServiceLine, &ServiceTel}) {
    if (!contact->empty()) lines += *contact + "\n";
  }
  return lines;
}

template <class Record>
std::optional<Record> ReadReply(std::string_view text) {
  // With exceptions turned off, malformed text parses to a discarded value, which is not an
  // object, so bad syntax and a bare array or number end in the same error below. Wrong field
  // types surface later as the JSON library's own exceptions, which are not std::invalid_argument;
  // a caller that wants every failure has to catch std::exception.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) throw std::invalid_argument("the reply is not a JSON object");
  return Read<Record>(json);
}

// The template's body is visible only here, so other sources can link only against the record
// types in this list. A new reply type needs a line here, and its Read must stand above.
template std::optional<BaseResponse> ReadReply(std::string_view);
template std::optional<AuthResponse> ReadReply(std::string_view);
template std::optional<ConfigResponse> ReadReply(std::string_view);
template std::optional<InitResponse> ReadReply(std::string_view);
template std::optional<ProductListResponse> ReadReply(std::string_view);
template std::optional<OrderResponse> ReadReply(std::string_view);
template std::optional<RealVerifyResponse> ReadReply(std::string_view);
template std::optional<HolidayResponse> ReadReply(std::string_view);
template std::optional<FeedbackResponse> ReadReply(std::string_view);
template std::optional<SteamInfoResult> ReadReply(std::string_view);
template std::optional<SteamInfoResponse> ReadReply(std::string_view);
template std::optional<SteamOrderResponse> ReadReply(std::string_view);
template std::optional<TimeResponse> ReadReply(std::string_view);

}  // namespace emberwick::platform::publisher
