/*
 * Fills the heads of heroes from their owner's values and runs the speech bubble. Widgets are
 * found in OnAwake, before OnStart shows the first values through the same setters that later
 * changes use. The bubble follows a change of language while it holds a key.
 */
#include "battle/hud/heads/hero_heads.h"

#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {

using framework::UIViewBase;

void HeroHead::OnAwake() {
  m_bar.Bind(*GetNode(), TrailingBar::Style::Friend);
  m_flash.Bind(*GetNode());
  m_energyRootObj = Widget("EnergyRoot");
  m_energyImage = Widget<engine::Image>("Energy");
}

void HeroHead::OnStart() {
  if (!Owner()) return;
  UpdateLevel();
  SetHp();
  SetUpdateEnergy();
  UIViewBase::SetText(Widget("Name"), framework::Localize(Owner()->Info()->Name));
}

void HeroHead::SetHp() {
  m_bar.Show(HpFraction());
  m_flash.Restart();
}

void HeroHead::SetLevel(int32_t level) {
  ShowLevel(level);
  m_flash.Restart();
}

void HeroHead::SetUpdateEnergy() {
  const auto* info = Owner() ? dynamic_cast<const HeroUnitInfo*>(Owner()->Info()) : nullptr;
  const bool hasEnergy = info && info->EnergyMax > 0;
  UIViewBase::SetActive(m_energyRootObj, hasEnergy);
  if (!hasEnergy || !m_energyImage) return;
  // EnergyMax is above zero here, so the division holds: 30 of 120 fills 0.25.
  m_energyImage->SetFillAmount(static_cast<float>(info->Energy) / static_cast<float>(info->EnergyMax));
}

void HeroTowerHead::OnAwake() {
  // Binds the bar, flash and energy widgets that the inherited setters work on.
  HeroHead::OnAwake();
  BindPriceLabel(*GetNode());
}

void ShowHeroHead::OnAwake() {
  m_infoRoot = Widget<engine::TweenAnimation>("InfoRoot");
  m_talkText = Widget<engine::Text>("TalkText");
  m_talkBg = Widget<engine::RectTransform>("Bg");
  framework::LocalizationManager::Instance().LoadLanguageComplate.Add({this, &ShowHeroHead::OnLocalize});
}

void ShowHeroHead::OnRelease() {
  if (auto* texts = framework::LocalizationManager::Existing()) {
    texts->LoadLanguageComplate.Remove({this, &ShowHeroHead::OnLocalize});
  }
}

void ShowHeroHead::SetTalkText(const std::string& text) {
  m_talkKey.clear();
  FitTalk(text);
  m_infoRoot->Restart();
}

void ShowHeroHead::SetTalkKey(std::string key) {
  SetTalkText(framework::Localize(key));
  // Stored last, because SetTalkText clears the key.
  m_talkKey = std::move(key);
}

void ShowHeroHead::FitTalk(const std::string& text) {
  if (!m_talkText) return;
  m_talkText->SetText(text);
  // The bubble is made for one line, and grows upwards by the rest.
  const float extraHeight = m_talkText->PreferredHeight() - m_talkText->FontSize();
  // The top offset is replaced, not added to, so repeated fits do not pile up: a preferred height
  // of 60 at font size 24 gives 36.
  m_talkBg->SetOffsets(m_talkBg->OffsetMin(), {m_talkBg->OffsetMax().x, extraHeight});
}

void ShowHeroHead::OnLocalize() {
  // A plain or closed line has no key and keeps its text. The tween is not restarted, so the
  // bubble does not pop up again.
  if (!m_talkKey.empty()) FitTalk(framework::Localize(m_talkKey));
}

void ShowHeroHead::CloseTalk() {
  m_talkKey.clear();
  m_infoRoot->PlayBackwards();
}

}  // namespace emberwick::battle
