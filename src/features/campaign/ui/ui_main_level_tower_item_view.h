// One level on the chapter's map.
#pragma once

#include "features/campaign/main_level_data.h"
#include "features/campaign/ui/level_model_stand.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::campaign {

class UIMainLevelTowerItemView : public framework::UIViewBase {
 public:
  // Moves to the level's place and shows its state.
  void SetData(const MainLevelData& level);
  void SetRedDot(bool isShow) { SetActive(GetObject("Reddot"), isShow); }

  int32_t LevelId = 0;
  Delegate<void(int32_t levelId)> OnClickHandler;

 private:
  void OnInit() override;
  void OnHide() override;
  void OnDispose() override { m_stand.Clear(); }

  LevelModelStand m_stand;
};

}  // namespace emberwick::campaign
