/*
 * Makes a guest's account and password from the device id, and checks a typed pair before it is
 * sent. The guest's pair meets the same length rule as a typed one: "owl" and eight digits make 11
 * characters, and the password has 6.
 */
#include "app/login/credentials.h"

#include <algorithm>

#include "framework/core/text/filter_helper.h"
#include "platform/sdk/ksdk.h"

namespace emberwick::app {
namespace {

constexpr size_t kMinLength = 4;
constexpr size_t kMaxLength = 12;

bool IsWellFormed(std::string_view text) {
  const auto isLetterOrDigit = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  return text.size() >= kMinLength && text.size() <= kMaxLength && std::ranges::all_of(text, isLetterOrDigit);
}

// The text's MD5 digest written as a GUID, whose first three numbers are little-endian.
std::string GuidText(std::string_view text) {
  const std::string digest = platform::KSDK::GetMD5(text);
  std::string guid;
  // Two hex digits make a byte: a digest starting 0011223344556677 becomes 3322110055447766, and
  // the digits from the 17th on follow unchanged.
  for (const size_t byte : {3, 2, 1, 0, 5, 4, 7, 6}) guid += digest.substr(2 * byte, 2);
  return guid + digest.substr(guid.size());
}

}  // namespace

Credentials Credentials::ForGuest(std::string_view deviceId) {
  const std::string first = GuidText(deviceId);
  return {"owl" + first.substr(0, 8), GuidText(first).substr(0, 6)};
}

std::optional<std::string> Credentials::Objection() const {
  if (!IsWellFormed(account)) return "用户名需要4-12位字母或数字";
  if (!IsWellFormed(password)) return "密码需要4-12位字母或数字";
  std::string filtered;
  if (framework::FilterHelper::Instance().Filter(account, filtered)) return "登录账号名存在敏感字符，请更正";
  return std::nullopt;
}

}  // namespace emberwick::app
