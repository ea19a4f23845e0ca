// The screens that a battle opens and closes, by name, and what it opens them with.
#pragma once

#include "engine/base/delegate.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/bag/prop_data.h"

namespace emberwick::battle {

namespace panel {
inline constexpr char kFightMain[] = "UIFightMainPanel";
inline constexpr char kFightTip[] = "UIFightTipPanel";
inline constexpr char kJoyStick[] = "UIJoyStickPanel";
inline constexpr char kHeroSelect[] = "UIHeroSelectPanel";
inline constexpr char kFightFinished[] = "UIFightFinishedPanel";
}  // namespace panel

enum class EHeroSelectType : int32_t { SelectHero = 1, SelectHeroTower, SelectBuff };

struct UIHeroSelectParams : framework::UIParams {
  EHeroSelectType HeroSelectType = EHeroSelectType::SelectHero;
  // The chest that opened the panel; 0 when none did.
  int64_t SenderID = 0;
  // Runs after the pick.
  Delegate<> OnSelectCardHandler;
};

struct UIParamsFinishedPanel : framework::UIParams {
  bool isSuccess = false;
  game::PropList PropDataList;
};

void ShowSelectPanel(EHeroSelectType type, int64_t senderId = 0, Delegate<> onSelectCard = {});

}  // namespace emberwick::battle
