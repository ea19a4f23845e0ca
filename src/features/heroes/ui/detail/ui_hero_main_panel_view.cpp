/*
 * Draws one hero's screen and carries out what the player does there. SetData and SetEntry store
 * the hero and the way in; OnShow then starts listening to hero events, binds the red dots and
 * picks a tab. Tab changes go through SelectSubPanel, which arranges the skill icons or equipment
 * slots around the tab before TabHost brings up the sub-panel through ShowSubPanel. Most methods
 * read m_heroData without a check, so they need a hero to have been set. Hiding and disposing both
 * end in ReleaseHero, while the loads that finish late test for the missing hero themselves.
 */
#include "config/configure_manager.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "features/heroes/ui/detail/ui_hero_main_panel.h"
#include "features/heroes/ui/growth/ui_hero_show_property_panel.h"
#include "features/heroes/ui/list/ui_hero_group_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/kit/main_screen_params.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {
namespace {

constexpr char kGuideModule[] = "UIHeroMainPanelView";

using framework::EGameEventEnum;
using framework::Localize;
using framework::UIMgr;
using game::UISpriteAtlas;

constexpr char kHeroList[] = "UIHeroListPanel";
// One more tab than there are sub-panels may be selected, and shows nothing.
constexpr int32_t kLastTab = 3;

// Gives null for an id without a row, which both callers test for.
const config::CfgHeroAbilityIdentify* BadgeRow(int32_t id) {
  return config::ConfigureManager::CfgTable().TbHeroAbilityIdentify().GetOrDefault(id);
}

}  // namespace

void UIHeroMainPanelView::OnInit() {
  AddUIButtonOnClick(GetObject("PreBtn"), {this, [this] { SwitchHero(-1); }});
  AddUIButtonOnClick(GetObject("NextBtn"), {this, [this] { SwitchHero(1); }});
  AddUIButtonOnClick(GetObject("GoBattleBtn"), {this, &UIHeroMainPanelView::OnGoBattle});
  AddUIButtonOnClick(GetObject("Exit_Btn"), {this, &UIHeroMainPanelView::OnExit});

  m_stage.Init(GetObject("Stage"));
  m_abilityInfoView.Init(GetObject("AbilityInfoContainter"));
  m_abilityInfoView.Hide();
  // Five badges are cloned, though UpdateAbilityIcon has ids for three; it hides the others.
  for (int32_t i = 0; i < INIT_ABILITY_ICON_COUNT; ++i) {
    m_abilityIconViews.push_back(CreateView<AbilityIconView>(GetObject("Tab")->Clone(GetObject("HeroTabPos"))));
  }
  m_heroEquipSlotView.Init(GetObject("EquipMentRoot"));
  m_skillItemList = CreateChildViews<UISkillItem>(GetObject("SkillRoot"));
  for (const auto& item : m_skillItemList) item->OnClick = {this, &UIHeroMainPanelView::OnClickSkill};
  m_skillInfoPanelView.TouchLayerHandler = {this, [this] { m_skillInfoPanelView.Hide(); }};
  m_tabs.Init(GetObject("TabMenuRoot"), GetObject("TabPanelContainter"),
              {{&m_heroBaseInfoView, "HeroBaseInfoPanel"},
               {&m_heroStartInfoView, "HeroStartInfoPanel"},
               {&m_heroEquipPanelView, "HeroEquipPanel"}},
              game::TabHost::LoaderOf(*this), {this, &UIHeroMainPanelView::ShowSubPanel});
  m_tabs.OnTab({this, [this](int32_t index) {
                  m_tabs.Tabs().Select(-1);
                  SelectSubPanel(index);
                }});
  m_heroStartInfoView.PanelAnimationEndCallBack = {this, [this] { m_isAnimation = true; }};
  game::GuideManager::Instance().RegisterUIWidget(kGuideModule, {this, &UIHeroMainPanelView::OnGuideGetWidget});
}

