/*
 * Names a new role, runs chat text as commands, and sends a client what it needs as it enters the
 * game. The first two are rules that the rule book calls by message; PushEntry takes the role
 * directly. It puts the role's level and heroes in order first, because the messages it then
 * builds are filled from that same role.
 */
#include <algorithm>

#include "config/shared_rules.h"
#include "engine/base/text.h"
#include "framework/core/text/string_helper.h"
#include "localserver/game_host.h"
#include "localserver/live_messages.h"
#include "localserver/rules/rules.h"
#include "protocol/legacy/guide.h"
#include "protocol/live/role.h"
#include "protocol/live/social.h"
#include "simserver/player/entry_messages.h"
#include "simserver/player/gm_command.h"

namespace emberwick::localserver {
namespace {

// An ideograph counts as two.

int32_t ChangeName(Play& play, const live::C2S_ChangePlayerName& request, live::S2C_ChangePlayerName& reply) {
  const std::string& name = request.rolename();
  // A role is named once: one that has a name is refused before the new one is looked at.
  if (!play.player.Name().empty()) return SErrorCode::CreatePlayerAlreadyHave;
  // The empty name needs its own test, since all_of holds for a text without characters.
  if (name.empty() || !std::ranges::all_of(DecodeUtf8(name), config::IsNameCharacter)) {
    return ErrorCode::ERR_RoleNameInValid;
  }
  // Three ideographs and two letters make 8. Both limits are themselves allowed lengths.
  const int length = framework::StringHelper::GetStringLength(name);
  if (length < config::kShortestName || length > config::kLongestName) return ErrorCode::ERR_RoleNameLength;
  // A blocked word refuses the whole name; the masked text is not used in its place.
  if (std::string masked; play.host.blockedWords.Filter(name, masked)) return ErrorCode::ERR_RoleNameInValid;
  if (play.host.players.IsNameTaken(name)) return ErrorCode::ERR_RoleNameExist;

  // Comes before the reply is filled, which reads the creation time back from the role.
  play.player.CreateTime(name);
  reply.set_rolename(name);
  reply.set_createtime(play.player.GetRoleData().CreateTime);
  return ErrorCode::ERR_Success;
}

int32_t RunChatCommand(Play& play, const live::C2S_Chat& request) {
  // The answer is success whatever the text was.
  simserver::GMCommand::Execute(play.player, request.msg());
  return ErrorCode::ERR_Success;
}

// A battle needs a hero in the first slot, and the client believes each hero's flag.
void PrepareHeroes(simserver::SHeroManager& heroes) {
  if (heroes.GetHeroDataList().empty()) heroes.InitHeroDataList();
  // Only an empty line-up is filled, so a player's own choice stays. The second test keeps front()
  // off an empty list.
  if (heroes.GetBattleHeroIdList().empty() && !heroes.GetHeroDataList().empty()) {
    heroes.GroupMgr().UseGroup().AddHero(heroes.GetHeroDataList().front().Id);
  }
  // Runs last, so that a hero added just above gets the flag too.
  for (simserver::SHeroData* hero : heroes.GetBattleHeroList()) hero->SetBattle(true);
}

}  // namespace

void AddRoleRules(RuleBook& rules) { rules.Add(ChangeName); }

void AddChatCommands(RuleBook& rules) { rules.Add(RunChatCommand); }

void PushEntry(SRolePlayer& player) {
  simserver::SRoleData& role = player.GetRoleData();
  // A level of 0 becomes 1; a level of 7 stays.
  role.Level = std::max(role.Level, 1);
  PrepareHeroes(player.HeroMgr());

  live::S2C_EnterGame entry;
  CopyTwin(simserver::BuildRoleData(player), *entry.mutable_roledata());
  player.Push(std::move(entry));
  player.Push(simserver::BuildHeroData(player));
  player.Push(simserver::BuildHeroGroupData(player));
  player.Push(simserver::BuildPackageData(player));
  PushReachedChapters(player);
  // The role's record has no field for the energy, so it travels as a change.
  player.SetEnergy(role.Energy);
  player.Push(simserver::SGuideService::GetAllData(player));
}

}  // namespace emberwick::localserver
