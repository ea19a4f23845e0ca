// The slots in which picked-up buffs wait until the player uses them.
#pragma once

#include <vector>

#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::battle {

class UIBuffPackageItemView : public framework::UIViewBase {
 public:
  // A buff without a slot icon fills the slot, and shows nothing.
  void SetBuff(int32_t buffId);
  void ClearData();
  // The burst, which outlasts the buff's icon.
  void ReleaseSuccess();
  void SetSlotIndex(int32_t slotIndex) { m_slotIndex = slotIndex; }

  // With the slot's index and its buff, which is 0 when it is empty.
  Delegate<void(int32_t, int32_t)> ClickHandler;

 private:
  void OnInit() override;
  void Announce(const std::string& nameKey);

  Handle<engine::Node> m_icon;
  Handle<engine::Node> m_name;
  Handle<engine::Image> m_flash;
  Handle<engine::Image> m_sector;
  Color m_initFlashColor;
  Vec3 m_initSelectScale{1};
  int32_t m_buffId = 0;
  int32_t m_slotIndex = 0;
};

// Mirrors the team's package through its event, whether shown or not.
class UIBuffPackageView : public framework::UIPanelView {
 public:
  void ClearAll();

 private:
  void OnInit() override;
  void OnDispose() override;
  void OnAddBuffTToSlot(int32_t slot, int32_t buffId);
  void OnClickBuff(int32_t slotIndex, int32_t buffId);

  std::vector<Owned<UIBuffPackageItemView>> m_buffItemList;
};

}  // namespace emberwick::battle
