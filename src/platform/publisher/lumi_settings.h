// The publisher SDK's settings: who the game is at the publisher, where its API lies, and the channel of each build.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace emberwick::platform::publisher {

// Each build's block names, as keys of the game's text table, its title and what its channel ids stand for, so that a
// settings listing shows them beside the values.
struct StandaloneSettings {
  static constexpr std::string_view kTitleKey = "lumi_settings_standalone";
  static constexpr std::string_view kChannelsKey = "lumi_settings_standalone_channels";
  std::string pubCid = "9";  // 7.Steam 9.own package, paid traffic 12.Microsoft
};

struct AndroidSettings {
  static constexpr std::string_view kTitleKey = "lumi_settings_android";
  static constexpr std::string_view kChannelsKey = "lumi_settings_android_channels";
  std::string pubCid = "6";  // 6.Google 8.own package, Huawei 9.own package, paid traffic
  std::string webClientId;   // of the sign-in service
};

struct iOSSettings {
  static constexpr std::string_view kTitleKey = "lumi_settings_ios";
  static constexpr std::string_view kChannelsKey = "lumi_settings_ios_channels";
  std::string pubCid = "1";  // 1.iOS 9.own package, paid traffic
};

struct LumiSettings {
  // No deployment's identity, secret or address is built in: they come from the environment, as the platform layer's
  // own keys do: EMBERWICK_PUBLISHER_APP_ID, EMBERWICK_PUBLISHER_APP_SECRET, EMBERWICK_PUBLISHER_URL (the full root
  // of the game API, such as "https://host/api/game"), EMBERWICK_PUBLISHER_TIME_URL (the full address of the time
  // service) and EMBERWICK_PUBLISHER_WEB_CLIENT_ID. Each is empty when unset.
  static LumiSettings Load();
  // The same, or nothing when the environment names no deployment at all.
  static std::optional<LumiSettings> Find();

  std::string appId;
  std::string appSecret;  // never logged
  std::string baseUrl;
  int gameId = 2;
  std::string locale = "zh-CN";
  StandaloneSettings Standalone;
  AndroidSettings Android;
  iOSSettings IOS;
  std::string timeUrl;

  // Every channel decision uses the Android block's id, whatever the platform.
  const std::string& pubCid() const { return Android.pubCid; }
  bool isSteam() const { return Standalone.pubCid == "7"; }
};

// Whether a request may go to the address: HTTPS anywhere (its certificate is verified), plain HTTP only to this
// computer.
bool IsAllowedAddress(std::string_view url);

}  // namespace emberwick::platform::publisher
