/*
 * Sets up the state that the local server's sessions share, and lets code outside a session change
 * the role of an online player. Both the store's callback and WithOnlineRole go through the
 * sessions, which are keyed by account name. A session is listed there once it has passed the
 * gate, but has a role only after entering the game.
 */
#include "localserver/game_host.h"

#include <algorithm>

#include "config/generated/general.h"
#include "localserver/client_session.h"
#include "localserver/services.h"
#include "simserver/player/role_player.h"

namespace emberwick::localserver {
namespace {

// The three kinds of dungeon ticket, and the passport's points.
constexpr int32_t kCounterItems[] = {91030001, 91030002, 91030003, 91040001};

}  // namespace

// Without a seed the generator is built by default. The callback given to the store captures this
// host, so the host must stay at its address for as long as the store may call it.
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
      gateKeys(clock),
      services(context),
      bossRank(settings.dataFolder / "boss_rank.json"),
      sdk(*this, clock, settings.sdkKeys, settings.dataFolder / "channel_users.json"),
      chatCommands(settings.chatCommands),
      maxPlayers(settings.limits.maxPlayers) {
  blockedWords.LoadDictionary(content.Tables.TbKeywords().DataList());
  services.AddAll(kServices);
  services.store.SetMode(settings.payOrders);
  services.store.SetRecord(settings.storeRecord);
  // An SDK's account pays through its SDK, whose order form the store waits for.
  services.store.SetAwaitsOrderForm([this](const simserver::SRolePlayer& player) {
    return std::ranges::any_of(sessions, [&](const auto& entry) {
      // Compares addresses, so only the role object in play matches, and a session that has not
      // entered the game, whose Player is null, never does.
      return entry.second->Player() == &player && IsSdkAccountName(entry.first);
    });
  });
}

// The action must not close the session, which is used again afterwards. It should return false
// only before it has changed anything, as Declined neither saves nor restores the role.
GameHost::RoleChange GameHost::WithOnlineRole(const std::string& account,
                                              const std::function<bool(simserver::SRolePlayer&)>& action) {
  const auto session = sessions.find(account);
  if (session == sessions.end() || !session->second->Player()) return RoleChange::Declined;
  // Taken before the action runs, because Commit loads it back into the role when saving fails,
  // which gives NotKept.
  const simserver::DBPlayer before = session->second->Player()->GetDBData();
  if (!action(*session->second->Player())) return RoleChange::Declined;
  return session->second->Commit(&before) ? RoleChange::Kept : RoleChange::NotKept;
}

}  // namespace emberwick::localserver
