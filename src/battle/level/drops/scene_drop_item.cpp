#include "battle/level/drops/scene_drop_item.h"

#include "battle/level/scene_fight_manager.h"
#include "battle/units/base/scene_helper.h"
#include "battle/units/fighter/unit_effects.h"
#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "battle/units/model/model_component.h"
#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/scene/node_extensions.h"

namespace emberwick::battle {
namespace {

constexpr float kCoolDownSeconds = 2;

// A throw under gravity, which rises the higher the farther it goes.
class Arc {
 public:
  Arc(const Vec3& start, const Vec3& end) : m_start(start), m_ground(Flat(end - start)) {
    const float rise = end.y - start.y;
    const float apex = std::max(0.1f, rise + 0.5f * Distance(start, end));
    m_launchSpeed = std::sqrt(-2 * Gravity() * apex);
    const float landingSpeed = std::sqrt(std::max(0.f, m_launchSpeed * m_launchSpeed + 2 * Gravity() * rise));
    m_duration = (-landingSpeed - m_launchSpeed) / Gravity();
  }

  float Duration() const { return m_duration; }
  Vec3 At(float time) const {
    return m_start + m_ground * (time / m_duration) + kUp * (m_launchSpeed * time + 0.5f * Gravity() * time * time);
  }

 private:
  static float Gravity() { return engine::kGravity.y; }

