/*
 * Runs the back-ends' web calls while the caller waits, and supplies the text helpers that those
 * calls are built from. HttpGet and HttpPost both go through Exchange, which turns a thrown error
 * into a call of the failure callback. Init and UnInit wrap the virtual hooks of a back-end and
 * keep the flag that IsInit reports.
 */
#include "platform/sdk/ksdk.h"

#include <fmt/format.h>
#include <iconv.h>
#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/base/application.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/net/http_transfer.h"

namespace emberwick::platform {
namespace {

constexpr float kGetTimeoutSeconds = 5;

std::string ToUtf8(std::string text, const std::string& encoding) {
  const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("'" + encoding + "' is not a text encoding");

  // Four bytes is the longest UTF-8 character, so the buffer allows that much for each input byte.
  // Two input bytes that form one three-byte character get 8, leave 5 unused and return 3.
  std::string converted(text.size() * 4, '\0');
  char* in = text.data();
  char* out = converted.data();
  size_t inLeft = text.size();
  size_t outLeft = converted.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  // iconv stops at a sequence it cannot convert, or at one cut off at the end, and leaves those
  // bytes counted here.
  if (inLeft > 0) throw std::runtime_error("the reply is not valid " + encoding);
  return converted.substr(0, converted.size() - outLeft);
}

// "http://127.0.0.1:8085/x" and "http://localhost/x" pass; "http://127.0.0.1.example/x" does not.
bool IsLoopback(std::string_view url) {
  constexpr std::string_view kPlain = "http://";
  std::string_view host = url.substr(kPlain.size());
  host = host.substr(0, host.find_first_of("/?#"));
  // Tested before the cut at ':' because an IPv6 address has colons of its own.
  if (host.starts_with("[::1]")) return host.size() == 5 || host[5] == ':';
  host = host.substr(0, host.find(':'));
  return host == "127.0.0.1" || host == "localhost";
}

void Exchange(const engine::HttpRequest& request, const KSDK::TextCallback& succCall,
              const KSDK::TextCallback& failCall, const std::string& failurePrefix) {
  try {
    if (request.url.starts_with("http://") && !IsLoopback(request.url)) {
      throw std::runtime_error("plain HTTP is taken only to this machine");
    }
    const engine::HttpResponse response = engine::HttpTransfer(request).Wait();
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    // The SDK services name their character set in Content-Encoding.
    const std::string body =
        response.contentEncoding.empty() ? response.body : ToUtf8(response.body, response.contentEncoding);
    if (succCall) succCall(body);
  } catch (const std::exception& failure) {
    // Without a failCall the error is dropped; a caller that passes null has to notice that
    // succCall did not run.
    if (failCall) failCall(failurePrefix + failure.what());
  }
}

}  // namespace

void DevelopmentLog(std::string_view text) {
  if (application::kIsDevelopmentBuild) console::Log(MaskTokens(text));
}

// The flag is set after the hook, so IsInit is still false inside OnInit.
void KSDK::Init() {
  OnInit();
  m_isInit = true;
}

void KSDK::UnInit() {
  if (!m_isInit) return;
  OnUnInit();
  m_isInit = false;
}

int32_t KSDK::Tick2TimeStamp() {
  constexpr int64_t kOrigin = Clock::kUnixEpochTicks + 8 * 3600 * Clock::kTicksPerSecond;
  return static_cast<int32_t>((Clock::Main().LocalTicks() - kOrigin) / Clock::kTicksPerSecond);
}

std::string KSDK::MakePostData(const Form& args) {
  std::string text;
  for (const auto& [key, value] : args) text += fmt::format("{0}={1}&", key, value);
  // Each pair leaves a trailing '&', and the last one is removed here. An empty form has none to
  // remove.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string KSDK::Escape(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    // std::isalnum is undefined for a negative char, which bytes above 0x7F can be. A space
    // becomes "%20".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

std::string KSDK::GetMD5(std::string_view myString) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(myString.data(), myString.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // The format applies to each byte; the zero padding keeps a byte such as 0x0A at two digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

void KSDK::HttpGet(const std::string& url, const TextCallback& succCall, const TextCallback& failCall) {
  // The failure text leads with the URL, while HttpPost reports the bare reason.
  Exchange({.url = url, .timeoutSeconds = kGetTimeoutSeconds}, succCall, failCall, "send url:" + url + "  error:");
}

void KSDK::HttpPost(const std::string& url, const std::string& postDataStr, const TextCallback& succCall,
                    const TextCallback& failCall) {
  Exchange({.url = url, .body = postDataStr}, succCall, failCall, "");
}

}  // namespace emberwick::platform
