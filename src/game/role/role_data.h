// The player's role as the client knows it.
#pragma once

#include <cstdint>
#include <string>

#include "game/role/login_role_data.h"

namespace emberwick::game {

enum class ECurrency_Type : int32_t {
  Gold_Type,
  BindGold_Type,
  RealMoney_Type,
  RoleExp_Type,
  HeroExp_Type,
  Energy_Type
};

struct RoleHead {
  int32_t signId = 0;
  int32_t iconId = 0;
  int32_t borderId = 0;
};

struct GuildInfo {
  int64_t guildId = 0;
  std::string GuildeName;
};

// The inherited fields come from the server when the game is entered.
struct RoleData : IRoleData {
  // Raises no event.
  void LoadData(const IRoleData& data) { static_cast<IRoleData&>(*this) = data; }

  // `value` is the new total. A change raises the currency's event; an unknown type is ignored.
  void MoneyChange(int32_t type, int64_t value, int32_t reason = 0);
  void PropertyChange(int32_t type, int64_t value);

  int64_t LastLoginTime = 0;
  int64_t LastLogoutTime = 0;
  int32_t Energy = 0;
  game::RoleHead RoleHead;
  // From the platform's real-name check; they limit what a minor may pay.
  int32_t Age = 18;
  bool ResumeGame = true;
};

}  // namespace emberwick::game
