/*
 * Turns an account record into JSON text and back. Flags and volumes are stored as strings, and
 * the player data is a JSON text inside a string member, so it is dumped and parsed on its own.
 * FromJson throws when a top-level member is missing, while missing player members keep their
 * defaults.
 */
#include "framework/presentation/save/local_account_data.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/values.h"

namespace emberwick::framework {
namespace {

using Json = nlohmann::ordered_json;

// Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

LocalPlayerData ReadPlayer(const Json& json) {
  LocalPlayerData player;
  // An absent name and a stored null both leave Name unset; get would throw on the null.
  if (const Json name = json.value("Name", Json()); !name.is_null()) player.Name = name.get<std::string>();
  // The fallback covers an absent member only; a string or a null stored here throws.
  player.Level = json.value("Level", player.Level);
  player.LastClickFirstGiftTime = json.value("LastClickFirstGiftTime", player.LastClickFirstGiftTime);
  player.LastChatLookTime = json.value("LastChatLookTime", player.LastChatLookTime);
  if (const Json flags = json.value("HeroFlag", Json()); !flags.is_null()) flags.get_to(player.HeroFlag);
  return player;
}

Json WritePlayer(const LocalPlayerData& player) {
  return {{"Name", player.Name ? Json(*player.Name) : Json()},
          {"Level", player.Level},
          {"LastClickFirstGiftTime", player.LastClickFirstGiftTime},
          {"LastChatLookTime", player.LastChatLookTime},
          {"HeroFlag", player.HeroFlag}};
}

}  // namespace

LocalAccountData LocalAccountData::FromJson(std::string_view text) {
  const Json json = Json::parse(text);
  const auto member = [&json](const char* name) { return json.at(name).get<std::string>(); };
  // Undoes FlagText: "True" becomes "true" before it is parsed.
  const auto flag = [&member](const char* name) { return ParseValue<bool>(ToLower(member(name))); };
  return {.IsSFXOn = flag("m_sfxOnOff"),
          .IsSoundOn = flag("m_soundOnOff"),
          .SFXVolume = ParseValue<float>(member("m_sfxVolume")),
          .SoundVolume = ParseValue<float>(member("m_soundVolume")),
          .Account = member("m_account"),
          .Password = member("m_password"),
          .SaveLogin = flag("m_saveLogin"),
          .PlayerData = ReadPlayer(Json::parse(member("m_playerData")))};
}

std::string LocalAccountData::ToJson() const {
  // m_password is written blank rather than left out, because FromJson demands the member.
  return Dump({{"m_sfxOnOff", FlagText(IsSFXOn)},
               {"m_soundOnOff", FlagText(IsSoundOn)},
               {"m_sfxVolume", fmt::to_string(SFXVolume)},
               {"m_soundVolume", fmt::to_string(SoundVolume)},
               {"m_account", Account},
               {"m_password", ""},
               {"m_saveLogin", FlagText(SaveLogin)},
               {"m_playerData", Dump(WritePlayer(PlayerData))}});
}

}  // namespace emberwick::framework
