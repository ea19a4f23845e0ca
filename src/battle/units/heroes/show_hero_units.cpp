/*
 * Runs a show hero's round of resting and strolling, and sizes a hero model for a screen. The
 * loaded model starts the round: OnMoveFinished sets a timer, the timer's HoldFinished calls
 * StartMove, and the end of that walk calls OnMoveFinished again. SetData must run before the hero
 * is placed or walks, as it creates the attribute that holds the home position.
 */
#include "battle/units/heroes/show_hero_units.h"

#include "battle/hud/heads/hero_heads.h"
#include "battle/units/base/scene_helper.h"
#include "battle/units/model/model_component.h"
#include "battle/units/motion/behavior_component.h"
#include "battle/units/motion/custom_nav_component.h"
#include "config/configure_manager.h"
#include "engine/base/random.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::battle {
namespace {

using framework::TimeTaskManager;

constexpr float kInfoMoveSpeed = 2.5f;
constexpr int kWanderTries = 16;

// Both ends included.
struct Span {
  int least, most;
  int Roll() const { return Random::Main().Range(least, most + 1); }
};
constexpr Span kRestSeconds{3, 9};
// At most 6, so a line begun with a rest of 9 seconds is due to close before the next walk.
constexpr Span kTalkSeconds{5, 6};
constexpr Span kWalkLength{3, 9};
constexpr Span kWalksFromHome{1, 2};

}  // namespace

void SceneShowHeroUnit::SetData(const game::HeroPtr& heroData) {
  const config::CfgHeroBase& row = *heroData->CfgHeroBase;
  Info()->ConfigId = heroData->CfgId;
  Info()->Level = heroData->Level;
  Info()->AssetName = row.ModelName;
  Info()->MoveSpeed = kInfoMoveSpeed;
  Info()->Name = row.Name;
  AddAttributes(*heroData, heroData->Level, kDefaultMoveSpeed);
  Attributes().AddAttribute<Vector3Attribute>(EPropertyType::BornPosition);
  m_sceneTalkList = row.SceneTalk;
}

void SceneShowHeroUnit::OnSetPosition() {
  if (auto* born = GetAttribute<Vector3Attribute>(EPropertyType::BornPosition)) born->Set(GetPos());
}

Vec3 SceneShowHeroUnit::BornPosition() const {
  return GetAttribute<Vector3Attribute>(EPropertyType::BornPosition)->Value();
}

void SceneShowHeroUnit::OnPlayerModelLoaded() {
  LoadHead("ShowHeroHead", *this, m_showHead);
  Model().SetScale(ModelScale);
  OnMoveFinished();
}

void SceneShowHeroUnit::OnMoveFinished() {
  // Cleared so that the navigation cannot start a second rest during this one.
  Behavior().Nav().CompleteCallback = {};
  Idle();
  const int seconds = kRestSeconds.Roll();
  m_moveTask =
      TimeTaskManager::Instance().AddTask({this, &SceneShowHeroUnit::HoldFinished}, static_cast<float>(seconds));
  // Only the longest rest is worth a word.
  if (seconds == kRestSeconds.most && !m_sceneTalkList.empty()) SetTalk(RandomTalkKey());
}

void SceneShowHeroUnit::HoldFinished() {
  // When this is called before the timer fires, the timer must not start another walk later.
  TimeTaskManager::Instance().RemoveTask(m_moveTask);
  StartMove();
}

void SceneShowHeroUnit::StartMove() {
  // The limit starts at 3, so the hero wanders four times, at counts 0 to 3, and the fifth walk
  // goes home. After that a roll of 1 or 2 gives two or three walks between returns.
  const bool goesHome = m_walkCount > m_randomCountToSource;
  m_walkCount = goesHome ? 0 : m_walkCount + 1;
  if (goesHome) m_randomCountToSource = kWalksFromHome.Roll();
  Behavior().Nav().CompleteCallback = {this, &SceneShowHeroUnit::OnMoveFinished};
  Behavior().MoveTo(goesHome ? BornPosition() : WanderPoint());
}

Vec3 SceneShowHeroUnit::WanderPoint() const {
  for (int attempt = 0; attempt < kWanderTries; ++attempt) {
    // Normalizing keeps only the direction of the draw: (2, 0, 0) becomes (1, 0, 0), and a length
    // of 5 then moves x by 5. The height stays the hero's own.
    const Vec3 direction = Normalized(Vec3{Random::Main().Range(-2.f, 2.f), 0, Random::Main().Range(-2.f, 2.f)});
    const Vec3 point = GetPos() + direction * static_cast<float>(kWalkLength.Roll());
    if (SceneHelper::SamplePosition(point)) return point;
  }
  return BornPosition();
}

std::string SceneShowHeroUnit::RandomTalkKey() const {
  if (m_sceneTalkList.empty()) return {};
  const int32_t talkId = m_sceneTalkList[Random::Main().Index(m_sceneTalkList.size())];
  const auto* talk = config::ConfigureManager::CfgTable().TbHeroSceneTalk().GetOrDefault(talkId);
  return talk ? talk->LocalizationId : std::string();
}

void SceneShowHeroUnit::SetTalk(const std::string& key) {
  if (!m_showHead) return;
  m_showHead->SetTalkKey(key);
  m_talkTask = TimeTaskManager::Instance().AddTask({this, &SceneShowHeroUnit::CloseTalk},
                                                   static_cast<float>(kTalkSeconds.Roll()));
}

void SceneShowHeroUnit::CloseTalk() {
  if (m_showHead) m_showHead->CloseTalk();
}

void SceneShowHeroUnit::OnDispose() {
  DestroyHead(m_showHead);
  // Both timers call into this unit, so they are withdrawn before the base class disposes of it.
  TimeTaskManager::Instance().RemoveTask(m_moveTask);
  TimeTaskManager::Instance().RemoveTask(m_talkTask);
  SceneFighterHeroUnit::OnDispose();
}

void UIShowHeroUnit::OnPlayerModelLoaded() {
  const auto* renderer = Model().ModelObject()->GetComponentInChildren<engine::MeshRenderer>();
  if (FitSize <= 0 || !renderer) return Model().SetScale(ModelScale);
  // Bounds of x -1 to 1, y 1 to 4 and z -0.5 to 0.5 give 2, 4 and 1, so a FitSize of 2 scales by
  // 0.5.
  const engine::Bounds& bounds = renderer->GetMesh()->bounds;
  // A flier is measured from the ground.
  Model().SetScale(FitSize / std::max({bounds.max.x - bounds.min.x, bounds.max.y, bounds.max.z - bounds.min.z}));
}

}  // namespace emberwick::battle
