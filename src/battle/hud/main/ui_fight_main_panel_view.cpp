/*
 * Builds the main screen's sub-views and decides which of them a battle needs. OnInit creates them
 * all once; each OnShow then asks SceneFightManager which strips apply and hides the rest. Hiding
 * and disposing go through SubViews, which yields nothing before loading. Leaving by the exit
 * button passes through a confirming hint.
 */
#include "battle/hud/battle_host.h"
#include "battle/hud/buffs/ui_fight_buff_panel.h"
#include "battle/hud/main/ui_fight_main_panel.h"
#include "battle/level/scene_fight_manager.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"

namespace emberwick::battle {

using framework::Localize;
using framework::UIMgr;
using framework::UIViewBase;
using game::HintType;
using game::UICommonHint;

void UIFightMainPanelView::OnInit() {
  Resources.Init(*this);
  FinalStretch.Init(GetObject<engine::Text>("FinalStretch"));
  // The callback lets the banner take the wave effect down with it, so OnComingWave needs no timer
  // for the effect.
  WaveTip.Init(GetObject<engine::Text>("WaveTip"), {this, [this] { WaveComingEffect.Remove(); }});
  m_buffPackageView = CreateView<UIBuffPackageView>(GetObject("BuffPackageRoot"));
  m_levelSectionView = CreateView<UILevelSectionView>(GetObject("LevelSectionRoot"));
  m_buffStatusView = CreateView<UIBuffStatusView>(GetObject("BuffStatusRoot"));
  m_buffStatusView->OnSelectBuffHandler = {this, [] { UIMgr::Instance().ShowPanel<UIFightBuffPanel>(); }};
  m_copyMapBossView = CreateView<UIFightCopyMapBossView>(GetObject("CopyMapBossRoot"));
  m_waveTipsView = CreateView<UIFightWaveTipsView>(GetObject("WaveTipsRoot"));
  SkillCastHintView = CreateView<UIFightSkillCastHintView>(GetObject("SkillCastHintRoot"));
  // StartSkillCastHint reads this marker's position, so it has to be set before the first cast.
  SkillCastHintView->SetStopPos(GetObject("SkillCastHintStartPos"));
  // Hidden here and not touched by OnShow: only a skill cast brings it up.
  SkillCastHintView->Hide();
  AddUIButtonOnClick(GetObject("ExitBtn"), {this, &UIFightMainPanelView::OnExit});
}

void UIFightMainPanelView::OnShow() {
  SceneFightManager& battle = SceneFightManager::Instance();
  // Hides explicitly as well as shows, since the same view serves battle after battle and a strip
  // may be left from one that had it.
  const auto showIf = [](UIViewBase& view, bool isShow) { isShow ? view.Show() : view.Hide(); };
  Resources.Show();
  m_buffStatusView->Show();
  showIf(*m_levelSectionView, battle.LevelSectionMgr().HasSection());
  showIf(*m_waveTipsView, battle.WaveManager().HasWave());
  showIf(*m_copyMapBossView, RunningBossCopy().has_value());
  SetActive(GetObject("ExitBtn"), battle.IsCanInitiativeExit());
  SetActive(GetObject("BattleTime"), battle.IsShowTime());
  m_buffPackageView->Show();
  // Starts the battle with no announcements left over from an earlier one.
  m_buffPackageView->ClearAll();
}

void UIFightMainPanelView::OnHide() {
  // Does nothing before loading, when the sub-views do not exist yet; the line after it checks
  // IsLoaded for the same reason.
  for (UIViewBase* view : SubViews()) view->Hide();
  // A buff just announced would go on announcing itself beneath the city.
  if (IsLoaded()) m_buffPackageView->ClearAll();
  Resources.Hide();
  FinalStretch.Hide();
  WaveTip.Hide();
  WaveComingEffect.Remove();
  // Or it would stay over the result, listing the buffs of a battle that is over.
  UIMgr::Instance().HidePanel<UIFightBuffPanel>();
}

// Hides first, so that effects, banners and the buff panel are gone before the sub-views they
// belong with are disposed of.
void UIFightMainPanelView::OnDispose() {
  OnHide();
  for (UIViewBase* view : SubViews()) view->Dispose();
  Resources.Dispose();
}

// Lends raw pointers; the Owned members keep the views. A new sub-view must be added here as well,
// or OnHide and OnDispose will pass it by.
std::vector<UIViewBase*> UIFightMainPanelView::SubViews() const {
  if (!IsLoaded()) return {};
  return {m_copyMapBossView.get(), m_buffStatusView.get(),  m_levelSectionView.get(),
          m_waveTipsView.get(),    SkillCastHintView.get(), m_buffPackageView.get()};
}

void UIFightMainPanelView::OnExit() {
  // Asks again whether leaving is allowed, because the battle may have moved on while the question
  // was open. The hint closes either way.
  const auto leave = [] {
    if (SceneFightManager::Instance().IsCanInitiativeExit()) LeaveBattle();
    UICommonHint::CloseAction()();
  };
  UIMgr::Instance().ShowPanel<UICommonHint>()->SetHint(
      HintType::TouchExit | HintType::Both, Localize("ui_fight_exit_question"), Localize("common_confirm"),
      {this, leave}, Localize("common_cancel"), UICommonHint::CloseAction(), Localize("common_exit"));
}

}  // namespace emberwick::battle
