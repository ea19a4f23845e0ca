#include "localserver/publisher_web.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "config/generated/payments.h"
#include "config/generated/shops.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "localserver/client_session.h"
#include "localserver/game_host.h"
#include "localserver/rules/sandbox_store.h"
#include "simserver/feedback/feedback_desk.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/player/role_player.h"

namespace emberwick::localserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kChinaOffsetSeconds = 8 * 3600;
constexpr int kMinNameLength = 4;
constexpr int kMaxNameLength = 20;
constexpr int kMinPasswordLength = 6;
constexpr std::string_view kOutsideLoginType = "5";
constexpr std::string_view kPlayChannel = "6";
constexpr int kReviewMinutes = 15;

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Reply(int code, std::string_view msg, const Json& result = nullptr) {
  Json reply{{"code", code}, {"error", code == 1 ? "" : "refused"}, {"msg", msg}};
  if (!result.is_null()) reply["result"] = result;
  return reply.dump();
}

// A change that could not be written is undone, and the client may try again.
std::string NotKept() { return Reply(0, "服务器繁忙，请稍后再试"); }

Json ToJson(const std::string& id, const std::string& name, const std::string& passwordHash,
            const std::string& tokenHash, int64_t tokenExpiry, const std::string& birthDate, bool verified) {
  return {{"id", id},
          {"name", name},
          {"passwordHash", passwordHash},
          {"tokenHash", tokenHash},
          {"tokenExpiry", tokenExpiry},
          {"birthDate", birthDate},
          {"verified", verified}};
}

Json ParseFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = files::Read(file);
  const Json json = text ? Json::parse(*text, nullptr, false) : Json();
  if (!json.is_object()) throw std::runtime_error(file.string() + " does not parse");
  return json;
}

std::string Hex(const unsigned char* bytes, size_t size) {
  std::string text(size * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, size);
  text.pop_back();
  return text;
}

std::string HashOfToken(std::string_view token) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
  return Hex(digest, sizeof digest);
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Field(const std::map<std::string, std::string>& fields, const std::string& key) {
  const auto found = fields.find(key);
  return found == fields.end() ? "" : found->second;
}

// The game's order id that a payment's attachment names; 0 when it names none.
int64_t GameOrderOf(const std::string& attach) {
  const Json extends = Json::parse(attach, nullptr, false);
  if (!extends.is_object() || !extends.contains("cpOrderId") || !extends["cpOrderId"].is_string()) return 0;
  return std::atoll(extends["cpOrderId"].get<std::string>().c_str());
}

// The publisher's names take their password checks in rounds of their own, apart from the game's accounts.
std::string RoundOf(const std::string& name) { return std::string(kPublisherRoot) + "/" + name; }

