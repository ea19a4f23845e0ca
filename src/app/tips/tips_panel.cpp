#include "app/tips/tips_panel.h"

#include <algorithm>
#include <limits>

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
constexpr float kRisePerSecond = 24;

// A row climbs one step for each newer row, with a gap of 12 above its 108 units. Three rows fit under the battle's top
// line, so a fourth pushes the oldest out.
constexpr float kRowStep = 120;
constexpr size_t kMostRows = 3;
// How fast a row climbs to its step, per second.
constexpr float kClimbEase = 14;
constexpr float kPushedOutSeconds = 0.2f;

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
  m_speed = m_animationTime = m_place = 0;
  m_pushedOutAlpha = 1;
  m_isPushedOut = false;
}

void TipsSystemItemView::Advance(float deltaTime, float rest, float highest) {
  m_animationTime = std::min(m_animationTime + m_speed * deltaTime, kLifeSeconds);
  if (m_isPushedOut) {
    m_pushedOutAlpha = std::max(0.f, m_pushedOutAlpha - deltaTime / kPushedOutSeconds);
  } else {
    const float target = rest + m_animationTime * kRisePerSecond;
    m_place += (target - m_place) * std::min(1.f, deltaTime * kClimbEase);
  }
  m_place = std::min(m_place, highest);
  Pose();
}

void TipsSystemItemView::Pose() {
  auto* body = GetObject<engine::CanvasGroup>("Animator");
  if (!body) return;
  const float fade = std::min(m_animationTime / kFadeInSeconds, (kLifeSeconds - m_animationTime) / kFadeOutSeconds);
  body->SetAlpha(std::clamp(std::min(fade, m_pushedOutAlpha), 0.f, 1.f));
  body->GetRect().SetAnchoredPosition({0, m_place});
}

void TipsSystemView::AddMessage(const std::string& message, float speed) {
  Owned<TipsSystemItemView> row = CreateTips();
  if (!row) return;
  if (!m_tipsList.empty()) m_tipsList.back()->SetSpeed(m_tipsList.back()->GetSpeed() * kHurryFactor);
  row->Show();
  row->Root()->SetAsLastSibling();
  row->SetData(message, speed, {this, &TipsSystemView::OnFinished});
  m_tipsList.push_back(std::move(row));
  Layout(0);
}

Owned<TipsSystemItemView> TipsSystemView::CreateTips() {
  if (m_pool.empty()) {
    return CreateView<TipsSystemItemView>(framework::UICommonMethod::CreateNewObj(GetObject("SystemTips")));
  }
  Owned<TipsSystemItemView> row = std::move(m_pool.front());
  m_pool.pop_front();
  return row;
}

// The row's life is its own, three seconds whatever its speed; where it stands and whether it is seen is the layout's.
void TipsSystemView::OnFinished(TipsSystemItemView* row) {
  row->Hide();
  row->Reset();
  const auto slot = std::ranges::find_if(m_tipsList, [row](const auto& shown) { return shown.get() == row; });
  m_pool.push_back(std::move(*slot));
  m_tipsList.erase(slot);
}

void TipsSystemView::OnUpdate() { Layout(Clock::Main().DeltaTime()); }

// From the oldest row down, each seen row stands at least a step under the one above it: a new row slides in from
// beneath while the others climb out of its way, and one pushed out fades where it stands.
void TipsSystemView::Layout(float deltaTime) {
  float highest = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < m_tipsList.size(); ++i) {
    TipsSystemItemView& row = *m_tipsList[i];
    const size_t beneath = m_tipsList.size() - 1 - i;
    if (beneath >= kMostRows) row.PushOut();
    row.Advance(deltaTime, static_cast<float>(beneath) * kRowStep, highest);
    if (row.IsSeen()) highest = row.Place() - kRowStep;
  }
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
