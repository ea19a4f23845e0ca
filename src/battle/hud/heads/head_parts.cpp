#include "battle/hud/heads/head_parts.h"

#include <limits>

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/random_helper.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::battle {
namespace {

constexpr float kRiseSeconds = 1.3f;
constexpr float kFadeDelay = 0.7f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPunch = 0.4f;
constexpr float kPunchSeconds = 0.8f;
// Numbers in the air together keep this far apart, even at the height of their punch.
constexpr float kNumberGap = 12;

// The places that a number may start from, nearest the bar first.
const std::vector<Vec2>& Places() {
  static const std::vector<Vec2> places = [] {
    constexpr float kStep = 24;
    std::vector<Vec2> grid;
    for (int row = -2; row <= 10; ++row) {
      for (int column = -10; column <= 10; ++column) grid.emplace_back(column * kStep, row * kStep);
    }
    // Rising and sinking cost more than stepping aside, and sinking most: a number climbs from its bar.
    const auto cost = [](Vec2 place) { return glm::length(place * Vec2(1, place.y < 0 ? 4.f : 1.5f)); };
    std::ranges::stable_sort(grid, {}, cost);
    return grid;
  }();
  return places;
}

}  // namespace

void HeadPartBase::Launch(engine::Node& owner, const std::string& text, std::span<const HeadPartBase* const> others) {
  if (!IsLoaded()) {
    const auto asset = framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(m_style.assetName);
    if (!asset) return;
    Init(asset->Instantiate(&owner));
  }
  if (!text.empty()) SetText(m_label, text);
  const int stray = framework::RandomHelper::RandomNumber(-m_style.scatter, m_style.scatter + 1);
  const Vec2 start = m_style.start + Vec2(stray, 0);
  std::vector<Rect> taken;
  for (const HeadPartBase* other : others) {
    if (const Rect flight = other->Flight(); !flight.IsEmpty()) taken.push_back(flight);
  }
  // Where every place is taken, the one that covers the least will do.
  Vec2 place = start;
  float leastCovered = std::numeric_limits<float>::infinity();
  for (const Vec2 shift : Places()) {
    const Rect flight = FlightFrom(start + shift, 0);
    float covered = 0;
    for (const Rect& other : taken) {
      const Rect both = flight.Intersection(other);
      if (!both.IsEmpty()) covered += both.Width() * both.Height();
    }
    if (covered < leastCovered) {
      leastCovered = covered;
      place = start + shift;
    }
    if (covered == 0) break;
  }
  SetParent(Root(), &owner, kOne, {place, 0});
  Animate();
}

Rect HeadPartBase::Flight() const {
  if (!IsLoaded() || !m_label->GetNode()->IsActiveInHierarchy() || m_label->GetColor().a <= 0) return {};
  return FlightFrom(Vec2(Root()->LocalPosition()), m_label->GetNode()->LocalPosition().y);
}

Rect HeadPartBase::FlightFrom(Vec2 place, float risen) const {
  const Vec2 half = Vec2(m_label->PreferredWidth(), m_label->PreferredHeight()) * (1 + kPunch) / 2.f + kNumberGap / 2;
  return {place + Vec2(-half.x, risen - half.y), place + Vec2(half.x, m_style.rise + half.y)};
}

void HeadPartBase::Animate() {
  engine::Node& text = *m_label->GetNode();
  text.SetActive(true);
  engine::TweenLocalMove(text, {text.LocalPosition().x, m_style.rise, 0}, kRiseSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete({this, &HeadPartBase::Finish});
  m_label->SetColor({1, 1, 1, 1});
  engine::TweenAlpha(*m_label, 0, kFadeSeconds).SetEase(engine::Ease::Linear).SetDelay(kFadeDelay);
  engine::TweenPunchScale(text, Vec3(kPunch), kPunchSeconds);
}

// The rise outlasts the other two tweens, so none is left to kill.
void HeadPartBase::Finish() {
  SetActive(m_label, false);
  m_label->GetNode()->SetLocalPosition(kZero);
  FinishCallback();
}

void HeadPartBase::Reset() {
  if (IsLoaded()) Root()->SetParent(framework::UIRootInstance::Instance().HudCacheCanvas()->GetNode());
  FinishCallback = {};
}

void HeadPartBase::Dispose() {
  FinishCallback = {};
  if (IsLoaded()) Root()->Destroy();
  UIViewBase::Dispose();
}

void HeadPartPool::DisposeObject() {
  for (const auto& [kind, stack] : std::exchange(m_pool, {})) {
    for (const Owned<HeadPartBase>& part : stack) part->Dispose();
  }
}

}  // namespace emberwick::battle
