// The list of activities: a greyed one is being made and tells so, an open one is entered after a confirmation.
#pragma once

#include <cstdint>
#include <vector>

#include "features/activities/activity_item_data.h"
#include "framework/presentation/ui/grid_list.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::activities {

// One activity's card.
class UIActivityItem : public framework::UIViewBase {
 public:
  // Null keeps what it showed.
  void SetData(const ActivityPtr& data);

  Delegate<void(int32_t viewIndex, int64_t activityId)> OnSelect;
  int32_t ViewIndex = 0;

 private:
  void OnInit() override;

  int64_t m_activityId = 0;
};

class UIActivityPanelView : public framework::UIPanelView {
 public:
  // Those of the list that are shown, in table order.
  const std::vector<ActivityPtr>& Shown() const { return m_shown; }
  void OnSelectActivity(int32_t viewIndex, int64_t activityId);

 private:
  void OnInit() override;
  void OnShow() override;
  void Refresh();

  std::vector<ActivityPtr> m_shown;
  framework::GridList<UIActivityItem> m_list;
};

// Opened by its name alone, from a go-to button; it takes no parameters.
class UIActivityPanel : public framework::UIPanelBase<UIActivityPanelView> {
 public:
  UIActivityPanel() : UIPanelBase("UIActivityPanel") {}
};

}  // namespace emberwick::activities
