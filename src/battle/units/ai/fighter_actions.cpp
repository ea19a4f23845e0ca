/*
 * Leaves with which a behaviour tree makes a fighter attack, flee, patrol, seek or drop its
 * target. A leaf does not wait for a walk to finish: it asks the BehaviorComponent for one,
 * returns a status, and looks at the navigation again in a later update. Attacking, interrupting,
 * patrolling and seeking each fail while the state machine shows a push or a cast that they cannot
 * share. Positions pass through Shared fields: FindMainTeamAction fills a TargetPos, and
 * SeekAction walks to one.
 */
#include "battle/units/ai/fighter_tasks.h"
#include "battle/units/base/scene_helper.h"
#include "battle/units/monsters/scene_monster_manager.h"
#include "battle/units/motion/custom_nav_component.h"
#include "battle/units/states/fsm_component.h"
#include "battle/units/team/team_unit_manager.h"
#include "combat/abilities/skill_ability.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "framework/core/log/klog.h"

namespace emberwick::battle {
namespace {

using engine::Shared;
using engine::SuccessIf;
using engine::TaskFields;
using engine::TaskStatus;
using enum CharacterStateType;

// How often a task draws a point before it gives up.
constexpr int kTries = 10;

// A queued push counts as well, so a leaf that checks this fails even before the push state is
// entered.
bool IsPushed(const FSMComponent& fsm) { return fsm.IsIn(PUSH_MOVE_STATE) || fsm.IsQueued(PUSH_MOVE_STATE); }
bool IsCasting(const FSMComponent& fsm) { return fsm.IsIn(SKILL_STATE) || fsm.IsIn(PRE_SKILL_STATE); }
bool IsBlocked(const FSMComponent& fsm) { return IsPushed(fsm) || IsCasting(fsm); }

// Succeeds with each step towards the target, and runs while that is in reach.
class DoAttackAction final : public FighterAction {
  void Describe(TaskFields& fields) override {
    fields("AttackTimeCd", m_attackTimeCd);
    fields("SeekPos", m_seekPos);
    fields("IsCanAttack", m_isCanAttack);
  }
  void OnAwake() override {
    FighterAction::OnAwake();
    // A copy for the tree, taken once at waking. OnUpdate asks the unit afresh, so a later change
    // counts there though not here.
    m_isCanAttack.SetValue(Owner().IsCanAttack());
  }
  void OnStart() override {
    m_attackTime = 0;
    m_isFirstAttack = true;
  }

  // The first update in spell range casts at once, later ones when m_attackTime reaches
  // m_attackTimeCd. With the default 1.5 and updates 0.5 s apart, casts fall on the first, fourth
  // and seventh update in range, as long as the task neither fails nor starts again in between.
  TaskStatus OnUpdate() override {
    const SceneFighterObject* target = Target();
    if (!Owner().IsCanAttack() || !target || target->IsDead() || !Behavior().IsCanMove() || IsBlocked(Owner().Fsm())) {
      return TaskStatus::Failure;
    }
    const combat::SkillAbility* skill = Owner().GetCanSpellSkill();
    if (!skill) return TaskStatus::Failure;

    m_seekPos.SetValue(target->GetPos());
    if (DistanceTo(m_seekPos.Value()) > skill->SkillConfig().SpellDistance) {
      Behavior().MoveTo(m_seekPos.Value());
      return TaskStatus::Success;
    }

    // Ends a walk left over from the approach; without this the unit would keep going towards
    // m_seekPos while it attacks.
    if (Behavior().IsNavigation()) Behavior().Idle();
    m_attackTime += Clock::Main().DeltaTime();
    if (m_isFirstAttack || m_attackTime >= m_attackTimeCd) {
      m_attackTime = 0;
      m_isFirstAttack = false;
      Owner().SkillCast();
    }
    return TaskStatus::Running;
  }

  float m_attackTimeCd = 1.5f;
  Shared<Vec3> m_seekPos{kZero};
  Shared<bool> m_isCanAttack;
  float m_attackTime = 0;
  bool m_isFirstAttack = true;
};

class FindAttackerAction final : public FighterAction {
  void Describe(TaskFields& fields) override { fields("IsCanAttack", m_isCanAttack); }
  void OnAwake() override {
    FighterAction::OnAwake();
    m_isCanAttack.SetValue(Owner().IsCanAttack());
  }
  // The order matters: a unit that cannot attack fails without FindAttackTarget being called.
  TaskStatus OnUpdate() override { return SuccessIf(Owner().IsCanAttack() && Owner().FindAttackTarget()); }

