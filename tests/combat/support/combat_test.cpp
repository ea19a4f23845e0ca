/*
 * Sets up a world in which combat runs without the game, and turns short calls into combat steps.
 * Define decodes skill text into assets, Teach and Buff attach those to a fighter, and Cast and
 * Strike act with them. Time moves only when the world is stepped, which drives the timers and
 * entities through the main loop component.
 */
#include "combat/support/combat_test.h"

#include "combat/actions/damage_action.h"
#include "combat/items/ability_item.h"
#include "combat/text/skill_file.h"
#include "engine/physics/collider.h"
#include "framework/core/entity/master_entity.h"
#include "framework/core/log/klog.h"
#include "framework/core/time/time_info.h"
#include "framework/core/time/time_task.h"
#include "framework/core/time/timer_component.h"

namespace emberwick::combat {
namespace {

// The part of the game's main loop that combat depends on.
class MainLoop : public engine::Component {
  void OnFrame() override {
    framework::TimeTaskManager::Instance().Update();
    framework::TimeInfo::Instance().Update();
    framework::TimerComponent::Instance().Update();
    framework::MasterEntity::Instance()->Update();
  }
};

template <class Asset>
void AddIfOfKind(engine::AssetCatalogue& assets, const AssetBlock& block) {
  // Define offers each block to three asset types in turn, and only the type of the block's kind
  // decodes it.
  if (block.Kind() != Asset::kKind) return;
  engine::AssetFile file{block.address, {}, block.ToText(), assets};
  assets.Add<Asset>(block.address, Asset::Decode(file));
}

}  // namespace

// Runs before the members of a derived fixture are initialized, so their Spawn calls find the
// master entity in place.
CombatTest::CombatTest() {
  framework::KLog::SetLogLevel(framework::Logger::kWarningLevel);
  framework::MasterEntity::Create();
  engine::Node::Create("MainLoop")->AddComponent<MainLoop>();
}

CombatTest::~CombatTest() {
  // Nodes go first, because a fighter destroys its entity as it is removed and still needs the
  // singletons for that. The log is checked last, so errors raised by the teardown also fail the
  // test.
  world.DestroyAllNodes();
  FreeRetired();
  framework::TearDownSingletons();
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

void CombatTest::Define(std::string_view skillFile) {
  for (const AssetBlock& block : SplitSkillFile(skillFile)) {
    AddIfOfKind<SkillConfigObject>(world.Assets(), block);
    AddIfOfKind<StatusConfigObject>(world.Assets(), block);
    AddIfOfKind<ExecutionObject>(world.Assets(), block);
  }
}

TestFighter& CombatTest::Spawn(FighterKind kind, Vec3 position) {
  engine::Node* node = engine::Node::Create("Fighter");
  node->AddComponent<engine::CapsuleCollider>()->SetCenter(kUp);
  TestFighter& fighter = *node->AddComponent<TestFighter>();
  fighter.kind = kind;
  fighter.MoveTo(position);
  // The node owns the fighter, so the reference holds only until that node is destroyed, as
  // happens on death.
  return fighter;
}

SkillAbility& CombatTest::Teach(TestFighter& fighter, int32_t skillId) {
  GameTask<SkillAbility*> loading = fighter.entity->LoadSkill(skillId, SkillAddress(skillId));
  // The load waits for its execution asset; delivering it here completes the task before its
  // result is taken.
  world.Assets().DeliverCompletions();
  return *loading.Result();
}

StatusAbility* CombatTest::Buff(TestFighter& fighter, int32_t statusId) {
  return fighter.entity->AddBuff(world.Assets().Require<StatusConfigObject>(StatusAddress(statusId)));
}

void CombatTest::Cast(TestFighter& caster, int32_t skillId, TestFighter& target) {
  SkillAbility* known = caster.entity->GetSkill(skillId);
  caster.entity->Spells().Spell(known ? *known : Teach(caster, skillId), *target.entity);
}

void CombatTest::Strike(TestFighter& attacker, TestFighter& victim, int64_t damage) {
  // The blow takes its size from the attack attribute, so that is set to the damage wanted and put
  // back afterwards. ApplyDamage finishes within the call, which makes the swap enough.
  const int64_t attack = std::exchange(attacker[EPropertyType::Attack], damage);
  DamageAction* blow = attacker.entity->DamageAbility->TryMakeAction();
  blow->DamageSource = DamageSource::Attack;
  blow->Target = victim.entity;
  blow->ApplyDamage();
  attacker[EPropertyType::Attack] = attack;
}

size_t CombatTest::ItemCount() { return framework::EntityRegistry::Instance().Entities<AbilityItem>().size(); }

}  // namespace emberwick::combat
