#include "battle/hud/heads/head_parts.h"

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

}  // namespace

void HeadPartBase::Load(engine::Node& owner, Vec2 shift) {
  if (!IsLoaded()) {
    const auto asset = framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(m_style.assetName);
    if (!asset) return;
    Init(asset->Instantiate(&owner));
  }
  const int stray = framework::RandomHelper::RandomNumber(-m_style.scatter, m_style.scatter + 1);
  SetParent(Root(), &owner, kOne, {m_style.start + shift + Vec2(stray, 0), 0});
  Animate();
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