  Shared<bool> m_isCanAttack;
};

class FindMainTeamAction final : public FighterAction {
  void Describe(TaskFields& fields) override { fields("TargetPos", m_targetPos); }
  TaskStatus OnUpdate() override {
    const MainTeamUnit* team = MainTeam();
    // Without a team the last position stays in place, so a reader must go by the status and not
    // by the value.
    if (team) m_targetPos.SetValue(team->GetPos());
    return SuccessIf(team);
  }

  Shared<Vec3> m_targetPos{kZero};
};

// Runs from the target until that is far enough. Fails without a target, and when cornered.
class FleeAction final : public FighterAction {
  void Describe(TaskFields& fields) override {
    fields("FleeMinDistance", m_minDistance);
    fields("FleeMaxDistance", m_maxDistance);
    fields("FleeCheckDistance", m_checkDistance);
  }
  void OnStart() override {
    if (Target()) Behavior().MoveTo(FleePoint());
  }

  // A finished leg leads to another while the target is still within m_checkDistance; a walk that
  // stopped without arriving gives Failure. With the defaults, a unit 2 away from its target aims
  // 5 to 10 further out, so it normally passes 3, and succeeds, before the leg ends.
  TaskStatus OnUpdate() override {
    if (!Target()) return TaskStatus::Failure;
    if (DistanceTo(Target()->GetPos()) > m_checkDistance.Value()) return TaskStatus::Success;
    const bool isOnItsWay = Behavior().Nav().HasArrived() ? StartNextLeg() : Behavior().IsNavigation();
    return isOnItsWay ? TaskStatus::Running : TaskStatus::Failure;
  }

  // Tries the point straight away from the target first, then up to kTries random ones around the
  // unit, so eleven points are verified before it gives up.
  bool StartNextLeg() {
    const Vec3 position = Owner().GetPos();
    Vec3 goal = FleePoint();
    std::vector<Vec2> offsets;
    for (int tries = 0; !SceneHelper::VerifyPosition(position, goal); ++tries) {
      if (tries == kTries) return false;
      // Fetched once, and only when the straight point fails. The same offset can be drawn twice,
      // but the distance is drawn anew, so it can still give another point.
      if (offsets.empty()) offsets = SceneMonsterManager::GetRandomPos(kTries);
      const Vec2 offset = offsets[Random::Main().Index(offsets.size())];
      goal = position + RandomDistance() * Vec3(offset.x, 0, offset.y);
    }
    // Starts as the goal, so MoveTo gets the verified point even if SamplePosition leaves this
    // unwritten.
    Vec3 onMesh = goal;
    SceneHelper::SamplePosition(goal, onMesh);
    return Behavior().MoveTo(onMesh);
  }

  float RandomDistance() const { return Random::Main().Range(m_minDistance.Value(), m_maxDistance.Value()); }
  // Needs a target: OnStart and OnUpdate both check for one before they get here.
  Vec3 FleePoint() const {
    const Vec3 position = Owner().GetPos();
    return position + RandomDistance() * Normalized(position - Target()->GetPos());
  }

  Shared<float> m_minDistance{5};
  Shared<float> m_maxDistance{10};
  Shared<float> m_checkDistance{3};
};

// Drops the target.
class InterruptAction final : public FighterAction {
  TaskStatus OnUpdate() override {
    if (!Target() || IsBlocked(Owner().Fsm())) return TaskStatus::Failure;
    Owner().InterruptAttack();
    return TaskStatus::Success;
  }
};

// Succeeds while a leg is being walked, and runs while the unit stands between two.
class RandomPatrolAction final : public FighterAction {
  void Describe(TaskFields& fields) override {
    fields("Destination", m_destination);
    fields("IsReadConfig", m_isReadConfig);
    fields("HoldTime", m_holdSeconds);
    fields("NextBackSourcePosition", m_nextBackSourcePosition);
    fields("RandomRange", m_randomRange);
    fields("MinRange", m_minRange);
    fields("MaxRange", m_maxRange);
  }
  // The pause is counted from a start at which the unit stands; a start in mid-walk leaves the
  // count alone.
  void OnStart() override {
    if (!Behavior().IsNavigation()) m_heldSeconds = 0;
  }
  void OnConditionalAbort() override {
    Behavior().StopPatrol();
    framework::KLog::Info("OnConditionalAbort 巡逻被打断");
  }

