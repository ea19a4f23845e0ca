/*
 * Runs a pool of icons that start at the team and fly to a widget or a scene point. Launch takes
 * an idle icon, or grows the pool when none is left, and Land hides it and makes it idle again.
 * The pool owns the icons; the idle list only points at them.
 */
#include "battle/hud/main/flying_icons.h"

#include "battle/hud/heads/hud_projection.h"
#include "battle/units/team/team_unit_manager.h"
#include "engine/tween/node_tweens.h"

namespace emberwick::battle {
namespace {

using engine::Ease;
using framework::UIViewBase;

Vec3 WorldPointToUILocalPoint(const Vec3& point) {
  const auto projection = HudProjection::Take();
  // Without a projection the point falls back to the origin.
  return projection ? Vec3(projection->WorldPointToUILocalPoint(point), 0) : kZero;
}

}  // namespace

void UICollectIcon::SetIcon(std::string_view atlas, std::string_view sprite, const std::string& effect) {
  SetSprite(GetObject("Icon"), atlas, sprite);
  m_particleEffect.Play(effect, Root());
}

void FlyingIcons::Init(engine::Node* iconTemplate, engine::Node* parent, int prepared) {
  m_template = iconTemplate;
  m_parent = parent;
  iconTemplate->SetActive(false);
  for (int i = 0; i < prepared; ++i) Grow();
}

void FlyingIcons::Dispose() {
  // Cleared first, since these pointers refer to icons about to be destroyed.
  m_idle.clear();
  for (const auto& icon : std::exchange(m_icons, {})) {
    // The landing callbacks hold a reference to their icon, so the tweens must end before it does.
    if (icon->Root()) engine::KillTweens(*icon->Root());
    icon->Dispose();
  }
}

UICollectIcon& FlyingIcons::FlyToWidget(const engine::Node& widget, Delegate<> onLanded) {
  UICollectIcon& icon = Launch();
  const auto land = [this, &icon, onLanded] {
    // The icon is back in the pool before the callback runs, so a flight started from there can
    // reuse it.
    Land(icon);
    onLanded();
  };
  // The target is read once, at launch; a widget that moves during that second is not followed.
  TweenMove(*icon.Root(), widget.Position(), 1).SetEase(Ease::InSine).OnComplete({this, land});
  return icon;
}

UICollectIcon& FlyingIcons::FlyToScenePoint(const Vec3& point) {
  UICollectIcon& icon = Launch();
  TweenLocalMove(*icon.Root(), WorldPointToUILocalPoint(point), 0.3f)
      .SetEase(Ease::InSine)
      .OnComplete({this, [this, &icon] { Land(icon); }});
  return icon;
}

void FlyingIcons::Grow() {
  m_icons.push_back(UIViewBase::CreateView<UICollectIcon>(m_template->Clone(m_parent.Get())));
  m_idle.push_back(m_icons.back().get());
}

UICollectIcon& FlyingIcons::Launch() {
  if (m_idle.empty()) Grow();
  UICollectIcon& icon = *m_idle.back();
  m_idle.pop_back();
  const MainTeamUnit* team = MainTeam();
  icon.Root()->SetLocalPosition(team ? WorldPointToUILocalPoint(team->GetPos()) : kZero);
  icon.Show();
  return icon;
}

void FlyingIcons::Land(UICollectIcon& icon) {
  icon.Hide();
  m_idle.push_back(&icon);
}

}  // namespace emberwick::battle