void UIHeroMainPanelView::OnShow() {
  m_life.Listen(EGameEventEnum::HeroLevelUpdate, {this, &UIHeroMainPanelView::OnHeroLevelUpdate});
  m_life.Listen(EGameEventEnum::HeroStarUpdate, {this, &UIHeroMainPanelView::OnHeroStarUpdate});
  m_life.Listen(EGameEventEnum::HeroUpdate, {this, &UIHeroMainPanelView::LevelUpUpdate});
  m_life.Listen(EGameEventEnum::HeroOpen, {this, &UIHeroMainPanelView::OnHeroOpen});
  UpdateHeroData();
  // A locked hero lands on the stars whatever tab was asked for. For an owned hero 1 opens the
  // stars, and 0 or a negative type opens the level tab.
  if (!m_heroData->IsGetActive() || m_panelType == kStarTab) {
    SelectSubPanel(kStarTab);
  } else if (m_panelType <= kLevelTab) {
    SelectSubPanel(kLevelTab);
  }
  UIMgr::Instance().ShowPanel<UIHeroShowPropertyPanel>();
}

void UIHeroMainPanelView::OnHide() {
  // Forgets the tab and the way back, so that they do not carry over into the next showing.
  SetEntry(-1, "");
  m_isAnimation = false;
  m_skillInfoPanelView.Hide();
  m_heroEquipPanelView.Hide();
  m_heroEquipSlotView.Hide();
  ReleaseHero();
}

game::GuideAnswer UIHeroMainPanelView::OnGuideGetWidget(const std::string& uiName, const std::string&) {
  // A hidden screen gives no answer at all, whereas a shown one whose tab is not ready yet answers
  // with a null node.
  if (!IsShow()) return std::nullopt;
  if (uiName == "StarLevelUp") {
    // The upgrade button is withheld until the star tab's end-of-animation callback has set
    // m_isAnimation, so the guide does not point at a widget that is still moving.
    return game::AnswerWith(m_isAnimation ? m_heroStartInfoView.GetObject("Upgrade") : nullptr);
  }
  if (uiName == "Exit_Btn") return game::GuideHandlerInfo{GetObject(uiName)};
  // "Tab1" is the star tab, index 1, yet it is offered only once the level sub-panel has been
  // loaded.
  const bool offersTab = uiName == "Tab1" && m_heroBaseInfoView.IsLoaded();
  return game::GuideHandlerInfo{offersTab ? m_tabs.Tabs().TabNode(kStarTab) : nullptr};
}

void UIHeroMainPanelView::OnDispose() {
  game::GuideManager::Instance().UnRegisterUIWidget(kGuideModule);
  ReleaseHero();
  m_heroEquipSlotView.Dispose();
  m_tabs.Dispose();
}

// Runs on hiding and again on disposal, so each step must bear being repeated. The event handlers
// are dropped before the hero, because LevelUpUpdate and UpdateSkillInfo would otherwise read a
// null m_heroData.
void UIHeroMainPanelView::ReleaseHero() {
  m_life.Drop();
  m_redDots.Clear();
  m_heroData = nullptr;
  m_stage.Clear();
  m_levelUpEffect.Remove();
  m_starLevelUpEffect.Remove();
  UIMgr::Instance().HidePanel<UIHeroShowPropertyPanel>();
}

void UIHeroMainPanelView::SetEntry(int32_t panelType, std::string entryPanel) {
  m_panelType = panelType;
  m_entryPanel = std::move(entryPanel);
}

// Redraws what belongs to the hero himself: name, quality, background, level and stage. The red
// dots and the chosen tab are left alone, so a caller that changes hero on an open screen must
// follow with UpdateHeroData and SelectSubPanel, as SwitchHero does.
void UIHeroMainPanelView::SetData(const game::HeroPtr& hero) {
  if (!hero) return framework::KLog::Error("SetData data is null");
  m_heroData = hero;
  RoleHeroes().RemoveNewFlag(hero->CfgId);
  SetText(GetObject("HeroName"), Localize(hero->Name));
  game::ShowQualityName(GetObject("QualityNameSpr"), UISpriteAtlas::GetHeroQualityNameBig(hero->QualityType()));
  SetSprite(GetObject("Hero_Bg"), UISpriteAtlas::UIHeroMainAtlas,
            UISpriteAtlas::GetHeroMainBgSprite(hero->QualityType()));
  LevelUpUpdate();
  m_stage.ShowHero(*hero->CfgHeroBase);
}