  TaskStatus OnUpdate() override {
    if (Owner().IsDead() || IsCasting(Owner().Fsm())) return TaskStatus::Failure;
    if (Behavior().IsNavigation()) return TaskStatus::Success;
    // The first leg needs no pause. Later the count must exceed m_holdSeconds: with 2 s and
    // updates of 0.5 s it reaches 2.0 on the fourth update, which still waits, and the fifth looks
    // for a leg.
    if (!m_isFirst) {
      m_heldSeconds += Clock::Main().DeltaTime();
      if (m_heldSeconds <= m_holdSeconds) return TaskStatus::Running;
    }
    // Patrol can refuse a point, so several are tried in one update. m_isFirst falls only when one
    // is accepted, so a failed first search does not bring in the pause.
    for (int tries = 0; tries < kTries; ++tries) {
      m_destination.SetValue(NextLegTarget());
      if (!Behavior().Patrol(m_destination.Value())) continue;
      m_isFirst = false;
      return TaskStatus::Running;
    }
    return TaskStatus::Failure;
  }

  // With m_nextBackSourcePosition, home comes next unless the last destination was within about
  // 0.32 of it (0.1 squared), so legs out and back alternate. A point that Patrol refused counts
  // as the last destination too, so retries alternate as well. The unit must have BornPosition,
  // and PatrolRadius when m_isReadConfig is set.
  Vec3 NextLegTarget() {
    constexpr float kHomeSqrDistance = 0.1f;
    Random& random = Random::Main();
    m_randomRange.SetValue(m_isReadConfig.Value()
                               ? Owner().GetAttribute<FloatAttribute>(EPropertyType::PatrolRadius)->Value()
                               : random.Range(m_minRange.Value(), m_maxRange.Value()));
    const Vec3& home = Owner().GetAttribute<Vector3Attribute>(EPropertyType::BornPosition)->Value();
    if (m_nextBackSourcePosition && SqrLength(m_destination.Value() - home) >= kHomeSqrDistance) return home;

    // Only the direction of this draw counts; the length of the leg comes from m_randomRange.
    const Vec3 direction{random.Range(-2.f, 2.f), 0, random.Range(-2.f, 2.f)};
    return Owner().GetPos() + m_randomRange.Value() * Normalized(direction);
  }

  Shared<Vec3> m_destination{kZero};
  Shared<bool> m_isReadConfig;
  float m_holdSeconds = 0;
  bool m_nextBackSourcePosition = false;
  Shared<float> m_randomRange;
  Shared<float> m_minRange;
  Shared<float> m_maxRange;
  float m_heldSeconds = 0;
  bool m_isFirst = true;
};

// Asks for a walk to a point, and succeeds at once.
class SeekAction final : public FighterAction {
  void Describe(TaskFields& fields) override {
    fields("TargetPos", m_targetPos);
    fields("ArriveRange", m_arriveRange);
  }
  void OnConditionalAbort() override { Behavior().Idle(); }
  TaskStatus OnUpdate() override {
    if (!Behavior().IsCanMove() || IsPushed(Owner().Fsm())) return TaskStatus::Failure;
    // A unit already in range gets no order but still succeeds, so Success does not mean that a
    // walk has begun.
    if (DistanceTo(m_targetPos.Value()) > m_arriveRange.Value()) Behavior().MoveTo(m_targetPos.Value());
    return TaskStatus::Success;
  }

  Shared<Vec3> m_targetPos{kZero};
  Shared<float> m_arriveRange{0.5f};
};

}  // namespace

// The classes are local to this file, so a new leaf has to be added here before a tree can name
// it.
void AddFighterActions(engine::TaskRegistry& tasks) {
  tasks.Add<DoAttackAction>().Add<FindAttackerAction>().Add<FindMainTeamAction>().Add<FleeAction>();
  tasks.Add<InterruptAction>().Add<RandomPatrolAction>().Add<SeekAction>();
}

}  // namespace emberwick::battle
