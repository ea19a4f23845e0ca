/*
 * Runs the widgets that heads share, looked up by name when a head binds them. A new hit-point
 * value moves the front bar at once, and Update then draws the second bar after it, frame by
 * frame.
 */
#include "battle/hud/heads/head_widgets.h"

#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {
namespace {

using framework::UIViewBase;

constexpr float kFriendLinger = 0.5f;
constexpr float kPlainLinger = 0.3f;

}  // namespace

void TrailingBar::Bind(const engine::Node& head, Style style) {
  m_hpImage = FindWidget<engine::Image>(head, "Hp");
  m_hpLerp = FindWidget<engine::Image>(head, "HpLerp");
  m_style = style;
}

Color TrailingBar::FriendColor(float fraction) {
  if (fraction >= 0.75f) return Color::Rgb(0x00D8FF);
  if (fraction >= 0.5f) return Color::Rgb(0xFFEB04);
  if (fraction >= 0.25f) return Color::Rgb(0xFF7300);
  return Color::Rgb(0xFF0000);
}

void TrailingBar::Show(float fraction) {
  if (!m_hpImage || !m_hpLerp) return;
  if (m_style == Style::Friend) m_hpImage->SetColor(FriendColor(fraction));
  // Healing shows at once.
  if (fraction > (m_style == Style::Friend ? m_trailing : m_percent)) {
    // With the second bar at 0.9 and the value at 0.5, a rise to 0.6 cuts a Plain one to 0.6 at
    // once; a Friend one still shrinks there over time.
    m_trailing = fraction;
    m_hpLerp->SetFillAmount(fraction);
  }
  m_percent = fraction;
  m_hpImage->SetFillAmount(fraction);
  // Each new value starts the linger again.
  m_cdFillTime = m_sliderT = 0;
}

void TrailingBar::Update(float deltaTime) {
  if (m_trailing == m_percent) return;
  m_cdFillTime += deltaTime;
  if (m_cdFillTime < (m_style == Style::Friend ? kFriendLinger : kPlainLinger)) return;
  m_sliderT += deltaTime;
  // The share grows as the gap closes: steps of 0.1 s take a fall from 1 to 0 through 0.9, 0.72
  // and 0.504. At 1 the value is copied exactly, which ends the updates.
  m_trailing = m_sliderT >= 1 ? m_percent : Lerp(m_trailing, m_percent, m_sliderT);
  m_hpLerp->SetFillAmount(m_trailing);
}

void BarFlash::Bind(const engine::Node& head) {
  m_infoRoot = FindWidget<engine::TweenAnimation>(head, "InfoRoot");
  m_flashRoot = FindWidget<engine::TweenAnimation>(head, "Flash");
}

void BarFlash::Restart() {
  if (m_infoRoot) m_infoRoot->Restart();
  if (!m_flashRoot) return;
  m_flashRoot->GetNode()->SetActive(true);
  m_flashRoot->Restart();
}

void PriceLabel::BindPriceLabel(const engine::Node& head) {
  m_coinRoot = head.FindByName("CoinRoot");
  m_coin = FindWidget<engine::Text>(head, "Coin");
}

void PriceLabel::SetConditionTextActive(bool active) { UIViewBase::SetActive(m_coinRoot, active); }

void PriceLabel::SetCoinColor(Color color) {
  if (m_coin) m_coin->SetColor(color);
}

void PriceLabel::SetCoinValue(const std::string& text) { UIViewBase::SetText(m_coin, text); }

void PriceLabel::ShowPrice(int32_t price, int64_t coins) {
  // Exactly 100 coins meet a price of 100.
  SetCoinColor(coins < price ? kPriceShortColor : kPriceMetColor);
  SetCoinValue(price);
}

}  // namespace emberwick::battle
