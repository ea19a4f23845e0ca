// The requests that change a hero, what their replies tell the player, and the pushes that carry the changes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/object.h"
#include "engine/base/task.h"
#include "game/bag/item_define.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game
namespace emberwick::live {
class S2C_ChangeHeroGroup;
class S2C_HeroBattle;
class S2C_HeroOpen;
}  // namespace emberwick::live

namespace emberwick::heroes {

class HeroManager;

void RegisterHeroPushHandlers(game::PushHandlers& handlers);

// The server pushes a change before it replies, so every reply finds the records up to date.
class HeroDispatcher : public Object {
 public:
  // Shows the tip of an equipment error, if it has one. True for any error.
  static bool Tips(int32_t errCode);

  explicit HeroDispatcher(HeroManager& manager) : m_manager(manager) {}

  GameTask<> SendUpgradeHeroLevel(int64_t heroId);
  GameTask<> SendUpgradeHeroStarLevel(int64_t heroId, int32_t fillCommonCount);
  // `noShow` runs when no unlock show follows: the server refused, the call failed, or the hero was shown before.
  GameTask<> SendHeroOpen(int32_t heroCfgId, Delegate<> noShow = {});
  GameTask<> SendGoBattle(int64_t heroId, int32_t groupIndex);
  GameTask<> ChangeGroupRequest(int32_t groupId);
  GameTask<> SendHeroEquipOn(int64_t heroId, int32_t partId, game::ItemUid itemId);
  GameTask<> SendHeroEquipOff(int64_t heroId, int32_t partId, game::ItemUid itemId);
  GameTask<> SendHeroOneKeyEquipOn(int64_t heroId);
  GameTask<> SendHeroOneKeyEquipOff(int64_t heroId);
  GameTask<> SendHeroEquipCompose(game::ItemUid baseItemUid, std::vector<game::ItemUid> materialIds, int64_t heroId);
  GameTask<> SendHeroEquipOneKeyCompose();

  // These replies may also come unasked.
  // Whether the unlock show was opened.
  bool OnS2C_HeroOpen(const live::S2C_HeroOpen& reply);
  void OnS2CHeroBattle(const live::S2C_HeroBattle& reply);
  void OnS2CChangeHeroGroup(const live::S2C_ChangeHeroGroup& reply);

 private:
  void OnWorn(int64_t heroId, std::string_view tipKey);

  HeroManager& m_manager;
};

}  // namespace emberwick::heroes
