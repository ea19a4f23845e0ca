#include "app/tips/tips_panel.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::app {
namespace {

using framework::GameEventController;
using framework::TimeTaskManager;

constexpr float kLifeSeconds = 3;
// A row hurries out of the way when the next one comes.
constexpr float kHurryFactor = 3;

// The animation, at speed 1.
constexpr float kFadeInSeconds = 0.12f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kRisePerSecond = 132;

}  // namespace

void TipsSystemItemView::SetData(const std::string& message, float speed,
                                 Delegate<void(TipsSystemItemView*)> onFinished) {
  Reset();
  SetText(GetObject("Name"), message);
  m_speed = speed;
  m_clearTimer = TimeTaskManager::Instance().AddTask({this, [this, onFinished] { onFinished(this); }}, kLifeSeconds);
  Pose();
}

void TipsSystemItemView::Reset() {
  TimeTaskManager::Instance().RemoveTask(m_clearTimer);
  m_speed = m_animationTime = 0;
}

void TipsSystemItemView::OnUpdate() {
  m_animationTime += m_speed * Clock::Main().DeltaTime();
  Pose();
}

void TipsSystemItemView::Pose() {
  auto* body = GetObject<engine::CanvasGroup>("Animator");
  if (!body) return;
  body->SetAlpha(std::min(m_animationTime / kFadeInSeconds, (kLifeSeconds - m_animationTime) / kFadeOutSeconds));
  body->GetRect().SetAnchoredPosition({0, m_animationTime * kRisePerSecond});
}

void TipsSystemView::AddMessage(const std::string& message, float speed) {
  Owned<TipsSystemItemView> row = CreateTips();
  if (!row) return;
  if (!m_tipsList.empty()) m_tipsList.back()->SetSpeed(m_tipsList.back()->GetSpeed() * kHurryFactor);
  row->Show();
  row->Root()->SetAsLastSibling();
  row->SetData(message, speed, {this, &TipsSystemView::OnFinished});
  m_tipsList.push_back(std::move(row));
}

Owned<TipsSystemItemView> TipsSystemView::CreateTips() {
  if (m_pool.empty()) {
    return CreateView<TipsSystemItemView>(framework::UICommonMethod::CreateNewObj(GetObject("SystemTips")));
  }
  Owned<TipsSystemItemView> row = std::move(m_pool.front());
  m_pool.pop_front();
  return row;
}

void TipsSystemView::OnFinished(TipsSystemItemView* row) {
  row->Hide();
  row->Reset();
  const auto slot = std::ranges::find_if(m_tipsList, [row](const auto& shown) { return shown.get() == row; });
  m_pool.push_back(std::move(*slot));
  m_tipsList.erase(slot);
}

void TipsSystemView::OnUpdate() {
  for (const auto& row : m_tipsList) row->Update();
}

void TipsSystemView::OnDispose() {
  for (const auto& row : std::exchange(m_tipsList, {})) row->Dispose();
  for (const auto& row : std::exchange(m_pool, {})) row->Dispose();
}

void TipsPanel::OnAwake() {
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::MessageSystemTip,
                                           {&View(), &TipsSystemView::AddMessage});
}

void TipsPanel::OnDispose() { GameEventController::Instance().RemoveEventsOf(&View()); }

}  // namespace emberwick::app