bool IsPlainName(std::string_view name) {
  if (name.size() < kMinNameLength || name.size() > kMaxNameLength) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

int FromHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && FromHex(text[i + 1]) >= 0 && FromHex(text[i + 2]) >= 0) {
      decoded += static_cast<char>(FromHex(text[i + 1]) * 16 + FromHex(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// What a user's entry holds besides its id and feedbacks, as the one file of earlier builds and a user's own file keep
// it.
template <typename UserRecord>
void ReadUserFields(const Json& entry, UserRecord& user) {
  user.name = entry.value("name", "");
  user.passwordHash = entry.value("passwordHash", "");
  user.tokenHash = entry.value("tokenHash", "");
  user.tokenExpiry = entry.value("tokenExpiry", int64_t{0});
  user.birthDate = entry.value("birthDate", "");
  user.verified = entry.value("verified", false);
}

}  // namespace

std::map<std::string, std::string> ReadForm(std::string_view body) {
  std::map<std::string, std::string> fields;
  while (!body.empty()) {
    const std::string_view pair = body.substr(0, body.find('&'));
    body.remove_prefix(std::min(body.size(), pair.size() + 1));
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    fields.try_emplace(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
  }
  return fields;
}

std::optional<std::string> BirthDateOfIdNumber(std::string_view idNo) {
  static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[] = "10X98765432";
  if (idNo.size() != 18) return std::nullopt;
  int sum = 0;
  for (size_t i = 0; i < 17; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(idNo[i]))) return std::nullopt;
    sum += (idNo[i] - '0') * kWeights[i];
  }
  if (std::toupper(static_cast<unsigned char>(idNo[17])) != kCheck[sum % 11]) return std::nullopt;
  const std::string birth(idNo.substr(6, 8));
  const int month = std::stoi(birth.substr(4, 2));
  const int day = std::stoi(birth.substr(6, 2));
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return birth;
}

PublisherDesk::PublisherDesk(GameHost& host)
    : m_host(host),
      m_clock(host.context.clock),
      m_file(host.context.dataFolder / "publisher.json"),
      m_folder(host.context.dataFolder / "publisher"),
      m_strength(host.context.passwordStrength),
      m_appId(Setting("EMBERWICK_PUBLISHER_APP_ID")),
      m_appSecret(Setting("EMBERWICK_PUBLISHER_APP_SECRET")),
      m_signInKey(Setting("EMBERWICK_SIGNIN_KEY")) {
  Load();
}

bool PublisherDesk::Answer(std::string_view path, const std::map<std::string, std::string>& headers,
                           std::string_view body, const std::string& webRoot, const Caller& caller,
                           const Respond& respond) {
  if (path == kTimePath) {
    const Json data{{"t", std::to_string(m_clock.UtcMilliseconds())}};
    respond({.body = Json{{"api", "time"}, {"v", "1"}, {"ret", {"SUCCESS"}}, {"data", data}}.dump()});
    return true;
  }
  if (!path.starts_with(kPublisherRoot)) return false;
  path.remove_prefix(kPublisherRoot.size());
  const Fields form = ReadForm(body);
  if (path == "/login/register") {
    Register(form, caller, respond);
  } else if (path == "/login/login") {
    Login(form, caller, respond);
  } else {
    respond({.body = Route(path, headers, form, webRoot)});
  }
  return true;
}

std::string PublisherDesk::Route(std::string_view path, const std::map<std::string, std::string>& headers,
                                 const Fields& form, const std::string& webRoot) {
  if (path == "/login/thirdLogin") return ThirdLogin(form);
  if (path == "/login/holiday") return Reply(1, "ok", IsPlayDay());
  if (path == "/game/init") {
    const bool known = !m_appId.empty() && !m_appSecret.empty() && SameText(Field(form, "appId"), m_appId) &&
                       SameText(Field(form, "appSecret"), m_appSecret);
    if (!known) return Reply(0, "应用未登记");
    return Reply(1, "ok", Json{{"name", "Emberwick"}, {"need_real_android", 1}, {"status", 1}});
  }
  if (path == "/game/config") return Config(webRoot);
  if (path == "/game/getProductList") return ProductList();
  if (path == "/game/getSteamInfo")
    return Json{{"country", "CN"}, {"currency", "CNY"}, {"state", ""}, {"status", "0"}}.dump();

  User* user = ByToken(headers);
  if (!user) return Reply(0, "请先登录");
  if (path == "/login/tokenLogin") return SignIn(*user);
  if (path == "/game/realVerify") return RealVerify(*user, form);
  if (path == "/game/uploadRole") return Reply(1, "ok");
  if (path == "/order/createOrder") return CreateOrder(*user, form);
  if (path.starts_with("/order/update")) return Reply(0, "订单由沙盒商店结算");
  if (path == "/game/addFeedback") {
    const std::string content = Field(form, "content");
    const std::string contact = Field(form, "contact");
    if (content.empty()) return Reply(0, "反馈内容为空");
    // The game's own bounds of a feedback: every feedback is written into the one file of all users.
    namespace feedback = simserver::feedback;
    if (Utf16Length(content) > feedback::kLongestContent || Utf16Length(contact) > feedback::kLongestContact) {
      return Reply(0, fmt::format("反馈内容最多{}个字，联系方式最多{}个字", feedback::kLongestContent,
                                  feedback::kLongestContact));
    }
    if (user->feedback.size() >= feedback::kMostKept) {
      return Reply(0, fmt::format("反馈已达{}条上限", feedback::kMostKept));
    }
    user->feedback.push_back({content, contact, m_clock.UtcSeconds()});
    if (!Keep([&] { SaveFeedback(*user, user->feedback.size() - 1); })) {
      user->feedback.pop_back();
      return NotKept();
    }
    return Reply(1, "感谢您的反馈");
  }
  if (path == "/game/feedbackList") {
    Json list = Json::array();
    int64_t id = 0;
    for (const Feedback& entry : user->feedback) {
      list.push_back(
          {{"id", ++id}, {"title", ""}, {"content", entry.content}, {"contact", entry.contact}, {"status", 0}});
    }
    return Reply(1, "ok", list);
  }
  if (path == "/game/deleteAccount") {
    if (!Keep([&] { ForgetUser(*user); })) return NotKept();
    std::erase_if(m_users, [user](const User& one) { return &one == user; });
    return Reply(1, "账号已注销");
  }
  return Reply(0, "没有这个接口");
}

std::string PublisherDesk::SignIn(User& user, bool isNew) {
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  const std::string token = Hex(bytes, sizeof bytes);
  // Only the hash is kept, and each login replaces the token before it.
  const std::string tokenHash = std::exchange(user.tokenHash, HashOfToken(token));
  const int64_t tokenExpiry = std::exchange(user.tokenExpiry, m_clock.UtcSeconds() + kTokenLifeSeconds);
  if (!Keep([&] {
        if (isNew) SaveCounters();
        SaveUser(user);
      })) {
    if (isNew) {
      // It was made just now, the last of them.
      m_users.pop_back();
      --m_nextUser;
    } else {
      user.tokenHash = tokenHash;
      user.tokenExpiry = tokenExpiry;
    }
    return NotKept();
  }
  const Json gameUser{{"nickName", user.name},
                      {"age", Age(user)},
                      {"id", user.id},
                      {"steam", false},
                      {"realVerify", user.verified ? 1 : 0},
                      {"userName", user.name}};
  return Reply(1, "登录成功",
               Json{{"game_sign", ""}, {"game_url", ""}, {"game_token", token}, {"game_user", gameUser}});
}

// What comes back from the hashing thread is answered inside the password desk's Serve, where a failure would reach
// nobody: it is logged and answered as the server's fault.
static void AnswerGuarded(const PublisherDesk::Respond& respond, const char* what,
                          const std::function<std::string()>& work) {
  std::string body;
  if (console::Guard(what, [&] { body = work(); })) return respond({.body = body});
  respond({.status = "500 Internal Server Error", .body = Reply(0, "服务器繁忙")});
}

void PublisherDesk::Register(const Fields& form, const Caller& caller, const Respond& respond) {
  const std::string name = Field(form, "username");
  const std::string password = Field(form, "password");
  if (!IsPlainName(name)) return respond({.body = Reply(0, "用户名需要4-20位字母或数字")});
  if (password.size() < kMinPasswordLength) return respond({.body = Reply(0, "密码至少6位")});
  if (ByName(name)) return respond({.body = Reply(0, "账号已存在")});
  m_host.passwords.Hash(RoundOf(name), password, caller, [this, name, respond](const std::string& hash) {
    AnswerGuarded(respond, "registering a publisher account", [&] {
      if (hash.empty()) return Reply(0, "服务器繁忙");
      // The same name may have been registered while this one was hashed.
      if (ByName(name)) return Reply(0, "账号已存在");
      User& user = m_users.emplace_back();
      user.id = fmt::format("p{}", m_nextUser++);
      user.name = name;
      user.passwordHash = hash;
      return SignIn(user, true);
    });
  });
}

void PublisherDesk::Login(const Fields& form, const Caller& caller, const Respond& respond) {
  const User* user = ByName(Field(form, "username"));
  if (!user || user->passwordHash.empty()) return respond({.body = Reply(0, "账号或密码错误")});
  const std::string stored = user->passwordHash;
  m_host.passwords.Verify(RoundOf(user->name), stored, Field(form, "password"), caller,
                          [this, id = user->id, stored, respond](bool matches) {
                            AnswerGuarded(respond, "signing in a publisher account", [&] {
                              // The account may have been deleted, or its password changed, while the password was
                              // checked.
                              User* user = ById(id);
                              if (!matches || !user || user->passwordHash != stored) return Reply(0, "账号或密码错误");
                              return SignIn(*user);
                            });
                          });
}

std::string PublisherDesk::ThirdLogin(const Fields& form) {
  const std::string loginId = Field(form, "loginId");
  const std::string idToken = Field(form, "idToken");
  if (Field(form, "loginType") != kOutsideLoginType || loginId.empty() || m_signInKey.empty()) {
    return Reply(0, "不支持的登录方式");
  }
  // "id.expiry.mac": the mac over "id.expiry" with the sign-in service's key.
  const size_t macAt = idToken.rfind('.');
  const size_t expiryAt = macAt == std::string::npos ? std::string::npos : idToken.rfind('.', macAt - 1);
  if (expiryAt == std::string::npos || idToken.substr(0, expiryAt) != loginId) return Reply(0, "登录凭证无效");
  const std::string payload = idToken.substr(0, macAt);
  unsigned char mac[crypto_auth_hmacsha256_BYTES];
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(m_signInKey.data()), m_signInKey.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(payload.data()), payload.size());
  crypto_auth_hmacsha256_final(&state, mac);
  const int64_t expiry = std::strtoll(idToken.c_str() + expiryAt + 1, nullptr, 10);
  if (!SameText(idToken.substr(macAt + 1), Hex(mac, sizeof mac)) || expiry < m_clock.UtcSeconds()) {
    return Reply(0, "登录凭证无效");
  }
  const std::string name = "g:" + loginId;
  if (User* user = ByName(name)) return SignIn(*user);
  User& user = m_users.emplace_back();
  user.id = fmt::format("p{}", m_nextUser++);
  user.name = name;
  return SignIn(user, true);
}