  Vec3 m_start;
  Vec3 m_ground;
  float m_launchSpeed;
  float m_duration;
};

// A drop cannot be picked up before it lands, so its collider is made switched off rather than switched off after.
std::unique_ptr<engine::Component> MakeSleepingCollider() {
  auto collider = std::make_unique<engine::SphereCollider>();
  collider->SetEnabled(false);
  return collider;
}

}  // namespace

void SceneDropItem::OnAwake() {
  GetNode()->SetName("SceneDropItem");
  CreateInfo<PlayerInfo>();
  m_modelComponent = AddSceneComponent<ModelComponent>();
  // The handler keeps nothing of the drop, so one serves them all.
  static const auto putOnPlayerLayer = SceneModelMgr::ModelLoaded::Unowned(
      [](engine::Node& model) { framework::SetLayerRecursively(model, kPlayerLayer); });
  m_modelComponent->SetModelLoadHandler(GetNode(), putOnPlayerLayer);
  m_collider = static_cast<engine::SphereCollider*>(GetNode()->AddComponent(&MakeSleepingCollider));
  // Only a hero picks a drop up, and heroes stand on the units' layer, which the drops themselves do not: a blow on a
  // crowd leaves hundreds of them lying together, each of which would otherwise hear all the others in every step. Nor
  // does it hear the units that are no hero, for the bodies of that crowd lie among the drops until they are removed.
  // Hearing only what enters is enough, for the collider is awake only while the drop lies landed, and a hero already
  // inside when it wakes enters it in the next step.
  m_collider->SetContactLayers(engine::MaskOf(kPlayerLayer));
  m_collider->SetContactKinds(SceneFighterHeroUnit::kBodyKind);
  m_collider->SetOnEnter({this, &SceneDropItem::OnTouch});
}

void SceneDropItem::SetItem(SceneDropItemData data, const Vec3& origin, float speed, float delayBornTime) {
  m_dropItemData = std::move(data);
  m_origin = origin;
  m_speed = speed;
  m_waitTime = delayBornTime;
  Info()->AssetName = m_dropItemData.DropBaseItem->SceneAsset;
  Info()->ConfigId = m_dropItemData.ItemId;
  m_collider->SetRadius(m_dropItemData.DropBaseItem->PickupRange);
}

void SceneDropItem::LoadModelNow() {
  m_modelComponent->LoadModelNow(Info()->AssetName);
  m_hasModel = true;
}

void SceneDropItem::OnStart() {
  if (!m_hasModel) m_modelComponent->LoadModel(Info()->AssetName);
}

void SceneDropItem::OnUpdate() {
  if (m_stage == Stage::Claimed) return FollowTarget();
  if (!m_dropItemData.DropBaseItem || (m_stage != Stage::Waiting && m_stage != Stage::Cooling)) return;
  m_waitTime -= Clock::Main().DeltaTime();
  if (m_waitTime > 0) return;
  if (m_stage == Stage::Cooling) return Land();
  framework::AudioManager::Instance().PlaySFX(m_dropItemData.DropBaseItem->DropSfx);
  m_stage = Stage::Flying;
  StartRoutine(Fly());
}

engine::Routine SceneDropItem::Fly() {
  // The way is looked at only now, when the leap needs it: the drops of a crowd leap over the frames after it fell.
  if (!SceneHelper::VerifyPosition(m_origin, m_dropItemData.Pos)) m_dropItemData.Pos = m_origin;
  const Arc arc(GetPos(), m_dropItemData.Pos);
  for (float time = 0; time < arc.Duration(); time += m_speed * Clock::Main().DeltaTime()) {
    const Vec3 next = arc.At(time);
    const Vec3 ground = SceneHelper::VerifyPosition(GetPos(), next) ? next : GetPos();
    SetPosition(ground.x, next.y, ground.z);
    co_yield engine::wait::NextFrame();
  }
  // The last step of a slow frame would leave it hanging in the air.
  SetPosition(GetPos().x, m_dropItemData.Pos.y, GetPos().z);
  Land();
}

void SceneDropItem::Land() {
  m_stage = Stage::Landed;
  m_target.Reset();
  m_timeElapsed = 0;
  m_collider->SetEnabled(true);
}

void SceneDropItem::OnTouch(engine::Collider& other) {
  if (m_stage != Stage::Landed) return;
  auto* hero = other.GetNode()->GetComponent<SceneFighterHeroUnit>();
  if (!hero) return;
  m_stage = Stage::Claimed;
  m_target = hero;
  m_collider->SetEnabled(false);
}

void SceneDropItem::FollowTarget() {
  constexpr float kChestHeight = 0.5f;
  constexpr float kCollectDistance = 0.3f;
  if (!m_target || m_target->IsDead()) return CoolDown();
  const Vec3 aim = m_target->GetPos() + kUp * kChestHeight;
  // The share of the way covered in a frame grows to all of it within a second.
  m_timeElapsed += Clock::Main().DeltaTime();
  GetNode()->SetPosition(Lerp(GetPos(), aim, m_timeElapsed));
  if (Distance(GetPos(), aim) < kCollectDistance) Collect();
}

void SceneDropItem::CoolDown() {
  m_stage = Stage::Cooling;
  m_waitTime = kCoolDownSeconds;
}

bool SceneDropItem::Grant() {
  SceneFightManager& fight = SceneFightManager::Instance();
  const SceneDropItemData& drop = m_dropItemData;
  switch (static_cast<EDropType>(drop.Type)) {
    case EDropType::Item: fight.AddItem(drop.ItemId, drop.ItemNum, false); break;
    case EDropType::Chopper: fight.AddChopperValue(drop.ItemId, drop.ItemNum); break;
    case EDropType::Wood: fight.AddMuCai(drop.ItemId, drop.ItemNum); break;
    case EDropType::Point: fight.AddPoint(drop.ItemNum); break;
    case EDropType::SliverChest: fight.AddSliverChest(drop.ItemNum); break;
    case EDropType::GoldChest: fight.AddGoldChest(drop.ItemNum); break;
    case EDropType::DiamondChest: fight.AddDiamondChest(drop.ItemNum); break;
    case EDropType::Buff:
      if (const auto& params = drop.DropBaseItem->TypeParams; !params.empty()) {
        return fight.AddItemBuff(m_target.Get(), params.front());
      }
      framework::KLog::Warning("掉落Id:{0} 配置存在问题，类型为 {1} 没有填写配置BuffId", drop.ItemId, drop.Type);
      break;
  }
  return true;
}

void SceneDropItem::Collect() {
  if (!Grant()) return CoolDown();
  framework::AudioManager::Instance().PlaySFX(m_dropItemData.DropBaseItem->CollectSfx);
  PlayEffectAt("fx_pickup", GetNode()->Position());
  framework::GameEventController::Instance().OnEvent(framework::EGameEventEnum::SceneDropItemCollect, m_dropItemData);
  SceneFightManager::Instance().SceneDropCollect(this);
  Dispose();
}

void DropRotation::Describe(engine::Fields& fields) { fields.Add("speed", m_speed); }

void DropRotation::OnFrame() {
  GetNode()->SetRotation(FromYaw(m_speed * Clock::Main().DeltaTime()) * GetNode()->Rotation());
}

}  // namespace emberwick::battle
