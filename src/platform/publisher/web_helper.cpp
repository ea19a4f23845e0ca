#include "platform/publisher/web_helper.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/console.h"
#include "engine/net/network.h"
#include "platform/publisher/lumi_records.h"
#include "platform/publisher/lumi_settings.h"
#include "platform/sdk/sdk_json.h"

namespace emberwick::platform::publisher {
namespace {

WebHelper::Transport& CurrentTransport() {
  static WebHelper::Transport transport;
  return transport;
}

GameTask<engine::HttpResponse> Send(engine::HttpRequest request) {
  if (const WebHelper::Transport& transport = CurrentTransport()) return transport(std::move(request));
  return engine::Network::Instance().Fetch(request);
}

bool IsSecretKey(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string_view part : {"token", "secret", "key", "sign", "idno", "password"}) {
    if (lower.find(part) != std::string::npos) return true;
  }
  return false;
}

void Mask(nlohmann::json& json) {
  if (json.is_array()) {
    for (auto& item : json) Mask(item);
    return;
  }
  if (!json.is_object()) return;
  for (auto& [key, value] : json.items()) {
    if (IsSecretKey(key) && !value.is_null()) {
      value = "***";
    } else {
      Mask(value);
    }
  }
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

std::string EncodeForm(const Form& form) {
  std::string body;
  for (const auto& [key, value] : form) {
    if (!body.empty()) body += '&';
    body += PercentEncode(key) + '=' + PercentEncode(value);
  }
  return body;
}

std::string MaskedReply(std::string_view text) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return MaskTokens(text);
  Mask(json);
  return json.dump();
}

void WebHelper::SetTransport(Transport transport) { CurrentTransport() = std::move(transport); }

GameTask<std::optional<std::string>> WebHelper::PostText(std::string url, Form form, std::optional<Headers> headers,
                                                         bool logReply) {
  if (!IsAllowedAddress(url)) {
    console::Error("PostAsync 失败: the address is not HTTPS and not on this computer");
    co_return std::nullopt;
  }
  engine::HttpRequest request{.url = url, .body = EncodeForm(form)};
  request.headers.push_back("Content-Type: application/x-www-form-urlencoded");
  if (headers) {
    for (const auto& [name, value] : *headers) request.headers.push_back(name + ": " + value);
  }
  const engine::HttpResponse response = co_await Send(std::move(request));
  // The status is not looked at: an error page that reads as the record counts as a reply.
  if (response.body.empty()) {
    console::Error("PostAsync 失败: " + (response.error.empty() ? std::string("the reply is empty") : response.error));
    co_return std::nullopt;
  }
  if (logReply) console::Log(MaskedReply(response.body));
  co_return response.body;
}

template <class Record>
GameTask<std::optional<Record>> WebHelper::PostAsync(std::string url, Form form, std::optional<Headers> headers,
                                                     bool logReply) {
  const std::optional<std::string> text =
      co_await PostText(std::move(url), std::move(form), std::move(headers), logReply);
  if (!text) co_return std::nullopt;
  try {
    co_return ReadReply<Record>(*text);
  } catch (const std::exception& failure) {
    console::Error(std::string("PostAsync 失败: ") + failure.what());
    co_return std::nullopt;
  }
}

template GameTask<std::optional<BaseResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);
template GameTask<std::optional<AuthResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);
template GameTask<std::optional<ConfigResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);
template GameTask<std::optional<InitResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);
template GameTask<std::optional<ProductListResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>,
                                                                           bool);
template GameTask<std::optional<OrderResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);
template GameTask<std::optional<RealVerifyResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>,
                                                                          bool);
template GameTask<std::optional<HolidayResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);
template GameTask<std::optional<FeedbackResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>,
                                                                        bool);
template GameTask<std::optional<SteamInfoResult>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);
template GameTask<std::optional<TimeResponse>> WebHelper::PostAsync(std::string, Form, std::optional<Headers>, bool);

}  // namespace emberwick::platform::publisher
