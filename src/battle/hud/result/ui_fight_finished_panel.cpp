/*
 * Presents a battle's outcome as a timed series of pop-ins and leads out of the battle. SetParams
 * stores the result in the view, and OnShow reads it to choose between victory and defeat, so the
 * data must be there first. The ways back to town all end in ExitBattle, which does nothing until
 * m_isCanTouch is set by the last line of OnShow.
 */
#include "battle/hud/result/ui_fight_finished_panel.h"

#include "battle/hud/battle_host.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_motion.h"
#include "game/kit/main_screen_params.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::battle {

using engine::Node;
using framework::PopIn;

void UIFightFinishedPanel::SetParams(const framework::UIParams* params) {
  // Null or another kind of parameters fails the cast, and the view keeps the result it had.
  if (const auto* result = dynamic_cast<const UIParamsFinishedPanel*>(params)) {
    View().SetData(result->isSuccess, result->PropDataList);
  }
}

void UIFightFinishedPanelView::SetData(bool isSuccess, game::PropList propDatas) {
  m_isSuccess = isSuccess;
  m_propDatas = std::move(propDatas);
  framework::KLog::Debug("FightFinishedPanel SetData PropDataCount:{0} isSuccess:{1}", m_propDatas.size(),
                         isSuccess ? "True" : "False");
}

void UIFightFinishedPanelView::OnInit() {
  for (Node* suggestion : GetObject("UpgradeAbilityRoot")->Children()) {
    AddUIButtonOnClick(suggestion->FindByName("AbilityFunction"), {this, &UIFightFinishedPanelView::OnSuggestion});
  }
  AddUIButtonOnClick(GetObject("AgainBattle"), {this, [] { FightAgain(); }});
  AddUIButtonOnClick(GetObject("Exit_Btn"), {this, &UIFightFinishedPanelView::ExitBattle});
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, &UIFightFinishedPanelView::ExitBattle});
  m_propViews = CreateChildViews<game::PropView>(GetObject("RewardRoot"));
}

void UIFightFinishedPanelView::OnShow() {
  m_isCanTouch = false;
  SetActive(GetObject("SuccessRoot"), m_isSuccess);
  SetActive(GetObject("RewardContent"), m_isSuccess && !m_propDatas.empty());
  SetActive(GetObject("FailRoot"), !m_isSuccess);
  // Another try is offered only after a defeat, and only if the battle allows one.
  const bool canFightAgain = !m_isSuccess && CanFightAgain();
  SetActive(GetObject("AgainBattle"), canFightAgain);
  // Alone, the way back to town is the screen's one main action.
  SetSprite(GetObject("Exit_Btn"), "kit", canFightAgain ? "button_secondary" : "button_primary");
  m_isSuccess ? ShowVictory() : ShowDefeat();
  PopIn(GetObject("Exit_Btn"), 0.3f, 2.2f);
  // Delay plus duration: the touch tip is complete, and ExitBattle opens, 2.7 seconds after
  // showing.
  PopIn(GetObject("TouchTips"), 0.3f, 2.4f).OnComplete({this, [this] { m_isCanTouch = true; }});
}

void UIFightFinishedPanelView::ShowVictory() {
  PopIn(GetObject("SuccessRoot"), 0.3f);
  // Each star starts 0.3 seconds after the one before: the first at 0.2, then 0.5, then 0.8.
  for (Node* star : GetObject("Star_Root")->Children()) PopIn(star, 0.3f, 0.2f + 0.3f * star->SiblingIndex());
  PopIn(GetObject("RewardContent"), 0.5f, 1);
  for (size_t i = 0; i < m_propViews.size(); ++i) {
    game::PropView& slot = *m_propViews[i];
    // The slots are fixed and the rewards are not: spare slots and empty entries are hidden, and
    // rewards beyond the last slot are not shown.
    if (i >= m_propDatas.size() || !m_propDatas[i].IsHasData()) {
      slot.Hide();
      continue;
    }
    slot.SetData(m_propDatas[i]);
    slot.Show();
    // The first slot waits one second, as RewardContent does, then each follows 0.3 later. The
    // delay goes by index, so a hidden slot leaves a pause.
    slot.PlayScale(0, 1, 0.3f, 1 + 0.3f * i, engine::Ease::OutBack);
  }
}

void UIFightFinishedPanelView::ShowDefeat() {
  PopIn(GetObject("FailRoot"), 0.3f);
  Node* suggestions = GetObject("UpgradeAbilityRoot");
  PopIn(suggestions, 0.3f, 0.3f);
  for (Node* suggestion : suggestions->Children()) {
    // Inactive suggestions are skipped but still count in the sibling index: if the second is off,
    // the first and third start at 0 and 1.0 seconds.
    if (!suggestion->IsActiveSelf()) continue;
    // The suggestion itself is given as the callback's owner, since the punch concerns that node
    // alone.
    PopIn(suggestion, 0.25f, 0.5f * suggestion->SiblingIndex()).OnComplete({suggestion, [suggestion] {
                                                                              framework::Punch(suggestion);
                                                                            }});
  }
  PopIn(GetObject("AgainBattle"), 0.3f, 2);
}

void UIFightFinishedPanelView::OnSuggestion() {
  // Back in the city, the heroes' page shows how to grow stronger.
  game::TipsSystemManager::Instance().AddOpenPage(game::kMenuHeroes);
  // Goes through the same check as the other exits rather than calling LeaveBattle itself.
  ExitBattle();
}

void UIFightFinishedPanelView::ExitBattle() {
  if (!m_isCanTouch) return;
  framework::UIMgr::Instance().HidePanel<UIFightFinishedPanel>();
  LeaveBattle();
}

}  // namespace emberwick::battle
