// The badges of a hero's category, career and position, and the bubble that explains one.
#pragma once

#include "config/generated/heroes.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::heroes {

class AbilityIconView : public framework::UIViewBase {
 public:
  // A tap reports the row's id.
  void SetData(const config::CfgHeroAbilityIdentify& row, Delegate<void(int32_t)> onSelect);

 private:
  void OnInit() override;

  int32_t m_id = 0;
  Delegate<void(int32_t)> m_selectHandle;
};

// A tap anywhere hides it.
class AbilityInfoView : public framework::UIViewBase {
 public:
  void SetData(const std::string& text) { SetText(GetObject("Text"), text); }

 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace emberwick::heroes
