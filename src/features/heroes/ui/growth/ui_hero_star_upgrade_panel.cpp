/*
 * Plays the card that compares a hero's attributes and skills before and after a star upgrade.
 * DoAnimation takes the differences from the hero manager's property cache, fills the rows and
 * staggers their entrances, and ClearAnimation stops them. Rows and icons are the prefab's own
 * children, so their number is fixed and those without data are hidden.
 */
#include "features/heroes/ui/growth/ui_hero_star_upgrade_panel.h"

#include "engine/ui/ui_tweens.h"
#include "features/heroes/hero_manager.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::heroes {
namespace {

using engine::Graphic;

// The parts of the card come in one beat after another.
constexpr float kBeat = 0.1f;
constexpr float kRiseSeconds = 0.2f;

// Starts from fully transparent, which overwrites the graphic's colour; the caller must therefore
// pass the colour to end on.
void FadeIn(Graphic& graphic, Color color, float seconds, float delay) {
  graphic.SetColor({0, 0, 0, 0});
  TweenColor(graphic, color, seconds).SetDelay(delay);
}

void ShowSkill(UISkillItem& icon, const game::SkillInfoPtr& skill) {
  if (!skill) return icon.Hide();
  icon.Show();
  icon.SetData(*skill);
  icon.ShowSp(false);
}

}  // namespace

void UIHeroPropertyUpgradeItem::SetData(const HeroPropertyCacheData& entry) {
  SetText(GetObject("AttrName"), entry.GetPropertyName());
  SetText(GetObject("OldValue"), ShortNumber(entry.OldValue));
  SetText(GetObject("NewValue"), ShortNumber(entry.NewValue));
}

void UIHeroSkillUpgradeItem::OnInit() {
  m_oldSkillItem.Init(GetObject("OldSkillRoot"));
  m_newSkillItem.Init(GetObject("NewSkillRoot"));
}

void UIHeroSkillUpgradeItem::SetData(const HeroSkillCacheData& entry) {
  ShowSkill(m_oldSkillItem, entry.OldSkill);
  ShowSkill(m_newSkillItem, entry.NewSkill);
  // The arrow needs both sides: a skill with no earlier form shows its new icon alone.
  SetActive(GetObject("ArrowBg"), entry.OldSkill && entry.NewSkill);
}

// Two skills or more share one height, so a third does not make the card taller.
float UIHeroStarUpgradePanelView::GetContainerBgHigh(size_t skillCount) {
  if (skillCount > 1) return ContainerBgHave2SkillHigh;
  return skillCount == 1 ? ContainerBgHaveSkillHigh : ContainerBgNoSkillHigh;
}

void UIHeroStarUpgradePanelView::OnInit() {
  AddUIButtonOnClick(GetObject("TouchLayer"),
                     {this, [] { framework::UIMgr::Instance().HidePanel<UIHeroStarUpgradePanel>(); }});
  m_heroPropertyUpgradeItemList = CreateChildViews<UIHeroPropertyUpgradeItem>(GetObject("AttrRoot"));
  m_heroSkillUpgradeItemList = CreateChildViews<UIHeroSkillUpgradeItem>(GetObject("SkillEqualItemListRoot"));
  m_container = RisingWidget(GetObject("Container"));
  m_skillRoot = RisingWidget(GetObject("SkillRoot"));
  // Saved here because FadeIn wipes the colours later; reading them during an animation would give
  // a half-faded target.
  m_touchLayerInitColor = GetObject<Graphic>("TouchLayer")->GetColor();
  m_touchDesInitColor = GetObject<Graphic>("TouchDes")->GetColor();
}

void UIHeroStarUpgradePanelView::DoAnimation() {
  const HeroPropertyCache& cache = RoleHeroes().HeroPropertyCache();
  const std::vector<HeroPropertyCacheData> diff = cache.GetDiffAttrList();
  // Later parts wait for the attribute rows. With four gains the rows are given delays of 0.1 to
  // 0.4 seconds, the skills 0.5 and the closing text 0.6.
  const float afterRows = static_cast<float>(diff.size()) * kBeat;
  FadeIn(*GetObject<Graphic>("TouchLayer"), m_touchLayerInitColor, kBeat, 0);
  m_container.Play(50, kBeat, kBeat);
  ShowAttributes(diff);
  ShowSkills(cache.GetDiffSkillList());
  m_skillRoot.Play(50, kRiseSeconds, afterRows + kBeat);
  FadeIn(*GetObject<Graphic>("TouchDes"), m_touchDesInitColor, kRiseSeconds, afterRows + 2 * kBeat);
}

// Must cover whatever DoAnimation sets in motion: the rows through their Entry, the four other
// widgets by key.
void UIHeroStarUpgradePanelView::ClearAnimation() {
  for (const auto& row : m_heroPropertyUpgradeItemList) row->Entry.Stop();
  for (const char* key : {"TouchLayer", "Container", "SkillRoot", "TouchDes"}) engine::KillTweens(*GetObject(key));
}

void UIHeroStarUpgradePanelView::ShowAttributes(const std::vector<HeroPropertyCacheData>& diff) {
  for (size_t i = 0; i < m_heroPropertyUpgradeItemList.size(); ++i) {
    UIHeroPropertyUpgradeItem& row = *m_heroPropertyUpgradeItemList[i];
    SetActive(row.Root(), i < diff.size());
    // Gains beyond the last row are not drawn, though DoAnimation still counts them in its delays.
    if (i >= diff.size()) continue;
    row.SetData(diff[i]);
    row.Entry.Play(100, kRiseSeconds, static_cast<float>(i + 1) * kBeat);
  }
}

void UIHeroStarUpgradePanelView::ShowSkills(const std::vector<HeroSkillCacheData>& skills) {
  // With no skills the whole section disappears, and the card below shrinks to its height without
  // skills.
  SetActive(GetObject("SkillRoot"), !skills.empty());
  for (size_t i = 0; i < m_heroSkillUpgradeItemList.size(); ++i) {
    UIHeroSkillUpgradeItem& row = *m_heroSkillUpgradeItemList[i];
    SetActive(row.Root(), i < skills.size());
    if (i < skills.size()) row.SetData(skills[i]);
  }
  auto& card = *GetObject<engine::RectTransform>("ContainerBg");
  // Only the height changes; the width is passed back as it was.
  card.SetSize({card.Size().x, GetContainerBgHigh(skills.size())});
}

}  // namespace emberwick::heroes
