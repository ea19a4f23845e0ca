/*
 * Answers one HTTP request per connection and then closes the link. OnBytes gathers input in
 * m_request until the blank line that ends the headers; a GET is offered to the SDK services and
 * then to the fixed pages in Serve, while a POST goes to ServePost, which also waits for its body.
 * Responses go out through Respond, which sends and closes. A sign-in or publisher answer may come
 * from a callback after OnBytes has returned, so m_isTaken blocks further input meanwhile and
 * m_presence is handed along with the callback.
 */
#include "localserver/web_host.h"

#include <fmt/format.h>

#include <map>

#include "localserver/password_desk.h"
#include "localserver/publisher_web.h"
#include "localserver/sdk_services.h"

namespace emberwick::localserver {
namespace {

constexpr size_t kMaxRequestBytes = 8192;
constexpr size_t kMaxBodyBytes = 64 * 1024;
constexpr std::string_view kJson = "application/json";
constexpr std::string_view kJsonText = "application/json; charset=utf-8";
constexpr std::string_view kNoticePath = "/tallowin/";
constexpr std::string_view kHtml = "text/html; charset=utf-8";
constexpr std::string_view kText = "text/plain";

// Version 0 is older than every client, so none is ever asked to update.
constexpr std::string_view kVersionFile = R"({"VersionCode":0,"Content":"","ForceUpdate":0})";

constexpr std::string_view kUserAgreement =
    "This copy of Emberwick plays against a server on your own computer. Nothing in it costs money, and the game "
    "comes as it is, without a warranty of any kind.";

constexpr std::string_view kPrivacyPolicy =
    "The local server keeps your account name, a salted hash of your password and your progress in its data folder. "
    "It sends them nowhere. Delete that folder and nothing of them is left.";

// Both texts go in unescaped, so they must already be valid HTML, as the constants here are. A
// literal brace added to the template has to be doubled for fmt.
std::string Page(std::string_view title, std::string_view text) {
  return fmt::format(
      R"(<!doctype html><html lang="en"><title>Emberwick: {0}</title>)"
      R"(<body style="max-width:36em;margin:3em auto;font:18px/1.5 sans-serif;background:#1B1830;color:#F6E9CF">)"
      R"(<h1 style="color:#FF8A2B">{0}</h1><p>{1}</p></body></html>)",
      title, text);
}

}  // namespace

void WebPeer::OnBytes(std::string_view bytes) {
  // A POST may still be waiting for its answer; parsing m_request again would start the same
  // sign-in or publisher call twice.
  if (m_isTaken) return;
  m_request += bytes;
  if (m_request.find("\r\n\r\n") == std::string::npos) {
    // Bounds input that never ends its headers: 8192 bytes without a blank line still wait for
    // more, 8193 get the 431.
    if (m_request.size() > kMaxRequestBytes) Respond("431 Request Header Fields Too Large", kText, "");
    return;
  }
  constexpr std::string_view kGet = "GET ";
  if (m_request.starts_with("POST ") && (m_publisher || m_sdk)) {
    // False keeps m_isTaken clear, so the next bytes parse the headers again from the start, now
    // with more of the body.
    m_isTaken = ServePost(m_request.find("\r\n\r\n"));
    return;
  }
  if (!m_request.starts_with(kGet)) return Respond("501 Not Implemented", kText, "Only GET is served here.\n");
  std::string_view target = std::string_view(m_request).substr(kGet.size());
  // The carriage return ends the target when the request line carries no version after it.
  target = target.substr(0, target.find_first_of(" \r"));
  const size_t mark = target.find('?');
  const std::string_view query = mark == std::string_view::npos ? "" : target.substr(mark + 1);
  // The SDK services come first, so a path they answer hides a fixed page of the same name.
  if (const auto reply = m_sdk ? m_sdk->Answer("GET", target.substr(0, mark), query, "") : std::nullopt) {
    return Respond("200 OK", kJson, *reply);
  }
  Serve(target.substr(0, mark));
}

void WebPeer::Serve(std::string_view path) {
  constexpr std::string_view kOk = "200 OK";
  if (path == "/routers") {
    return Respond(kOk, kJson, fmt::format(R"({{"Realms":["{}:{}"]}})", m_link.LocalHost(), m_gamePort));
  }
  if (path == "/emberwick/version.json") return Respond(kOk, kJson, kVersionFile);
  if (path == "/game/user.html") return Respond(kOk, kHtml, Page("User agreement", kUserAgreement));
  if (path == "/game/privacy.html") return Respond(kOk, kHtml, Page("Privacy policy", kPrivacyPolicy));
  if (m_notices && path.starts_with(kNoticePath)) {
    const auto notice = m_notices->find(path.substr(kNoticePath.size()));
    if (notice != m_notices->end()) return Respond(kOk, kJsonText, notice->second);
  }
  Respond("404 Not Found", kText, "No such page.\n");
}

bool WebPeer::ServePost(size_t headerEnd) {
  const std::string_view request(m_request);
  std::map<std::string, std::string> headers;
  size_t length = 0;
  // Starts after the request line. Without headers, the first line break is the one at headerEnd,
  // so line begins past it and the loop does not run.
  for (size_t line = request.find("\r\n") + 2; line < headerEnd;) {
    const size_t end = request.find("\r\n", line);
    const std::string_view header = request.substr(line, end - line);
    line = end + 2;
    const size_t colon = header.find(':');
    if (colon == std::string_view::npos) continue;
    std::string name(header.substr(0, colon));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view value = header.substr(colon + 1);
    while (value.starts_with(' ')) value.remove_prefix(1);
    // Text that does not start with a number gives 0, and a number too large for the type gives
    // its maximum, which the size check below turns into a 413.
    if (name == "content-length") length = std::strtoull(std::string(value).c_str(), nullptr, 10);
    headers[name] = std::string(value);
  }
  if (length > kMaxBodyBytes) {
    Respond("413 Content Too Large", kText, "");
    return true;
  }
  const size_t bodyAt = headerEnd + 4;
  // With headerEnd at 100 and a length of 20, the body starts at 104 and 124 bytes must be here.
  // The size check above also keeps this sum from overflowing.
  if (m_request.size() < bodyAt + length) return false;
  const std::string_view target = request.substr(5);
  const std::string_view path = target.substr(0, target.find_first_of("? \r"));
  if (m_sdk && path == SdkServices::kSignInPath) {
    // Its password is checked off the loop; the answer reaches this peer only while it lives.
    m_sdk->SignIn(request.substr(bodyAt, length), {m_presence, m_link.RemoteHost()},
                  [this](const std::string& body) { Respond("200 OK", kJson, body); });
    return true;
  }
  if (const auto reply = m_sdk ? m_sdk->Answer("POST", path, "", request.substr(bodyAt, length)) : std::nullopt) {
    Respond("200 OK", kJson, *reply);
    return true;
  }
  if (!m_publisher) {
    Respond("404 Not Found", kText, "No such page.\n");
    return true;
  }
  const std::string webRoot = fmt::format("http://{}:{}", m_link.LocalHost(), m_link.LocalPort());
  const bool isPublishers =
      m_publisher->Answer(path, headers, request.substr(bodyAt, length), webRoot, {m_presence, m_link.RemoteHost()},
                          [this](const HttpAnswer& answer) { Respond(answer.status, kJson, answer.body); });
  // The publisher disowned the path, so the connection still needs an answer from here.
  if (!isPublishers) Respond("404 Not Found", kText, "No such page.\n");
  return true;
}

void WebPeer::Respond(std::string_view status, std::string_view type, std::string_view body) {
  m_link.Send(fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                          status, type, body.size(), body));
  m_link.Close();
}

}  // namespace emberwick::localserver
