// What the device remembers about one account, and its stored form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::framework {

struct LocalPlayerData {
  std::optional<std::string> Name;
  int32_t Level = 0;
  // In ticks.
  int64_t LastClickFirstGiftTime = 0;
  int64_t LastChatLookTime = 0;
  // The config ids of the heroes that are marked as new.
  std::vector<int64_t> HeroFlag;
};

struct LocalAccountData {
  // Throws std::exception for a text that is no record. An old record may still hold a password.
  static LocalAccountData FromJson(std::string_view text);
  // Never holds the password.
  std::string ToJson() const;

  bool IsSFXOn = true;
  bool IsSoundOn = true;
  float SFXVolume = 1;
  float SoundVolume = 1;
  std::string Account;
  std::string Password;
  bool SaveLogin = false;
  LocalPlayerData PlayerData;
};

}  // namespace emberwick::framework
