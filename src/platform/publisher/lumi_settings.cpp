/*
 * Reads the publisher deployment from environment variables and decides which addresses requests
 * may go to.
 */
#include "platform/publisher/lumi_settings.h"

#include <cstdlib>
#include <utility>

namespace emberwick::platform::publisher {
namespace {

std::string Setting(const char* name) {
  // getenv returns null for an unset variable, from which a std::string must not be built.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::optional<LumiSettings> LumiSettings::Find() {
  LumiSettings settings = Load();
  // Only the values read from the environment count; gameId, locale and the channel ids have
  // defaults and would prove nothing.
  const bool any = !settings.appId.empty() || !settings.appSecret.empty() || !settings.baseUrl.empty() ||
                   !settings.timeUrl.empty() || !settings.Android.webClientId.empty();
  return any ? std::optional(std::move(settings)) : std::nullopt;
}

LumiSettings LumiSettings::Load() {
  LumiSettings settings;
  settings.appId = Setting("EMBERWICK_PUBLISHER_APP_ID");
  settings.appSecret = Setting("EMBERWICK_PUBLISHER_APP_SECRET");
  settings.baseUrl = Setting("EMBERWICK_PUBLISHER_URL");
  settings.timeUrl = Setting("EMBERWICK_PUBLISHER_TIME_URL");
  settings.Android.webClientId = Setting("EMBERWICK_PUBLISHER_WEB_CLIENT_ID");
  return settings;
}

bool IsAllowedAddress(std::string_view url) {
  if (url.starts_with("https://")) return url.size() > 8;
  constexpr std::string_view kHttp = "http://";
  if (!url.starts_with(kHttp)) return false;
  std::string_view rest = url.substr(kHttp.size());
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Credentials before the host could hide where the request really goes.
  if (rest.find('@') != std::string_view::npos) return false;
  std::string_view host = rest;
  if (host.starts_with('[')) {
    // An IPv6 host contains colons itself, so it ends at the bracket. Without a closing bracket,
    // npos + 1 wraps to 0 and the empty host is refused.
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace emberwick::platform::publisher