// Also handles HeroUpdate and HeroOpen, so that a hero unlocked while the screen is open gains his
// level, equipment tab and battle button without being set again.
void UIHeroMainPanelView::LevelUpUpdate() {
  const bool isOwned = m_heroData->IsGetActive();
  SetActive(m_tabs.Tabs().TabNode(kEquipTab), isOwned);
  SetActive(GetObject("GoBattleBtn"), isOwned && !m_heroData->IsBattle);
  SetActive(GetObject("HeroLevel"), isOwned);
  SetText(GetObject("HeroLevel"), Localize("ui_hero_m_lv_des", m_heroData->Level));
}

void UIHeroMainPanelView::UpdateHeroData() {
  // The keys contain the hero's CfgId, so the bindings of the previous hero must go before the new
  // ones are made.
  m_redDots.Clear();
  m_redDots.Bind(red_dot::StarTab(m_heroData->CfgId), m_tabs.Tabs().RedDot(kStarTab));
  m_redDots.Bind(red_dot::LevelTab(m_heroData->CfgId), m_tabs.Tabs().RedDot(kLevelTab));
  m_redDots.Bind(red_dot::EquipTab(m_heroData->CfgId), m_tabs.Tabs().RedDot(kEquipTab));
}

// Matches icons to slots by index. An empty slot hides its icon but keeps its place, so with slots
// 0 and 2 filled the icons start at 0 and 0.2 seconds, with a gap between them.
void UIHeroMainPanelView::UpdateSkillInfo(bool animate) {
  constexpr float kPopInStagger = 0.1f;
  const std::vector<game::SkillSlot>& slots = m_heroData->SkillSlots;
  for (size_t i = 0; i < m_skillItemList.size(); ++i) {
    UISkillItem& item = *m_skillItemList[i];
    if (i >= slots.size() || slots[i].SkillTypeId() <= 0) {
      item.Hide();
      continue;
    }
    item.Show();
    item.SetData(slots[i]);
    // This depends on the hero and not on the slot, so all his visible icons get the same value.
    item.ShowSp(m_heroData->CfgHeroBase->SpecialSkill > 0);
    if (animate) item.PlayAnimation(static_cast<float>(i) * kPopInStagger);
  }
}

void UIHeroMainPanelView::UpdateAbilityIcon() {
  const config::CfgHeroBase& hero = *m_heroData->CfgHeroBase;
  // The hundreds keep the three kinds of id apart in one table: category 2, career 3 and position
  // 1 look up rows 102, 203 and 301.
  const std::array<int32_t, 3> abilityIds{100 + hero.Category, 200 + hero.Career, 300 + hero.Position};
  for (size_t i = 0; i < m_abilityIconViews.size(); ++i) {
    AbilityIconView& badge = *m_abilityIconViews[i];
    const auto* row = i < abilityIds.size() ? BadgeRow(abilityIds[i]) : nullptr;
    if (row) badge.SetData(*row, {this, &UIHeroMainPanelView::OnSelectAbilityDes});
    row ? badge.Show() : badge.Hide();
  }
}

// Indexes below 0 or above 3 only show a tip. Index 3 leaves the skill icons and equipment slots
// as they are and goes straight to the TabHost.
void UIHeroMainPanelView::SelectSubPanel(int32_t index) {
  if (index < 0 || index > kLastTab) return game::ShowTip("tips_dev_progress");
  if (index < kTabCount) {
    const bool showsEquipment = index == kEquipTab;
    SetActive(GetObject("SkillRoot"), !showsEquipment);
    SetActive(GetObject("HeroTabPos"), !showsEquipment);
    // Hidden even when the equipment tab is chosen again, as after SwitchHero; the slots then take
    // the new hero before they are shown.
    m_heroEquipSlotView.Hide();
    if (showsEquipment) {
      m_heroEquipSlotView.SetHeroInfo(m_heroData);
      m_heroEquipSlotView.Show();
    } else {
      UpdateSkillInfo(true);
      UpdateAbilityIcon();
    }
  }
  m_tabs.Select(index);
}

void UIHeroMainPanelView::ShowSubPanel(int32_t index) {
  HeroTabPanelView& panel = *m_subPanels[static_cast<size_t>(index)];
  // A sub-panel may finish loading after the screen was hidden and the hero released, and must
  // then stay out of sight.
  if (!m_heroData) return panel.Hide();
  panel.SetData(m_heroData);
  panel.Show();
}

