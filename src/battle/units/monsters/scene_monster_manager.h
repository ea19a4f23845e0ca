// Creates, finds and removes the monsters of the current scene.
#pragma once

#include <unordered_map>
#include <vector>

#include "battle/units/monsters/scene_monster.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

class SceneMonsterManager : public framework::Singleton<SceneMonsterManager> {
 public:
  SceneMonsterManager();

  // Null, after an error line, for a record without a row or whose id is taken.
  SceneMonster* CreateMonster(const ISceneMonsterData& data);
  // With the row's own values. Null without a row.
  SceneMonster* CreateMonster(int32_t monsterCfgId, const Vec3& pos);
  // Rolls a random-monster group into a small cloud around the centre.
  void CreateRandomMonster(int32_t dropId, const Vec3& centre);
  void CreateRandomMonster(const std::vector<int32_t>& groupIdList, const Vec3& centre);
  // A SceneMonsterGenerator, which is kept only to be disposed of with the scene.
  void AddMonsterGenerator(SceneObjectBase* generator) { m_monsterGenerator.emplace_back(generator); }

  SceneMonster* GetMonster(int64_t id) const;
  // In the order of creation, corpses included. Walk a copy if the walk may create or remove monsters.
  const std::vector<SceneMonster*>& GetMonsterList() const {
    Squeeze();
    return m_list;
  }
  // Those nearer to the caster than their radius plus `range`, corpses included.
  std::vector<SceneMonster*> GetAttackMonster(const SceneObjectBase& caster, float range) const;

  // A target that a monster has taken: each fixed step in which one of these lies dead, the monsters that hold it let
  // go of it. The others are not visited.
  void WatchTarget(SceneFighterObject& target);
  // Called by the monster root in each fixed step.
  void ReleaseDeadTargets();

  // Removes and disposes of that monster, if there is one.
  void Del(int64_t uniqueId);
  void SetLevelAttribute(float factor);
  // Empties the scene.
  void DestroyObject();

  // Offsets that go to the four quadrants in turn, and spread wider for a larger count.
  static std::vector<Vec2> GetRandomPos(int count);

  // Told by each monster that it lists, as it dies, before the handlers of the monster's Dead event.
  void OnMonsterDead(SceneFighterObject* fighter);

 private:
  void AddMonster(SceneMonster* monster);
  // Asks for what disposing of the bodies that are to follow the leaving one will read.
  void AskAheadOfCorpses(const SceneMonster* leaving);
  // Leaves a gap in the monster's place in the list.
  void Unlist(const SceneMonster* monster);
  // Takes the gaps out of the list, which keeps its order.
  void Squeeze() const {
    if (m_gaps != 0) Close();
  }
  void Close() const;

  // Only this class disposes of a monster, and it unlists it first, so plain pointers are safe here. A removal leaves
  // a null in its place, and the list is squeezed in one pass before anything reads it: a crowd that leaves at once
  // would otherwise move the rest of the list down a place for each of its bodies.
  mutable std::vector<SceneMonster*> m_list;
  mutable size_t m_gaps = 0;
  // Where the last removal was: bodies mostly leave in the order in which they were listed.
  mutable size_t m_lastGap = 0;
  std::unordered_map<int64_t, SceneMonster*> m_monsterDic;
  // What the monsters listed can be expected to drop, all told.
  float m_expectedDrops = 0;
  std::vector<Handle<SceneObjectBase>> m_monsterGenerator;
  // Heroes and others, each once; few.
  std::vector<Handle<SceneFighterObject>> m_targets;
  Handle<engine::Node> m_monsterRoot;
  // The monsters in the order of their deaths, from the first body not yet removed: their bodies leave in this order.
  std::vector<Handle<SceneMonster>> m_corpses;
  size_t m_firstCorpse = 0;
};

}  // namespace emberwick::battle
