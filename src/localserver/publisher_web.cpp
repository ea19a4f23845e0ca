#include "localserver/publisher_web.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "config/generated/payments.h"
#include "config/generated/shops.h"
#include "engine/base/console.h"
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
    Save();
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
    std::erase_if(m_users, [user](const User& one) { return &one == user; });
    Save();
    return Reply(1, "账号已注销");
  }
  return Reply(0, "没有这个接口");
}

std::string PublisherDesk::SignIn(User& user) {
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  const std::string token = Hex(bytes, sizeof bytes);
  // Only the hash is kept, and each login replaces the token before it.
  user.tokenHash = HashOfToken(token);
  user.tokenExpiry = m_clock.UtcSeconds() + kTokenLifeSeconds;
  Save();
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
      return SignIn(user);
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
  User* user = ByName(name);
  if (!user) {
    user = &m_users.emplace_back();
    user->id = fmt::format("p{}", m_nextUser++);
    user->name = name;
  }
  return SignIn(*user);
}

std::string PublisherDesk::RealVerify(User& user, const Fields& form) {
  const std::optional<std::string> birth = BirthDateOfIdNumber(Field(form, "idNo"));
  if (Field(form, "realName").empty() || !birth) return Reply(0, "身份信息有误", 0);
  user.birthDate = *birth;
  user.verified = true;
  Save();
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
  if (m_host.services.store.Mode() == PayOrders::Settle) m_host.services.store.Confirm(*player, gameOrder);
  session->second->Commit();
  return Reply(1, "ok", fmt::format("L{}", m_nextOrder++));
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
  std::ifstream in(m_file);
  if (!in) return;
  const Json json = Json::parse(in, nullptr, false);
  if (!json.is_object()) throw std::runtime_error(m_file.string() + " does not parse");
  m_nextUser = json.value("nextUser", int64_t{1});
  m_nextOrder = json.value("nextOrder", int64_t{1});
  for (const Json& entry : json.value("users", Json::array())) {
    User& user = m_users.emplace_back();
    user.id = entry.value("id", "");
    user.name = entry.value("name", "");
    user.passwordHash = entry.value("passwordHash", "");
    user.tokenHash = entry.value("tokenHash", "");
    user.tokenExpiry = entry.value("tokenExpiry", int64_t{0});
    user.birthDate = entry.value("birthDate", "");
    user.verified = entry.value("verified", false);
    for (const Json& one : entry.value("feedback", Json::array())) {
      user.feedback.push_back({one.value("content", ""), one.value("contact", ""), one.value("time", int64_t{0})});
    }
  }
}

void PublisherDesk::Save() const {
  Json users = Json::array();
  for (const User& user : m_users) {
    Json feedback = Json::array();
    for (const Feedback& one : user.feedback) {
      feedback.push_back({{"content", one.content}, {"contact", one.contact}, {"time", one.time}});
    }
    users.push_back({{"id", user.id},
                     {"name", user.name},
                     {"passwordHash", user.passwordHash},
                     {"tokenHash", user.tokenHash},
                     {"tokenExpiry", user.tokenExpiry},
                     {"birthDate", user.birthDate},
                     {"verified", user.verified},
                     {"feedback", feedback}});
  }
  const std::filesystem::path temporary = m_file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << Json{{"nextUser", m_nextUser}, {"nextOrder", m_nextOrder}, {"users", users}}.dump();
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, m_file);
}

}  // namespace emberwick::localserver
