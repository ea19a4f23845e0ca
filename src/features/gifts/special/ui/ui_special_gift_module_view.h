// The strip of special-gift icons on the main screen, each with its countdown; a tap opens the gift's panel.
#pragma once

#include <vector>

#include "engine/base/task.h"
#include "framework/core/time/time_task.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::gifts {

class UISpecialGiftIconView : public framework::UIViewBase {
 public:
  int32_t GiftId = 0;
  Delegate<void(int32_t)> OnClickHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnPutBy() override;
  void OnLocalize() override;
  void UpdateTime();

  Handle<framework::TimeTask> m_task;
};

class UISpecialGiftModuleView : public framework::UIViewBase {
 public:
  // As tall as the main screen gives the strip, so that one icon shows whole and the rest scroll.
  static constexpr float kCellHeight = 168;

  // Fills the strip from the manager's gifts that have not lapsed, unless special gifts are still locked.
  void LoadData();
  // The gifts that it shows.
  const std::vector<int32_t>& Shown() const { return m_shown; }

 private:
  void OnInit() override;
  void OnShow() override { LoadData(); }
  void OnDispose() override;
  void OnClickGift(int32_t giftId);

  framework::GridList<UISpecialGiftIconView> m_list;
  std::vector<int32_t> m_shown;
};

// The strip on the main screen's "SpecialModule", made on the first call and reloaded on each; whether it shows.
bool RefreshSpecialGiftModule();
// The strip while it stands on the main screen, or null.
const UISpecialGiftModuleView* SpecialGiftModule();
// Drops the strip (logout, disposal).
void DropSpecialGiftModule();

}  // namespace emberwick::gifts
