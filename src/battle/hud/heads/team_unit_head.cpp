#include "battle/hud/heads/team_unit_head.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/level/chests/scene_chest_box.h"
#include "battle/level/chests/scene_chest_manager.h"
#include "battle/level/npcs/scene_npc_manager.h"
#include "battle/level/obstacles/scene_obstacle_manager.h"
#include "config/configure_manager.h"
#include "config/generated/heroes.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/effects/particle_system_manager.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {
namespace {

using engine::Ease;
using framework::ParticleSystemManager;
using framework::UIViewBase;

// Where the label goes when above the team it would cover a target: beneath the team's feet on the screen, or else
// beside the heroes, at their waist and this far clear of them.
constexpr Vec3 kBeneathFeet{0, 0, -1.2f};
constexpr float kBesideHeight = 1;
constexpr float kClearOfHeroes = 60;
// How far clear of every target a place must be, in the canvas's units; and how far above the team before the label
// goes back there, so that it does not flicker.
constexpr float kTargetGap = 8;
constexpr float kReturnGap = 24;
// Where every place covers something, the label moves only to one that covers less than this share of its own.
constexpr float kClearlyLess = 0.5f;

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by), rect.max + Vec2(by)}; }

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

// Adds where the unit's models show, as the camera sees them, one box each.
void AddShown(const HudProjection& projection, const SceneObjectBase& unit, std::vector<Rect>& shown) {
  if (unit.IsDead()) return;
  for (const auto* renderer : unit.GetNode()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
    const engine::MeshPtr& mesh = renderer->GetMesh();
    if (!mesh || mesh->bounds.IsEmpty()) continue;
    const engine::Bounds& box = mesh->bounds;
    std::optional<Rect> extent;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z);
      const Vec2 point = projection.WorldPointToUILocalPoint(renderer->GetNode()->TransformPoint(local));
      extent = extent ? Rect{glm::min(extent->min, point), glm::max(extent->max, point)} : Rect{point, point};
    }
    shown.push_back(*extent);
  }
}

// Where what the team stands at to use shows: the chests, the obstacles and the gathering spots.
std::vector<Rect> ShownTargets(const HudProjection& projection) {
  std::vector<Rect> shown;
  const auto add = [&](const SceneObjectBase* unit) { AddShown(projection, *unit, shown); };
  if (const auto* npcs = SceneNpcManager::Existing()) {
    for (const SceneNPC* npc : npcs->GetList()) {
      if (npc->NPCType() == config::ENPCType::Gather) add(npc);
    }
  }
  if (const auto* obstacles = SceneObstacleManager::Existing()) std::ranges::for_each(obstacles->GetList(), add);
  if (const auto* chests = SceneChestManager::Existing()) std::ranges::for_each(chests->GetChest(), add);
  return shown;
}

float Covered(const std::vector<Rect>& targets, const Rect& label) {
  float covered = 0;
  for (const Rect& target : targets) covered += Area(target.Intersection(label));
  return covered;
}

}  // namespace

void TeamUnitHead::OnAwake() {
  m_name = Widget<engine::Text>("Name");
  m_bgBorder = Widget("BgBorder");
  m_newHeroHead = Widget("NewHeroHead");
  m_newHeroHeadImg = Widget<engine::Image>("NewHeroHeadImg");
  m_newHeroHead->SetActive(false);
}

void TeamUnitHead::OnUpdate(float) {
  const std::optional<HudProjection> projection = HudProjection::Take();
  if (!projection || !Owner()) return;
  const std::array<Vec3, 4> places = Places(*projection);
  const std::vector<Rect> targets = ShownTargets(*projection);
  const auto covered = [&](size_t place, float gap) {
    return Covered(targets, Grown(LabelAt(*projection, places[place]), gap));
  };
  std::array<float, 4> covers{};
  for (size_t place = 0; place < places.size(); ++place) covers[place] = covered(place, kTargetGap);
  // Once moved, it stays while it is clear, until it is well clear above the team.
  if (m_place != 0 && covers[m_place] == 0 && covered(0, kReturnGap) > 0) return SetOffset(places[m_place]);
  // The first place that is clear; where none is, the one that covers least.
  const size_t best = std::ranges::min_element(covers) - covers.begin();
  if (covers[best] == 0 || covers[best] < covers[m_place] * kClearlyLess) m_place = best;
  SetOffset(places[m_place]);
}

std::array<Vec3, 4> TeamUnitHead::Places(const HudProjection& projection) const {
  const Vec3 feet = Owner()->GetPos();
  const float perUnit = std::abs(projection.WorldPointToUILocalPoint(feet + Vec3(1, 0, 0)).x -
                                 projection.WorldPointToUILocalPoint(feet).x);
  const float aside = perUnit > 0 ? (LabelAt(projection, kZero).Width() / 2 + kClearOfHeroes) / perUnit : 0;
  return {m_restingOffset, kBeneathFeet, Vec3(aside, kBesideHeight, 0), Vec3(-aside, kBesideHeight, 0)};
}

Rect TeamUnitHead::LabelAt(const HudProjection& projection, Vec3 offset) const {
  const Vec2 anchor = projection.WorldPointToUILocalPoint(Owner()->GetPos() + offset);
  const Rect local = m_bgBorder->GetComponent<engine::RectTransform>()->LocalRect();
  const engine::Node& head = *GetNode();
  const Vec2 low(head.InverseTransformPoint(m_bgBorder->TransformPoint(Vec3(local.min, 0))));
  const Vec2 high(head.InverseTransformPoint(m_bgBorder->TransformPoint(Vec3(local.max, 0))));
  return {anchor + glm::min(low, high), anchor + glm::max(low, high)};
}

void TeamUnitHead::OnRelease() {
  if (auto* effects = ParticleSystemManager::Existing()) effects->RemoveByUI(m_particleEffect.Get());
  m_particleEffect.Reset();
  m_flyIn.Kill();
}

void TeamUnitHead::SetName(const std::string& text) { UIViewBase::SetText(m_name, text); }

void TeamUnitHead::ShowNewHero(const Vec3& worldPos, int32_t heroCfgId) {
  engine::Node& icon = *m_newHeroHead;
  m_flyIn.Kill();
  if (const auto projection = HudProjection::Take()) {
    icon.SetLocalPosition(Vec3(projection->WorldPointToUILocalPoint(worldPos), 0) - GetNode()->LocalPosition());
  }
  if (const auto* hero = config::ConfigureManager::CfgTable().TbHeroBase().GetOrDefault(heroCfgId)) {
    UIViewBase::SetSprite(m_newHeroHeadImg, "UIHeroHeadsmallAtlas", hero->HeadIcon + "_small");
  }
  icon.SetActive(true);
  icon.SetLocalScale(kOne);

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
  if (m_particleEffect) m_particleEffect->LockMesh(m_bgBorder.Get(), kZero);
}

void TeamUnitHead::OnShowHeroEnd() {
  m_newHeroHead->SetLocalScale(kOne);
  m_newHeroHead->SetActive(false);
}

}  // namespace emberwick::battle
