/*
 * Drives the widgets on the heads of chests and obstacles. OnAwake looks the widgets up when the
 * head is created, and the setters then write to those handles. CountdownHead adds a tip and a
 * cold time, which pop in and are hidden again by a tween.
 */
#include "battle/hud/heads/chest_heads.h"

#include "battle/units/fighter/scene_fighter_object.h"
#include "engine/tween/node_tweens.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_motion.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {
namespace {

using framework::UIViewBase;

constexpr float kTipSeconds = 0.3f;
constexpr float kColdTimeSeconds = 0.1f;

void Appear(engine::Node& widget, float seconds) {
  widget.SetActive(true);
  framework::PopIn(&widget, seconds);
}

// The widget stays active until the tween completes, and only then is it hidden.
void SettleAndHide(engine::Node& widget, float seconds) {
  const auto hide = [&widget] { widget.SetActive(false); };
  engine::TweenScale(widget, 1.f, seconds).SetEase(engine::Ease::OutBack).OnComplete({&widget, hide});
}

}  // namespace

void ChestHead::OnAwake() {
  m_bar.Bind(*GetNode(), TrailingBar::Style::Friend);
  BindPriceLabel(*GetNode());
  m_needTipRoot = Widget("NeedTipRoot");
  m_timeRoot = Widget("TimeRoot");
  m_timeText = Widget<engine::Text>("TimeText");
}

void ChestHead::OnStart() {
  UpdateLevel();
  SetHp();
}

void ChestHead::SetHp() {
  const auto* fighter = dynamic_cast<const SceneFighterObject*>(Owner());
  // Other owners, and a head without one, leave the bar alone. The fraction is 0.25 for 300 of
  // 1200 hit points, and 0 when the maximum is 0.
  if (fighter && fighter->Kind() == combat::FighterKind::Chest) m_bar.Show(HpFraction());
}

void ChestHead::SetTimeText(const std::string& text) { UIViewBase::SetText(m_timeText, text); }
void ChestHead::SetTimeTextActive(bool active) { UIViewBase::SetActive(m_timeRoot, active); }
void ChestHead::SetNeedCoinTipActive(bool active) { UIViewBase::SetActive(m_needTipRoot, active); }

void CountdownHead::OnAwake() {
  // The base has to run too: it finds m_needTipRoot, which the tip methods use without a check.
  ChestHead::OnAwake();
  m_needItemIcon = Widget<engine::Image>("NeedItemIcon");
  m_needTipText = Widget<engine::Text>("NeedTipText");
  m_coldTimeRoot = Widget("ColdTimeRoot");
  m_coldTimeSlider = Widget<engine::Image>("ColdTimeSlider");
  m_coldTimeText = Widget<engine::Text>("ColdTimeText");
}

void CountdownHead::SetResourceIcon(const std::string& spriteName) {
  UIViewBase::SetSprite(m_needItemIcon, "HeadAtlas", spriteName);
}

void CountdownHead::NeedTips(const std::string& text) {
  // Repeated calls neither restart the pop nor change the text.
  if (m_needTipRoot->IsActiveSelf()) return;
  Appear(*m_needTipRoot, kTipSeconds);
  m_needTipText->SetText(text);
}

void CountdownHead::DisableTips() {
  if (m_needTipRoot->IsActiveSelf()) SettleAndHide(*m_needTipRoot, kTipSeconds);
}

// Starts an animation at each call, even if the root is already in the wanted state.
void CountdownHead::SetActiveColdTimeRoot(bool active) {
  (active ? Appear : SettleAndHide)(*m_coldTimeRoot, kColdTimeSeconds);
}

void CountdownHead::SetColdTime(float seconds) {
  const std::string pattern = framework::Localize("ui_head_small_time_second");
  if (pattern.empty()) return;
  // Rounded once, as whole tenths, so that the carry comes out right: 1.96 gives 20 and reads
  // "2.0", 2.46 gives 25 and reads "2.5". A time below zero counts as 0, which keeps a minus sign
  // out of the remainder.
  const int32_t tenths = std::max(RoundToInt(seconds * 10), 0);
  m_coldTimeText->SetText(Format(pattern, Format("{0}.{1}", tenths / 10, tenths % 10)));
}

void CountdownHead::SetColdTimeProgress(float progress) { m_coldTimeSlider->SetFillAmount(progress); }

}  // namespace emberwick::battle