std::string PublisherDesk::RealVerify(User& user, const Fields& form) {
  const std::optional<std::string> birth = BirthDateOfIdNumber(Field(form, "idNo"));
  if (Field(form, "realName").empty() || !birth) return Reply(0, "身份信息有误", 0);
  const std::string birthDate = std::exchange(user.birthDate, *birth);
  const bool verified = std::exchange(user.verified, true);
  if (!Keep([&] { SaveUser(user); })) {
    user.birthDate = birthDate;
    user.verified = verified;
    return NotKept();
  }
  return Reply(1, "实名认证成功", Age(user));
}

int PublisherDesk::Age(const User& user) const {
  if (user.birthDate.size() != 8) return 0;
  const std::time_t now = static_cast<std::time_t>(m_clock.UtcSeconds() + kChinaOffsetSeconds);
  std::tm date{};
  gmtime_r(&now, &date);
  const int today = (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
  const int born = std::stoi(user.birthDate);
  return std::max(0, (today - born) / 10000);
}

// Minors may play on Fridays, Saturdays and Sundays, China time.
bool PublisherDesk::IsPlayDay() const {
  const std::time_t now = static_cast<std::time_t>(m_clock.UtcSeconds() + kChinaOffsetSeconds);
  std::tm date{};
  gmtime_r(&now, &date);
  return date.tm_wday == 0 || date.tm_wday == 5 || date.tm_wday == 6;
}

std::string PublisherDesk::Config(const std::string& webRoot) const {
  const Json channelOn{{std::string(kPlayChannel), 1}};
  const Json privacy{{"enable", 1},
                     {"terms_url", webRoot + "/game/user.html"},
                     {"privacy_url", webRoot + "/game/privacy.html"},
                     {"pubcid", "6,9"}};
  // The store's rating prompt, a quarter of an hour after each sign-in, asks the player first.
  const Json review{{"enable", 1},
                    {"time", kReviewMinutes},
                    {"googleid", "game.emberwick.client"},
                    {"appleid", "game.emberwick.client"},
                    {"showDialog", true}};
  return Reply(1, "ok",
               Json{{"service_wx", "emberwick-help"},
                    {"service_tel", "000-0000"},
                    {"antilose", channelOn},
                    {"realverify", channelOn},
                    {"privacy", privacy},
                    {"review", review}});
}

// The products are the game's own gem packs, at the prices of its tables.
std::string PublisherDesk::ProductList() const {
  Json list = Json::array();
  const config::Tables& tables = m_host.context.Tables();
  for (const config::CfgDiamondShop& pack : tables.TbDiamondShop().DataList()) {
    const config::CfgPay* pay = tables.TbPay().GetOrDefault(pack.PayId);
    if (!pay) continue;
    // Every pack is on sale at all times: its window is open at both ends.
    list.push_back({{"id", pack.Id},
                    {"name", pay->Name},
                    {"memo", pay->Desc},
                    {"price", pack.Money},
                    {"googleIapId", pay->ProductId},
                    {"status", 1},
                    {"beginCreateTime", nullptr},
                    {"endCreateTime", nullptr}});
  }
  return Reply(1, "ok", list);
}

std::string PublisherDesk::CreateOrder(User& user, const Fields& form) {
  const config::Tables& tables = m_host.context.Tables();
  const int productId = std::atoi(Field(form, "productId").c_str());
  const config::CfgDiamondShop* pack = tables.TbDiamondShop().GetOrDefault(productId);
  if (!pack || !tables.TbPay().GetOrDefault(pack->PayId)) return Reply(0, "商品不存在");
  // The price the client names must be the product's own; the server's record is what is charged.
  if (Field(form, "price") != fmt::format("{}", pack->Money)) return Reply(0, "商品价格不符");
  const std::string accountName = std::string(kPublisherAccountPrefix) + user.id;
  simserver::SAccountData* account = m_host.accounts.GetAccount(accountName);
  const int64_t roleId = std::atoll(Field(form, "roleId").c_str());
  if (!account || std::find(account->RoleIds.begin(), account->RoleIds.end(), roleId) == account->RoleIds.end()) {
    return Reply(0, "角色不属于该账号");
  }
  const auto session = m_host.sessions.find(accountName);
  simserver::SRolePlayer* player =
      session != m_host.sessions.end() && session->second->Player() ? session->second->Player() : nullptr;
  if (!player || player->GetRoleData().RoleId != roleId) return Reply(0, "角色不在线");
  // The payment is for the game's own order, whose signed form the order service has taken: this payment settles it,
  // once. An order of another pack, or one paid already, is refused.
  const int64_t gameOrder = GameOrderOf(Field(form, "attach"));
  const auto& pending = simserver::PayOrders(*player);
  const bool backed = std::ranges::any_of(pending, [&](const simserver::DBPayOrder& order) {
    return order.OrderId == gameOrder && order.PayId == pack->PayId;
  });
  if (!backed || !m_host.sdk.TakeAwaitedPayment(gameOrder)) return Reply(0, "订单不存在");
  const simserver::DBPlayer before = player->GetDBData();
  if (m_host.services.store.Mode() == PayOrders::Settle) m_host.services.store.Confirm(*player, gameOrder);
  if (!session->second->Commit(&before)) {
    m_host.sdk.AwaitPaymentAgain(gameOrder);
    return NotKept();
  }
  // The publisher's order numbers never repeat: the counter is kept before the number goes out.
  const int64_t number = m_nextOrder++;
  SaveCounters();
  return Reply(1, "ok", fmt::format("L{}", number));
}

PublisherDesk::User* PublisherDesk::ByToken(const std::map<std::string, std::string>& headers) {
  const auto token = headers.find("game_token");
  if (token == headers.end() || token->second.empty()) return nullptr;
  const std::string hash = HashOfToken(token->second);
  for (User& user : m_users) {
    if (SameText(user.tokenHash, hash) && user.tokenExpiry > m_clock.UtcSeconds()) return &user;
  }
  return nullptr;
}

PublisherDesk::User* PublisherDesk::ByName(std::string_view name) {
  const auto found =
      std::find_if(m_users.begin(), m_users.end(), [name](const User& user) { return user.name == name; });
  return found == m_users.end() ? nullptr : &*found;
}

PublisherDesk::User* PublisherDesk::ById(std::string_view id) {
  const auto found = std::find_if(m_users.begin(), m_users.end(), [id](const User& user) { return user.id == id; });
  return found == m_users.end() ? nullptr : &*found;
}

bool PublisherDesk::IsTokenOf(std::string_view accountName, std::string_view token) const {
  if (!accountName.starts_with(kPublisherAccountPrefix) || token.empty()) return false;
  const std::string_view id = accountName.substr(kPublisherAccountPrefix.size());
  const std::string hash = HashOfToken(token);
  for (const User& user : m_users) {
    if (user.id == id) return SameText(user.tokenHash, hash) && user.tokenExpiry > m_clock.UtcSeconds();
  }
  return false;
}

void PublisherDesk::Load() {
  std::error_code noFolderYet;
  std::vector<std::filesystem::path> userFiles;
  for (const auto& entry : std::filesystem::directory_iterator(m_folder, noFolderYet)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") userFiles.push_back(entry.path());
  }
  std::ranges::sort(userFiles);
  for (const std::filesystem::path& file : userFiles) LoadUser(file);
  if (!std::filesystem::exists(m_file)) return;
  const Json json = ParseFile(m_file);
  m_nextUser = std::max(m_nextUser, json.value("nextUser", int64_t{1}));
  m_nextOrder = json.value("nextOrder", int64_t{1});
  if (!json.contains("users")) return;
  // All the users in the one file, as earlier builds kept them. Each goes into files of its own, its feedbacks first,
  // and once all are there the counters' file leaves them out. A user that has a file already was split before.
  const size_t known = m_users.size();
  for (const Json& entry : json["users"]) {
    if (ById(entry.value("id", ""))) continue;
    User& user = m_users.emplace_back();
    user.id = entry.value("id", "");
    ReadUserFields(entry, user);
    for (const Json& one : entry.value("feedback", Json::array())) {
      user.feedback.push_back({one.value("content", ""), one.value("contact", ""), one.value("time", int64_t{0})});
    }
  }
  // Where that cannot be written, the users are served from memory, and the next start tries again.
  Keep([&] {
    for (size_t index = known; index < m_users.size(); ++index) {
      for (size_t feedback = 0; feedback < m_users[index].feedback.size(); ++feedback) {
        SaveFeedback(m_users[index], feedback);
      }
      SaveUser(m_users[index]);
    }
    SaveCounters();
  });
}

void PublisherDesk::LoadUser(const std::filesystem::path& file) {
  const Json entry = ParseFile(file);
  const std::string id = entry.value("id", "");
  User& user = m_users.emplace_back();
  user.id = id;
  ReadUserFields(entry, user);
  m_nextUser = std::max<int64_t>(m_nextUser, std::atoll(id.c_str() + std::min<size_t>(1, id.size())) + 1);
  // Its feedbacks are numbered from 1 in the order sent.
  for (size_t number = 1;; ++number) {
    const std::filesystem::path one = m_folder / user.id / fmt::format("{}.json", number);
    if (!std::filesystem::exists(one)) break;
    const Json feedback = ParseFile(one);
    user.feedback.push_back(
        {feedback.value("content", ""), feedback.value("contact", ""), feedback.value("time", int64_t{0})});
  }
}

std::filesystem::path PublisherDesk::UserFile(const User& user) const {
  return m_folder / fmt::format("{}.json", user.id);
}

void PublisherDesk::SaveCounters() const {
  files::WriteAtomically(m_file, Json{{"nextUser", m_nextUser}, {"nextOrder", m_nextOrder}}.dump(),
                         files::Access::OwnerOnly);
}

void PublisherDesk::SaveUser(const User& user) const {
  const Json record =
      ToJson(user.id, user.name, user.passwordHash, user.tokenHash, user.tokenExpiry, user.birthDate, user.verified);
  files::WriteAtomically(UserFile(user), record.dump(), files::Access::OwnerOnly);
}

void PublisherDesk::SaveFeedback(const User& user, size_t index) const {
  const Feedback& one = user.feedback.at(index);
  const Json record{{"content", one.content}, {"contact", one.contact}, {"time", one.time}};
  files::WriteAtomically(m_folder / user.id / fmt::format("{}.json", index + 1), record.dump(),
                         files::Access::OwnerOnly);
}

void PublisherDesk::ForgetUser(const User& user) const {
  std::filesystem::remove(UserFile(user));
  // Without its user, a feedback left behind is read by nobody.
  std::error_code ignored;
  std::filesystem::remove_all(m_folder / user.id, ignored);
}

bool PublisherDesk::Keep(const std::function<void()>& write) {
  return console::Guard("keeping a publisher user", write);
}

}  // namespace emberwick::localserver
