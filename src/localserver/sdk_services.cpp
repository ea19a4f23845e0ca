#include "localserver/sdk_services.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "config/generated/payments.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "localserver/game_host.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/player/role_player.h"
#include "simserver/save/server_data_manager.h"

namespace emberwick::localserver {
namespace {

using Fields = std::map<std::string, std::string>;
using Json = nlohmann::ordered_json;

// The channel SDK's own error codes for an order form, and this server's for one that its records do not back.
constexpr std::string_view kAccepted = "1";
constexpr std::string_view kBadSignature = "101";
constexpr std::string_view kReusedOrder = "102";
constexpr std::string_view kNotBacked = "103";
// The form was right, but the server could not keep what it settles: nothing of it is taken, and it may come again.
constexpr std::string_view kNotKept = "104";

constexpr std::string_view kChannelSigned[] = {"cporderid", "serverid",   "uid",        "roleid",    "price",
                                               "pname",     "rechargeid", "createtime", "channelid", "extendsinfo",
                                               "gameid",    "bid",        "callbackurl"};
constexpr std::string_view kChannelOthers[] = {"cplatfrom", "bigchannelid", "productid", "sign"};
constexpr std::string_view kNativeSigned[] = {"cporderid", "serverid", "uid",        "roleid",    "costrmb",
                                              "goodsname", "goodsid",  "createtime", "channelid", "extendsinfo",
                                              "gameid",    "bid",      "callbackurl"};
constexpr std::string_view kNativeOthers[] = {
    "rolename", "rolelevel", "goodsproductid", "exchangerealmoney", "runplatform", "ver", "sign"};

std::string Md5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string TokenHash(std::string_view token) {
  std::array<unsigned char, crypto_generichash_BYTES> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                     nullptr, 0);
  return std::string(hash.begin(), hash.end());
}

// Equal texts, in a time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] != '%') {
      decoded += text[i];
    } else {
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return decoded;
}

std::string OrderReply(std::string_view code, std::string_view msg, std::string_view orderToken = {}) {
  Json reply{{"errorcode", code}, {"msg", msg}};
  if (!orderToken.empty()) reply["orderToken"] = orderToken;
  return reply.dump();
}

bool HasAll(const Fields& form, std::span<const std::string_view> names) {
  return std::ranges::all_of(names, [&](std::string_view name) { return form.contains(std::string(name)); });
}

std::string SigningText(const Fields& form, std::span<const std::string_view> names, const std::string& key) {
  std::string text;
  for (const std::string_view name : names) text += fmt::format("{}={}&", name, form.at(std::string(name)));
  return text + "key=" + key;
}

