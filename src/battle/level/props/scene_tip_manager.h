// Chooses the chest that the HUD's arrow points at: the nearest that is neither at hand nor far away.
#pragma once

#include <vector>

#include "battle/units/fighter/scene_fighter_object.h"

namespace emberwick::battle {

class SceneChestBox;
class TipsHead;

// Belongs to the main team unit.
class SceneTipManager final : public Object {
 public:
  void Init(SceneFighterObject* owner);
  void FixedUpdate();
  void Dispose();

  SceneChestBox* Target() const { return m_target.Get(); }

 private:
  void OnArrowLoaded(engine::Node& instance);
  void Track(SceneChestBox* chest);
  void OnChestDead(SceneChestBox* chest);
  void RebuildList(SceneChestBox* changed);
  // The coins or the heroes changed: with no chest left to track, the arrow points nowhere.
  void ForgetTargetWhenNoneLeft();
  void OnBattleComplete(bool won);
  void SetTarget(SceneChestBox* chest);

  Handle<SceneFighterObject> m_owner;
  std::vector<Handle<SceneChestBox>> m_chestBoxList;
  Handle<SceneChestBox> m_target;
  Handle<TipsHead> m_asset;
};

}  // namespace emberwick::battle
