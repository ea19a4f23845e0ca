/*
 * Lists, for each combat enumeration, the words that skill files use and the values they stand
 * for. The unnamed parameter carries no information: its type alone picks the overload. A value
 * left out of its list has no spelling there.
 */
#include "combat/text/spellings.h"

namespace emberwick::combat {

EnumNames<ActionPointType> NamesOf(ActionPointType) {
  using enum ActionPointType;
  // The strings are separate from the enumerators, so renaming an enumerator leaves the files'
  // spelling alone, while changing a string changes what files must say.
  return {{"PreCauseDamage", PreCauseDamage},
          {"PreReceiveDamage", PreReceiveDamage},
          {"PostCauseDamage", PostCauseDamage},
          {"PostReceiveDamage", PostReceiveDamage},
          {"PostGiveCure", PostGiveCure},
          {"PostReceiveCure", PostReceiveCure},
          {"AssignEffect", AssignEffect},
          {"ReceiveEffect", ReceiveEffect},
          {"PostGiveStatus", PostGiveStatus},
          {"PostReceiveStatus", PostReceiveStatus},
          {"PreGiveAttack", PreGiveAttack},
          {"PostGiveAttack", PostGiveAttack},
          {"PreReceiveAttack", PreReceiveAttack},
          {"PostReceiveAttack", PostReceiveAttack},
          {"PreSpell", PreSpell},
          {"PostSpell", PostSpell},
          {"PreGiveAttackEffect", PreGiveAttackEffect},
          {"PreReceiveAttackEffect", PreReceiveAttackEffect}};
}

EnumNames<BezierPointType> NamesOf(BezierPointType) {
  using enum BezierPointType;
  // ReadPoint sets bezierCorner by itself when a point has in= or out=, so type= is needed there
  // only for a different choice.
  return {{"corner", corner}, {"smooth", smooth}, {"bezierCorner", bezierCorner}};
}

EnumNames<CollisionMoveType> NamesOf(CollisionMoveType) {
  using enum CollisionMoveType;
  // One of these words has to follow the keyword of every item clip, as ReadItem takes it as the
  // first argument.
  return {{"SelectedPosition", SelectedPosition},
          {"SelectedDirection", SelectedDirection},
          {"TargetFly", TargetFly},
          {"ForwardFly", ForwardFly},
          {"PathFly", PathFly},
          {"SelectedDirectionPathFly", SelectedDirectionPathFly},
          {"TargetDirectionPosition", TargetDirectionPosition}};
}

EnumNames<ConditionEventType> NamesOf(ConditionEventType) {
  using enum ConditionEventType;
  // These spellings drop the "When" of their enumerators: a file says HPLower for WhenHPLower, and
  // the full name is not in the list.
  return {{"HPLower", WhenHPLower},           {"HPPctLower", WhenHPPctLower}, {"InTimeNoDamage", WhenInTimeNoDamage},
          {"IntervalTime", WhenIntervalTime}, {"UnitDead", WhenUnitDead},     {"CastSkill", WhenCastSkill}};
}

EnumNames<DamageType> NamesOf(DamageType) {
  using enum DamageType;
  return {{"Physic", Physic}, {"Magic", Magic}, {"Real", Real}};
}

EnumNames<EAttachPointType> NamesOf(EAttachPointType) {
  using enum EAttachPointType;
  // The words for attach= on a particles clip, where leaving out the key means RootPoint.
  return {{"RootPoint", RootPoint},   {"UIPoint", UIPoint},   {"WeaponPoint", WeaponPoint},
          {"HurtPoint", HurtPoint},   {"BuffTop", BuffTop},   {"BuffMiddle", BuffMiddle},
          {"BuffBottom", BuffBottom}, {"LeftHand", LeftHand}, {"RightHand", RightHand}};
}

EnumNames<EPropertyType> NamesOf(EPropertyType) {
  using enum EPropertyType;
  // A property that is to take modifiers in skill files needs an entry here, besides its
  // enumerator.
  return {{"Level", Level},
          {"Attack", Attack},
          {"Defence", Defence},
          {"Hp", Hp},
          {"HpMax", HpMax},
          {"Critical", Critical},
          {"MissCritical", MissCritical},
          {"CriticalDamage", CriticalDamage},
          {"Hit", Hit},
          {"Miss", Miss},
          {"Sp", Sp},
          {"WarningRadius", WarningRadius},
          {"PatrolRadius", PatrolRadius},
          {"MoveSpeed", MoveSpeed},
          {"MoveSpeedAdd", MoveSpeedAdd},
          {"AttackSpeed", AttackSpeed}};
}

EnumNames<ModifyType> NamesOf(ModifyType) {
  using enum ModifyType;
  return {{"Add", Add}, {"PercentAdd", PercentAdd}, {"AddBase", AddBase}};
}

EnumNames<SkillAffectTargetType> NamesOf(SkillAffectTargetType) {
  using enum SkillAffectTargetType;
  return {{"Self", Self},
          {"SelfTeam", SelfTeam},
          {"EnemyTeam", EnemyTeam},
          {"AppointJob", AppointJob},
          {"AllHero", AllHero}};
}

EnumNames<StatusType> NamesOf(StatusType) {
  using enum StatusType;
  return {{"Buff", Buff}, {"Debuff", Debuff}, {"Other", Other}};
}

}  // namespace emberwick::combat