// "p1": the user ids that the publisher gives, whichever of them it has given yet.
bool IsPublisherUserId(std::string_view id) {
  return id.size() > 1 && id[0] == 'p' &&
         std::ranges::all_of(id.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsSdkAccountName(std::string_view name) {
  const size_t first = name.find("_@");
  return first != std::string_view::npos && first > 0 && name.find("_@", first + 2) != std::string_view::npos;
}

std::optional<ChannelAccountName> ParseChannelAccountName(std::string_view name) {
  // At most nine digits, without a leading zero unless it is the only one.
  const auto number = [](std::string_view digits) -> std::optional<int64_t> {
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    int64_t value = 0;
    for (const char digit : digits) {
      if (digit < '0' || digit > '9') return std::nullopt;
      value = value * 10 + (digit - '0');
    }
    return value;
  };
  const size_t first = name.find("_@");
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = name.find("_@", first + 2);
  if (second == std::string_view::npos) return std::nullopt;
  const auto channel = number(name.substr(0, first));
  const auto subChannel = number(name.substr(first + 2, second - first - 2));
  const std::string_view user = name.substr(second + 2);
  if (!channel || !subChannel || user.empty()) return std::nullopt;
  return ChannelAccountName{.channel = *channel, .subChannel = *subChannel, .user = user};
}

std::optional<Fields> DecodeForm(std::string_view form) {
  Fields fields;
  for (size_t start = 0; start < form.size();) {
    const size_t end = std::min(form.find('&', start), form.size());
    const std::string_view field = form.substr(start, end - start);
    start = end + 1;
    if (field.empty()) continue;
    const size_t equals = field.find('=');
    const auto name = PercentDecode(field.substr(0, equals));
    const auto value = PercentDecode(equals == std::string_view::npos ? "" : field.substr(equals + 1));
    if (!name || !value || !fields.emplace(*name, *value).second) return std::nullopt;
  }
  return fields;
}

std::optional<std::string> SdkServices::Answer(std::string_view method, std::string_view path, std::string_view query,
                                               std::string_view body) {
  const bool isPost = method == "POST";
  if (path == "/channellogin" && !isPost) {
    const auto fields = DecodeForm(query);
    return ChannelLogin(fields.value_or(Fields{}));
  }
  if (!isPost) return std::nullopt;
  if (path == "/loginVerify") return LoginVerify(body);
  const auto form = DecodeForm(body);
  if (path == "/order/channelordercreate" || path == "/order/createv2") {
    if (!form) return OrderReply(kNotBacked, "表单无法读取");
    return CreateOrder(*form, path == "/order/channelordercreate");
  }
  return std::nullopt;
}

bool SdkServices::HoldsToken(const std::string& userId, const std::string& token) const {
  const auto session = m_sessions.find(userId);
  return session != m_sessions.end() && session->second.expiry > m_clock.RealTime() &&
         SameSecret(session->second.tokenHash, TokenHash(token));
}

bool SdkServices::OpensAccount(std::string_view accountName, const std::string& token) {
  const std::optional<ChannelAccountName> name = ParseChannelAccountName(accountName);
  if (!name) return false;
  const bool isActivity = name->channel == 0 && name->subChannel == 0;
  if (name->channel != kChannelId && !isActivity) return false;
  if (isActivity && IsPublisherUserId(name->user)) return false;
  const std::string user(name->user);
  if (!HoldsToken(user, token)) return false;
  const std::pair place(name->channel, name->subChannel);
  std::optional<std::pair<int64_t, int64_t>>& opened = m_sessions.at(user).opened;
  if (opened && *opened != place) return false;
  opened = place;
  return true;
}

SdkServices::SdkServices(GameHost& host, const Clock& clock, SdkKeys keys, std::filesystem::path usersFile)
    : m_host(host), m_clock(clock), m_keys(std::move(keys)), m_usersFile(std::move(usersFile)) {
  Load();
}

void SdkServices::SignIn(std::string_view body, const Caller& caller, std::function<void(const std::string&)> respond) {
  const Fields form = DecodeForm(body).value_or(Fields{});
  const auto field = [&](const char* name) {
    const auto found = form.find(name);
    return found == form.end() ? std::string() : found->second;
  };
  const std::string user = field("user"), password = field("password");
  // The user's name ends its account names, which name files.
  if (user.size() > 64 || user.find("_@") != std::string::npos || !simserver::IsPlainFileName(user)) {
    return respond(
        Json{{"msg", R"(a user name has 1 to 64 characters, and no "_@", "/", "\" or control characters)"}}.dump());
  }
  if (password.size() < kShortestPassword) {
    return respond(Json{{"msg", fmt::format("a password has at least {} characters", kShortestPassword)}}.dump());
  }
  const auto known = m_passwordHashes.find(user);
  const std::string round = std::string(kSignInPath) + "/" + user;
  if (known == m_passwordHashes.end()) {
    return m_host.passwords.Hash(round, password, caller, [this, user, respond](const std::string& hash) {
      // The same name may have signed in first while this password was hashed. A user that cannot be kept is not
      // made: the answer comes inside the password desk's Serve, where a failure would reach nobody.
      if (hash.empty() || m_passwordHashes.contains(user)) return respond(Json{{"msg", "try again"}}.dump());
      m_passwordHashes[user] = hash;
      if (!console::Guard("keeping a channel user", [this] { Save(); })) {
        m_passwordHashes.erase(user);
        return respond(Json{{"msg", "try again"}}.dump());
      }
      respond(NewSession(user));
    });
  }
  m_host.passwords.Verify(round, known->second, password, caller, [this, user, respond](bool matches) {
    respond(matches ? NewSession(user) : Json{{"msg", "wrong name or password"}}.dump());
  });
}

std::string SdkServices::NewSession(const std::string& user) {
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  const std::string token = fmt::format("{:02x}", fmt::join(bytes, ""));
  m_sessions[user] = {TokenHash(token), m_clock.RealTime() + kSessionSeconds};
  return Json{{"userId", user}, {"userToken", token}}.dump();
}

void SdkServices::Load() {
  const std::optional<std::string> text = files::Read(m_usersFile);
  if (!text) return;
  const Json json = Json::parse(*text, nullptr, false);
  if (!json.is_object()) throw std::runtime_error(m_usersFile.string() + " does not parse");
  for (const Json& user : json.value("users", Json::array())) {
    m_passwordHashes[user.value("name", "")] = user.value("passwordHash", "");
  }
}

void SdkServices::Save() const {
  Json users = Json::array();
  for (const auto& [name, hash] : m_passwordHashes) users.push_back({{"name", name}, {"passwordHash", hash}});
  files::WriteAtomically(m_usersFile, Json{{"users", users}}.dump(), files::Access::OwnerOnly);
}

std::string SdkServices::ChannelLogin(const Fields& query) const {
  const auto value = [&](const char* name) {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
  };
  if (!HoldsToken(value("uid"), value("token"))) {
    return Json{{"status", "fail"}, {"slotErrorMsg", "登录验证失败，请重新登录"}}.dump();
  }
  return Json{{"status", "success"}}.dump();
}

std::string SdkServices::LoginVerify(std::string_view body) const {
  const auto request = Json::parse(body, nullptr, false);
  const auto text = [&](const char* name) {
    return request.is_object() && request.contains(name) && request[name].is_string() ? request[name].get<std::string>()
                                                                                      : std::string();
  };
  const std::string uid = text("UID"), token = text("Token");
  if (m_keys.loginVerifyKey.empty() || !SameSecret(text("Sign"), Md5(uid + token + m_keys.loginVerifyKey))) {
    return Json{{"Status", "0"}, {"Msg", "签名验证失败"}}.dump();
  }
  if (!HoldsToken(uid, token)) return Json{{"Status", "0"}, {"Msg", "登录验证失败"}}.dump();
  return Json{{"Status", "1"}, {"UID", uid}}.dump();
}

std::string SdkServices::CreateOrder(const Fields& form, bool channelForm) {
  const auto signedNames = channelForm ? std::span<const std::string_view>(kChannelSigned) : kNativeSigned;
  const auto others = channelForm ? std::span<const std::string_view>(kChannelOthers) : kNativeOthers;
  if (!HasAll(form, signedNames) || !HasAll(form, others)) return OrderReply(kNotBacked, "表单不全");
  if (m_keys.orderKey.empty() || !SameSecret(form.at("sign"), Md5(SigningText(form, signedNames, m_keys.orderKey)))) {
    return OrderReply(kBadSignature, "签名验证失败");
  }
  const std::string& orderText = form.at("cporderid");
  if (m_takenOrderIds.contains(orderText)) return OrderReply(kReusedOrder, "订单重复");

  const std::string price = form.at(channelForm ? "price" : "costrmb");
  const std::string payId = form.at(channelForm ? "rechargeid" : "goodsid");
  const std::string product = form.at(channelForm ? "productid" : "goodsproductid");
  std::string refusal = "订单不存在";
  int64_t takenOrder = 0;
  bool declined = false;
  const GameHost::RoleChange change = m_host.WithOnlineRole(form.at("uid"), [&](simserver::SRolePlayer& player) {
    if (std::to_string(player.Id()) != form.at("roleid")) return false;
    const auto& pending = simserver::PayOrders(player);
    const auto order = std::ranges::find_if(
        pending, [&](const simserver::DBPayOrder& one) { return std::to_string(one.OrderId) == orderText; });
    if (order == pending.end()) return false;
    const config::CfgPay* row = player.Tables().TbPay().GetOrDefault(order->PayId);
    if (!row || payId != std::to_string(order->PayId) || price != fmt::format("{}", row->Money) ||
        product != row->ProductId) {
      refusal = "价格或商品不符";
      return false;
    }
    const int64_t orderId = order->OrderId;
    // A product bought once that the role owns already is not paid for again.
    if (m_host.services.store.IsOwnedAlready(player, orderId)) {
      m_host.services.store.Decline(player, orderId);
      refusal = "商品已购买";
      declined = true;
      return true;
    }
    m_takenOrderIds.insert(orderText);
    takenOrder = orderId;
    // The publisher's player pays on the publisher's own page, and that payment settles the order.
    if (form.at("uid").starts_with(kPublisherAccountPrefix)) {
      m_awaitingPayment.insert(orderId);
    } else if (m_host.services.store.Mode() == PayOrders::Settle) {
      m_host.services.store.Confirm(player, orderId);
    }
    return true;
  });
  if (change == GameHost::RoleChange::NotKept) {
    m_takenOrderIds.erase(orderText);
    m_awaitingPayment.erase(takenOrder);
    return OrderReply(kNotKept, "订单未能保存，请稍后重试");
  }
  if (change != GameHost::RoleChange::Kept || declined) return OrderReply(kNotBacked, refusal);
  std::array<unsigned char, 16> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return OrderReply(kAccepted, "", channelForm ? "" : fmt::format("{:02x}", fmt::join(bytes, "")));
}

}  // namespace emberwick::localserver
