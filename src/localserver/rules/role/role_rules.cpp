/*
 * Names a new role, and at each entry sends its data and reports the login day. Entry has a fixed
 * order: the level is raised to at least 1, the role data is pushed, and only then is the day
 * reported. The other services here name AddRoleService in After.
 */
#include <algorithm>

#include "config/shared_rules.h"
#include "engine/base/text.h"
#include "framework/core/text/string_helper.h"
#include "localserver/game_host.h"
#include "localserver/live_messages.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/login.h"
#include "protocol/live/role.h"
#include "simserver/player/entry_messages.h"

namespace emberwick::localserver {
namespace {

// An ideograph counts as two.

int32_t ChangeName(Play& play, const live::C2S_ChangePlayerName& request, live::S2C_ChangePlayerName& reply) {
  const std::string& name = request.rolename();
  // An empty name marks a role that has not been named yet, so this request can succeed only once
  // for a role.
  if (!play.player.Name().empty()) return SErrorCode::CreatePlayerAlreadyHave;
  if (name.empty() || !std::ranges::all_of(DecodeUtf8(name), config::IsNameCharacter)) {
    return ErrorCode::ERR_RoleNameInValid;
  }
  const int length = framework::StringHelper::GetStringLength(name);
  if (length < config::kShortestName || length > config::kLongestName) return ErrorCode::ERR_RoleNameLength;
  // The masked text is thrown away: a name with a blocked word is refused, not altered.
  if (std::string masked; play.host.blockedWords.Filter(name, masked)) return ErrorCode::ERR_RoleNameInValid;
  if (play.host.players.IsNameTaken(name)) return ErrorCode::ERR_RoleNameExist;

  // Must run before the reply is filled, which reads the creation time back from the role data.
  play.player.CreateTime(name);
  reply.set_rolename(name);
  reply.set_createtime(play.player.GetRoleData().CreateTime);
  return ErrorCode::ERR_Success;
}

void ReportLoginDay(SRolePlayer& player) {
  constexpr int64_t kTicksPerDay = int64_t{24 * 3600} * Clock::kTicksPerSecond;
  // Whole local days since the Unix epoch: 36 hours after it gives day 1, so the number changes at
  // local midnight.
  const auto day = static_cast<int32_t>((player.Context().clock.LocalTicks() - Clock::kUnixEpochTicks) / kTicksPerDay);
  // A clock that was set back must not count a day twice.
  int32_t& last = player.GetRoleData().LoginDay;
  // With day 100 stored, 99 and 100 are both ignored and 101 is the next to count.
  if (day <= last) return;
  last = day;
  player.Report(simserver::progress::LoginDay{day});
}

void EnterRole(SRolePlayer& player) {
  simserver::SRoleData& role = player.GetRoleData();
  role.Level = std::max(role.Level, 1);
  live::S2C_EnterGame entry;
  CopyTwin(simserver::BuildRoleData(player), *entry.mutable_roledata());
  player.Push(std::move(entry));
  ReportLoginDay(player);
}

// Sets the energy to the value it already has, for the sake of the change message that goes with
// it.
void PushEnergy(SRolePlayer& player) { player.SetEnergy(player.GetRoleData().Energy); }

}  // namespace

void AddRoleService(ServiceBook& services) {
  services.rules.Add(ChangeName);
  services.liveForms.AddTwin<legacy::S2C_CurrencyChange, live::S2C_CurrencyChange>();
  services.entry.push_back(EnterRole);
}

// The role's record has no field for the energy, so it is kept with what only the live protocol knows, and it
// travels as a change.
void AddEnergyService(ServiceBook& services) {
  services.After({AddRoleService});
  services.keepsEnergy = true;
  services.entry.push_back(PushEnergy);
}

}  // namespace emberwick::localserver