// The data is set before the panel is loaded, so if several skills are clicked during the load,
// the last one counts. The exchange returns the old flag, which lets the first click alone start a
// load.
void UIHeroMainPanelView::OnClickSkill(const game::SkillSlot& slot) {
  m_skillInfoPanelView.SetData(slot);
  if (m_skillInfoPanelView.IsLoaded()) {
    m_skillInfoPanelView.Show();
  } else if (!std::exchange(m_isSkillPanelRequested, true)) {
    LoadSubPanelASync("HeroSkillInfoPanel", {this, &UIHeroMainPanelView::OnSkillPanelLoaded});
  }
}

void UIHeroMainPanelView::OnSkillPanelLoaded(engine::Node* root) {
  // Cleared before the null check, so that after a failed load the next click tries again.
  m_isSkillPanelRequested = false;
  if (!root) return;
  SetParent(root, Root());
  root->GetOrAddComponent<engine::RectTransform>()->Stretch();
  m_skillInfoPanelView.Init(root);
  // The screen may have been hidden during the load, in which case the hero is gone and the panel
  // is set up but not shown.
  m_heroData ? m_skillInfoPanelView.Show() : m_skillInfoPanelView.Hide();
}

void UIHeroMainPanelView::OnSelectAbilityDes(int32_t id) {
  const auto* row = BadgeRow(id);
  if (!row) return;
  m_abilityInfoView.SetData(Localize(row->AbilityDes));
  m_abilityInfoView.Show();
}

void UIHeroMainPanelView::OnGoBattle() {
  // Hiding forgets the hero.
  const game::HeroPtr hero = m_heroData;
  // LevelUpUpdate hides the button for a hero in battle, but only when it runs, so the flag is
  // read again at the click.
  if (hero->IsBattle) return;
  UIMgr& panels = UIMgr::Instance();
  panels.HidePanel<UIHeroMainPanel>();
  panels.GetPanel<UIHeroGroupPanel>()->SetHeroId(hero->Id, hero->Category());
  panels.ShowPanel<UIHeroGroupPanel>();
}

// With no entry and a negative type the hero list opens as a panel of its own. Otherwise the
// target, be it the list or the named entry, opens as a page of the main screen if it has a page
// index there, and as a panel if not.
void UIHeroMainPanelView::OnExit() {
  // Hiding forgets both.
  const bool isBareList = m_entryPanel.empty() && m_panelType < 0;
  const std::string next = m_entryPanel.empty() ? kHeroList : m_entryPanel;
  UIMgr& panels = UIMgr::Instance();
  panels.HidePanel<UIHeroMainPanel>();
  if (const auto page = game::TipsSystemManager::GetMainPanelSubIndex(next); page && !isBareList) {
    game::ShowMainScreenAt(*page);
  } else {
    panels.ShowPanel(next);
  }
}

// A hero in battle steps among the battle heroes, found by Id; any other steps through the whole
// list, found by CfgId. If the step yields null, SetData keeps the present hero and the lines
// after it simply redraw him.
void UIHeroMainPanelView::SwitchHero(int32_t step) {
  const HeroManager& heroes = RoleHeroes();
  SetData(m_heroData->IsBattle ? heroes.GetBattleHeroByIndex(heroes.GetBattleHeroIndexById(m_heroData->Id) + step)
                               : heroes.GetHeroByIndex(heroes.GetHeroIndexById(m_heroData->CfgId) + step));
  UpdateHeroData();
  // Keeps the current tab for the new hero; a negative selection becomes the level tab.
  SelectSubPanel(std::max(m_tabs.Selected(), int32_t{kLevelTab}));
}

void UIHeroMainPanelView::OnHeroLevelUpdate() {
  LevelUpUpdate();
  Celebrate(m_levelUpEffect, "hero_level_up");
}

// By now an unlocked hero has also been given a free place in the group, if there was one.
void UIHeroMainPanelView::OnHeroOpen(int64_t, int32_t) { LevelUpUpdate(); }

// Shared by level and star gains. The skill icons are refreshed without their pop-in, and each
// kind of gain passes its own effect slot, both of which ReleaseHero empties.
void UIHeroMainPanelView::Celebrate(framework::UIEffectSlot& effect, const std::string& sound) {
  if (!IsShow()) return;
  UpdateSkillInfo(false);
  effect.Play("Effect_UI_LevelUp", Root(), {.scale = 300, .order = 50});
  framework::AudioManager::Instance().PlaySFX(sound);
}

}  // namespace emberwick::heroes
