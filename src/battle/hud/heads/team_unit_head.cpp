/*
 * Shows a team's name and plays the arrival of a new hero: a portrait appears where the hero
 * stands in the world, moves to the head's border, swells, sets off an effect and shrinks away.
 * One portrait node and one effect are reused for each arrival, so a new one cuts short the one
 * before it.
 */
#include "battle/hud/heads/team_unit_head.h"

#include "config/configure_manager.h"
#include "config/generated/heroes.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/effects/particle_system_manager.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {
namespace {

using engine::Ease;
using framework::ParticleSystemManager;
using framework::UIViewBase;

}  // namespace

void TeamUnitHead::OnAwake() {
  m_name = Widget<engine::Text>("Name");
  m_bgBorder = Widget("BgBorder");
  m_newHeroHead = Widget("NewHeroHead");
  m_newHeroHeadImg = Widget<engine::Image>("NewHeroHeadImg");
  m_newHeroHead->SetActive(false);
}

void TeamUnitHead::OnRelease() {
  // The effect is taken back from its manager before the handle is dropped, and only if the
  // manager still exists.
  if (auto* effects = ParticleSystemManager::Existing()) effects->RemoveByUI(m_particleEffect.Get());
  m_particleEffect.Reset();
  m_flyIn.Kill();
}

void TeamUnitHead::SetName(const std::string& text) { UIViewBase::SetText(m_name, text); }

void TeamUnitHead::ShowNewHero(const Vec3& worldPos, int32_t heroCfgId) {
  engine::Node& icon = *m_newHeroHead;
  m_flyIn.Kill();
  if (const auto projection = HudProjection::Take()) {
    // The projected point is made relative to the head: a point at (300, 200) with the head at
    // (100, 50) gives (200, 150). Without a projection the portrait starts from where it last was.
    icon.SetLocalPosition(Vec3(projection->WorldPointToUILocalPoint(worldPos), 0) - GetNode()->LocalPosition());
  }
  if (const auto* hero = config::ConfigureManager::CfgTable().TbHeroBase().GetOrDefault(heroCfgId)) {
    UIViewBase::SetSprite(m_newHeroHeadImg, "UIHeroHeadsmallAtlas", hero->HeadIcon + "_small");
  }
  icon.SetActive(true);
  // A flight cut short may have left another scale behind.
  icon.SetLocalScale(kOne);

  // The steps run one after another, 0.7 + 0.3 + 0.2 = 1.2 seconds in all, with the effect
  // starting at 1.0.
  m_flyIn = engine::Sequence(icon)
                .Append(engine::TweenLocalMove(icon, m_bgBorder->LocalPosition(), 0.7f).SetEase(Ease::InOutBounce))
                .Append(engine::TweenScale(icon, 1.5f, 0.3f))
                .AppendCallback({this, &TeamUnitHead::PlayParticleEffect})
                .Append(engine::TweenScale(icon, 0.f, 0.2f).SetEase(Ease::OutElastic))
                .OnComplete({this, &TeamUnitHead::OnShowHeroEnd});
}

void TeamUnitHead::PlayParticleEffect() {
  if (m_particleEffect) return m_particleEffect->DoPlay();
  m_particleEffect = ParticleSystemManager::Instance().PlayByUI("Effect_UI_AddPeople");
  // If no effect came back the handle stays null, and the next arrival asks again.
  if (m_particleEffect) m_particleEffect->LockMesh(m_bgBorder.Get(), kZero);
}

void TeamUnitHead::OnShowHeroEnd() {
  m_newHeroHead->SetLocalScale(kOne);
  m_newHeroHead->SetActive(false);
}

}  // namespace emberwick::battle
