// A skill's icon, on `skill_item`, and the card that tells what each of its levels does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/presentation/ui/ui_panel_view.h"
#include "game/role/hero_skills.h"

namespace emberwick::heroes {

// A skill without rows is logged, and leaves the icon as it is.
class UISkillItem : public framework::UIViewBase {
 public:
  // Grey while it is locked.
  void SetData(const game::SkillSlot& slot);
  void SetData(const game::SkillInfo& skill);
  // The id of a row of TbHeroSkill.
  void SetData(int32_t cfgId);
  void ShowSp(bool isShow) { SetActive(GetObject("Sp"), isShow); }
  void PlayAnimation(float delay);

  // Only an icon that shows a slot reports its taps.
  Delegate<void(const game::SkillSlot&)> OnClick;

 private:
  void OnInit() override;
  void Draw(const std::string& icon, int32_t level, bool isGrey);

  std::optional<game::SkillSlot> m_info;
};

class HeroSkillInfoPanelView : public framework::UIPanelView {
 public:
  // Of the paragraph on `level`.
  static std::string_view GetColor(int32_t level, int32_t curLevel, bool isUnlock);
  // One paragraph for each level; that of the next also says how it is reached.
  static std::string Describe(const game::SkillSlot& slot);

  // Before each showing.
  void SetData(const game::SkillSlot& slot) { m_info = slot; }

  Delegate<> TouchLayerHandler;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { m_info.reset(); }

  std::optional<game::SkillSlot> m_info;
};

}  // namespace emberwick::heroes
