/*
 * Draws skill icons, and the card that explains a skill level by level. The three SetData
 * overloads of the icon find their config row in different ways and meet in Draw. The card is
 * given a slot before it is shown, builds one coloured paragraph per level from it and then sizes
 * itself to the text; hiding the card drops the slot.
 */
#include "features/heroes/ui/detail/skill_views.h"

#include "config/configure_manager.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_motion.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::heroes {
namespace {

using framework::KLog;
using framework::Localize;

constexpr float kPopInSeconds = 0.2f;

const config::CfgHeroSkillBase* SkillRow(int32_t id) {
  return config::ConfigureManager::CfgTable().TbHeroSkill().GetOrDefault(id);
}

}  // namespace

void UISkillItem::OnInit() {
  const auto report = [this] {
    // Only the slot overload of SetData fills m_info; until it has run, a tap does nothing.
    if (m_info) OnClick(*m_info);
  };
  AddUIButtonOnClick(GetObject("Icon"), {this, report});
}

void UISkillItem::SetData(const game::SkillSlot& slot) {
  m_info = slot;
  // The icon is that of the first row, whatever level the skill has.
  const game::SkillRows& rows = slot.SkillLevelConfigList();
  if (rows.empty()) return KLog::Error("英雄技能配置存在错误，数量 为空或为0，需要去HeroSkill表中配置");
  Draw(rows.front()->Icon, slot.SkillLevel(), !slot.IsUnlock());
}

void UISkillItem::SetData(const game::SkillInfo& skill) {
  const auto* row = skill.SkillCfg();
  if (!row) {
    return KLog::Error("英雄技能配置存在错误，数量 为空或为0，需要去HeroSkill表中配置 索引Id:{0}", skill.SkillId);
  }
  Draw(row->Icon, skill.Level, false);
}

void UISkillItem::SetData(int32_t cfgId) {
  const auto* row = SkillRow(cfgId);
  if (!row) return KLog::Error("英雄技能配置存在错误,使用的索引Id:{0}", cfgId);
  Draw(row->Icon, row->Level, false);
}

void UISkillItem::PlayAnimation(float delay) { framework::PopIn(Root(), kPopInSeconds, delay); }

void UISkillItem::Draw(const std::string& icon, int32_t level, bool isGrey) {
  // An empty icon name keeps the sprite and its grey state, while the level text below is still
  // updated.
  if (auto* image = GetObject<engine::Image>("Icon"); image && !icon.empty()) {
    SetSprite(image, game::UISpriteAtlas::SkillAtlas, icon);
    image->SetGrey(isGrey);
  }
  SetText(GetObject("Level"), level > 0 ? Format("Lv.{0}", level) : "");
}

// The lock is tested first, so a locked skill has each paragraph in the colour for levels ahead.
// Otherwise, with curLevel 3, levels 1 and 2 are passed, 3 is current and 4 is ahead.
std::string_view HeroSkillInfoPanelView::GetColor(int32_t level, int32_t curLevel, bool isUnlock) {
  constexpr std::string_view kPassed = "#3d3d3d", kCurrent = "#1CD2FF", kAhead = "#818c8e";
  if (!isUnlock) return kAhead;
  if (level == 1 || level < curLevel) return kPassed;
  return level == curLevel ? kCurrent : kAhead;
}

std::string HeroSkillInfoPanelView::Describe(const game::SkillSlot& slot) {
  const game::SkillRows& rows = slot.SkillLevelConfigList();
  // Row 0 gets no paragraph: four rows give levels 1 to 3. An empty list gives -1, and the loop
  // does not run.
  const auto lastLevel = static_cast<int32_t>(rows.size()) - 1;
  std::string text;
  for (int32_t level = 1; level <= lastLevel; ++level) {
    const config::CfgHeroSkillBase& row = *rows[static_cast<size_t>(level)];
    if (level > 1) text += "\n\n";
    text +=
        Format("<color={0}>{1}</color>", GetColor(level, slot.SkillLevel(), slot.IsUnlock()), Localize(row.Describe));
    if (level == slot.SkillLevel() + 1 && level < lastLevel) text += " <color=#e22828>" + Localize(row.Unlock);
  }
  return text;
}

void HeroSkillInfoPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [this] { TouchLayerHandler(); }});
}

void HeroSkillInfoPanelView::OnShow() {
  constexpr float kCardMargins = 200;
  auto& background = *GetObject<engine::Image>("TouchLayer");
  auto& card = *GetObject<engine::RectTransform>("Container");
  auto& description = *GetObject<engine::Text>("SkillInfo");
  // Starts transparent, so that the fade has somewhere to come from.
  background.SetColor({1, 1, 1, 0});
  TweenAlpha(background, 1, kPopInSeconds);
  framework::PopIn(&card, kPopInSeconds);

  // The text must be in place before PreferredHeight is read below, or the card would be sized for
  // the previous skill.
  description.SetText(m_info ? Describe(*m_info) : "");
  if (!m_info) return SetText(GetObject("SkillName"), "");
  const std::string level =
      m_info->IsUnlock() ? Localize("ui_hero_m_lv_des", m_info->SkillLevel()) : Localize("hero_skill_unlock");
  SetText(GetObject("SkillName"), Localize(m_info->Name()) + "(" + level + ")");
  // Only the height follows the text: a preferred height of 340 makes a card of 540.
  card.SetSize({card.Size().x, description.PreferredHeight() + kCardMargins});
}

}  // namespace emberwick::heroes
