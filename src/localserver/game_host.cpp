#include "localserver/game_host.h"

#include "config/generated/general.h"
#include "localserver/rules/rules.h"

namespace emberwick::localserver {
namespace {

// The three kinds of dungeon ticket, and the passport's points.
constexpr int32_t kCounterItems[] = {91030001, 91030002, 91030003, 91040001};

}  // namespace

GameHost::GameHost(const simserver::ServerContent& content, Clock& clock, const ServerSettings& settings)
    : context{.content = content,
              .clock = clock,
              .random = settings.seed ? Random(*settings.seed) : Random(),
              .dataFolder = settings.dataFolder,
              .passwordStrength = settings.passwordStrength,
              .counterItems = {std::begin(kCounterItems), std::end(kCounterItems)}},
      players(context),
      accounts(context, players),
      passwords(accounts, clock, settings.passwordStrength),
      realmKeys(clock),
      gateKeys(clock) {
  blockedWords.LoadDictionary(content.Tables.TbKeywords().DataList());
  AddRoleRules(rules);
  AddHeroRules(rules);
  AddEquipmentRules(rules);
  AddItemRules(rules);
  AddLevelRules(rules);
  AddGuideRules(rules);
  if (settings.chatCommands) AddChatCommands(rules);
}

simserver::SRolePlayer* GameHost::LoadRole(const simserver::SAccountData& account, int64_t roleId) {
  simserver::SRolePlayer* player = accounts.EnterGame(account, roleId);
  if (player) player->GetRoleData().Energy = player->LiveData().Energy;
  return player;
}

void GameHost::SaveRole(simserver::SRolePlayer& player) {
  player.LiveData().Energy = player.GetRoleData().Energy;
  players.SavePlayer(player);
}

}  // namespace emberwick::localserver
