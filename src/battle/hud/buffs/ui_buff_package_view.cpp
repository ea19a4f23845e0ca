/*
 * Keeps a row of buff slots in step with the team's package. An event names a slot and a buff, and
 * the slot stores the id and plays its entrance. A click hands the slot's index and id back to the
 * package view, which asks the team to use the buff. Only if the team accepts does the slot burst
 * and empty itself.
 */
#include "battle/hud/buffs/ui_buff_package_view.h"

#include "battle/units/team/team_unit_manager.h"
#include "config/configure_manager.h"
#include "config/generated/scenes.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_motion.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::battle {
namespace {

using framework::GameEventController;

constexpr Color kGlare{1, 1, 1, 1};

}  // namespace

void UIBuffPackageItemView::OnInit() {
  m_icon = GetObject("Icon");
  m_name = GetObject("Name");
  m_flash = GetObject<engine::Image>("Flash");
  m_sector = GetObject<engine::Image>("Sector");
  // Read once, before any tween has touched them: SetBuff and ReleaseSuccess start from these
  // values, wherever an earlier animation stopped.
  m_initFlashColor = m_flash->GetColor();
  m_initSelectScale = m_sector->GetNode()->LocalScale();
  AddUIButtonOnClick(Root(), {this, [this] { ClickHandler(m_slotIndex, m_buffId); }});
}

void UIBuffPackageItemView::SetBuff(int32_t buffId) {
  // Stored before the checks, so a buff that shows nothing can still be used with a click.
  m_buffId = buffId;
  const auto* buff = config::ConfigureManager::CfgTable().TbBuff().GetOrDefault(buffId);
  if (!buff || buff->SlotAtlas.empty()) return;
  SetSprite(m_icon, buff->SlotAtlas, buff->SlotIcon);
  SetActive(m_icon, true);
  SetActive(m_flash, true);
  m_flash->SetColor(m_initFlashColor);
  // The callback keeps a pointer to the buff's row in the table, which has to stay valid until the
  // pop ends.
  framework::PopIn(m_icon, 0.5f).SetEase(engine::Ease::InOutBack).OnComplete({this, [this, buff] {
                                                                                Announce(buff->Name);
                                                                              }});
}

void UIBuffPackageItemView::Announce(const std::string& nameKey) {
  TweenColor(*m_flash, kGlare, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
  SetText(m_name, framework::Localize(nameKey));
  m_name->SetActive(true);
  m_name->SetLocalScale(Vec3(0.8f));
  TweenScale(*m_name, kOne, 1).SetLoops(3).OnComplete({this, [this] { m_name->SetActive(false); }});
}

void UIBuffPackageItemView::ClearData() {
  for (engine::Node* node : {m_icon.Get(), m_name.Get(), m_flash->GetNode()}) {
    // A pop-in still running would otherwise end in Announce and show the name over an emptied
    // slot. The sector is left out, so its burst plays on.
    engine::KillTweens(*node);
    node->SetActive(false);
  }
  SetText(m_name, "");
  m_buffId = 0;
}

// Growth and fade end together: the scale takes 0.5 seconds, the colour waits 0.2 and then takes
// 0.3.
void UIBuffPackageItemView::ReleaseSuccess() {
  engine::Node& burst = *m_sector->GetNode();
  engine::KillTweens(burst);
  burst.SetLocalScale(m_initSelectScale);
  m_sector->SetColor(kGlare);
  TweenScale(burst, 1.1f, 0.5f);
  TweenColor(*m_sector, {0, 0, 0, 0}, 0.3f).SetDelay(0.2f);
}

void UIBuffPackageView::OnInit() {
  m_buffItemList = CreateChildViews<UIBuffPackageItemView>(GetObject("BuffGroup"));
  int32_t index = 0;
  for (const auto& slot : m_buffItemList) {
    // The index is the view's place in the list, and the event's slot number is used as that same
    // place.
    slot->SetSlotIndex(index++);
    slot->ClickHandler = {this, &UIBuffPackageView::OnClickBuff};
  }
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::SceneBuffAddPackage,
                                           {this, &UIBuffPackageView::OnAddBuffTToSlot});
}

void UIBuffPackageView::OnDispose() {
  GameEventController::Instance().RemoveEventsOf(this);
  m_buffItemList.clear();
}

void UIBuffPackageView::ClearAll() {
  for (const auto& slot : m_buffItemList) slot->ClearData();
}

void UIBuffPackageView::OnAddBuffTToSlot(int32_t slot, int32_t buffId) {
  if (slot >= 0 && slot < std::ssize(m_buffItemList)) return m_buffItemList[slot]->SetBuff(buffId);
  framework::KLog::Debug("OnAddBuffTToSlot Error, slotIndex:{0} buffId:{1}", slot, buffId);
}

void UIBuffPackageView::OnClickBuff(int32_t slotIndex, int32_t buffId) {
  if (buffId == 0) return game::ShowTip("ui_fight_use_buff_empty");
  MainTeamUnit* team = MainTeam();
  // A refusal leaves the slot filled, so the player can try again.
  if (!team || !team->UseBuff(slotIndex, buffId)) return;
  m_buffItemList[slotIndex]->ReleaseSuccess();
  m_buffItemList[slotIndex]->ClearData();
}

}  // namespace emberwick::battle
