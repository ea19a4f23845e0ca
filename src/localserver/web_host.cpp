#include "localserver/web_host.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "localserver/sdk_services.h"

namespace emberwick::localserver {
namespace {

constexpr size_t kMaxRequestBytes = 8192;
constexpr size_t kMaxBodyBytes = 65536;
constexpr std::string_view kJson = "application/json";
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

std::string Page(std::string_view title, std::string_view text) {
  return fmt::format(
      R"(<!doctype html><html lang="en"><title>Emberwick: {0}</title>)"
      R"(<body style="max-width:36em;margin:3em auto;font:18px/1.5 sans-serif;background:#1B1830;color:#F6E9CF">)"
      R"(<h1 style="color:#FF8A2B">{0}</h1><p>{1}</p></body></html>)",
      title, text);
}

}  // namespace

void WebPeer::OnBytes(std::string_view bytes) {
  m_request += bytes;
  const size_t headersEnd = m_request.find("\r\n\r\n");
  if (headersEnd == std::string::npos) {
    if (m_request.size() > kMaxRequestBytes) Respond("431 Request Header Fields Too Large", kText, "");
    return;
  }
  const std::string_view request = m_request;
  const std::string_view method = request.substr(0, request.find(' '));
  if (method != "GET" && method != "POST") return Respond("501 Not Implemented", kText, "Only GET and POST.\n");
  std::string_view target = request.substr(method.size() + 1);
  target = target.substr(0, target.find_first_of(" \r"));

  size_t length = 0;
  if (method == "POST") {
    std::string headers(request.substr(0, headersEnd));
    std::ranges::transform(headers, headers.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t field = headers.find("\r\ncontent-length:");
    if (field == std::string::npos) return Respond("411 Length Required", kText, "");
    length = std::strtoul(headers.c_str() + field + 17, nullptr, 10);
    if (length > kMaxBodyBytes) return Respond("413 Content Too Large", kText, "");
  }
  const size_t bodyStart = headersEnd + 4;
  if (m_request.size() < bodyStart + length) return;
  Serve(method, target, request.substr(bodyStart, length));
}

void WebPeer::Serve(std::string_view method, std::string_view target, std::string_view body) {
  constexpr std::string_view kOk = "200 OK";
  const size_t mark = target.find('?');
  const std::string_view path = target.substr(0, mark);
  const std::string_view query = mark == std::string_view::npos ? "" : target.substr(mark + 1);
  if (const auto reply = m_sdk.Answer(method, path, query, body)) return Respond(kOk, kJson, *reply);
  if (method != "GET") return Respond("404 Not Found", kText, "No such service.\n");
  if (path == "/routers") {
    return Respond(kOk, kJson, fmt::format(R"({{"Realms":["{}:{}"]}})", m_link.LocalHost(), m_gamePort));
  }
  if (path == "/emberwick/version.json") return Respond(kOk, kJson, kVersionFile);
  if (path == "/game/user.html") return Respond(kOk, kHtml, Page("User agreement", kUserAgreement));
  if (path == "/game/privacy.html") return Respond(kOk, kHtml, Page("Privacy policy", kPrivacyPolicy));
  Respond("404 Not Found", kText, "No such page.\n");
}

void WebPeer::Respond(std::string_view status, std::string_view type, std::string_view body) {
  m_link.Send(fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                          status, type, body.size(), body));
  m_link.Close();
}

}  // namespace emberwick::localserver
