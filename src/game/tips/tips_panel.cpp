#include "game/tips/tips_panel.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events/event_controller.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::game {
namespace {

using framework::GameEventController;
using framework::TimeTaskManager;

constexpr float kLifeSeconds = 3;
// A row hurries out of the way when the next one comes.
constexpr float kHurryFactor = 3;

// The animation, at speed 1.
constexpr float kFadeInSeconds = 0.12f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kRisePerSecond = 6;

// The lane lies along the top edge, where no screen keeps a button: over the city's name plate and gold, a page's
// title, a dialog's dimmer and the battle's clock. It holds one row, so a newer row sends the one before it up and out.
constexpr float kRowHeight = 108;
constexpr float kGap = 12;
constexpr float kRowStep = kRowHeight + kGap;
constexpr size_t kMostRows = 1;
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
  m_speed = m_animationTime = m_place = m_goal = 0;
  m_pushedOutAlpha = 1;
  m_isPushedOut = false;
}

void TipsSystemItemView::Advance(float deltaTime, float rest) {
  m_animationTime = std::min(m_animationTime + m_speed * deltaTime, kLifeSeconds);
  if (m_isPushedOut) m_pushedOutAlpha = std::max(0.f, m_pushedOutAlpha - deltaTime / kPushedOutSeconds);
  m_goal = rest + m_animationTime * kRisePerSecond;
  m_place += (m_goal - m_place) * std::min(1.f, deltaTime * kClimbEase);
}

void TipsSystemItemView::Pose(float lowered) {
  auto* body = GetObject<engine::CanvasGroup>("Animator");
  if (!body) return;
  const float fade = std::min(m_animationTime / kFadeInSeconds, (kLifeSeconds - m_animationTime) / kFadeOutSeconds);
  body->SetAlpha(std::clamp(std::min(fade, m_pushedOutAlpha), 0.f, 1.f));
  body->GetRect().SetAnchoredPosition({0, m_place - lowered});
}

void TipsSystemView::AddMessage(const std::string& message, float speed) {
  Owned<TipsSystemItemView> row = CreateTips();
  if (!row) return;
  if (!m_tipsList.empty()) m_tipsList.back()->SetSpeed(m_tipsList.back()->GetSpeed() * kHurryFactor);
  // Into an empty lane a row comes straight beneath the banners.
  if (std::ranges::none_of(m_tipsList, [](const auto& shown) { return shown->IsSeen(); })) {
    m_lowered = std::max(0.f, -Ceiling());
  }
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

// Each row heads for a step above the place where it appeared for every newer row; one with too many beneath it fades
// on its way up and out of the lane.
// Under a banner the whole lane sinks until its highest goal keeps beneath it. It eases as the rows climb, so a row
// that keeps up with its goal stays as far from the banner as that goal does.
void TipsSystemView::Layout(float deltaTime) {
  const float ceiling = Ceiling();
  float sink = 0;
  for (size_t i = 0; i < m_tipsList.size(); ++i) {
    TipsSystemItemView& row = *m_tipsList[i];
    const size_t beneath = m_tipsList.size() - 1 - i;
    if (beneath >= kMostRows) row.PushOut();
    row.Advance(deltaTime, static_cast<float>(beneath) * kRowStep);
    if (row.IsSeen() && beneath < kMostRows) sink = std::max(sink, row.Goal() - ceiling);
  }
  m_lowered += (sink - m_lowered) * std::min(1.f, deltaTime * kClimbEase);
  for (const auto& row : m_tipsList) row->Pose(m_lowered);
}

float TipsSystemView::Ceiling() const {
  float ceiling = std::numeric_limits<float>::infinity();
  const auto* lane = GetObject<engine::RectTransform>("SystemTips");
  if (!lane) return ceiling;
  for (const Handle<engine::RectTransform>& banner : TipsSystemManager::Instance().Banners()) {
    if (!banner || !banner->GetNode()->IsActiveInHierarchy()) continue;
    // Its own scale may be on its way in: the place it takes at full size counts.
    const engine::Node* holder = banner->GetNode()->Parent();
    const auto* parent = holder ? holder->GetComponentInParent<engine::RectTransform>() : nullptr;
    if (!parent) continue;
    const Vec2 place = banner->GetNode()->LocalPosition();
    const auto inLane = [&](Vec2 corner) { return lane->ScreenToLocal(parent->LocalToScreen(place + corner)).y; };
    // A row reaches half its height about its place; a banner wholly beneath the lane is in nobody's way.
    if (inLane(banner->LocalRect().max) < -kRowHeight / 2 - kGap) continue;
    ceiling = std::min(ceiling, inLane(banner->LocalRect().min) - kGap - kRowHeight / 2);
  }
  return ceiling;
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

}  // namespace emberwick::game
