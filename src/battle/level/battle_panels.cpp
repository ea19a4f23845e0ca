/*
 * Packs a card choice into parameters and opens the selection panel by name, passing a pointer to
 * a local object.
 */
#include "battle/level/battle_panels.h"

#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::battle {

void ShowSelectPanel(EHeroSelectType type, int64_t senderId, Delegate<> onSelectCard) {
  UIHeroSelectParams params;
  params.HeroSelectType = type;
  params.SenderID = senderId;
  params.OnSelectCardHandler = std::move(onSelectCard);
  framework::UIMgr::Instance().ShowPanel(panel::kHeroSelect, &params);
}

}  // namespace emberwick::battle
