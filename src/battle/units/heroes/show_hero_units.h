// Heroes that are only there to be seen.
#pragma once

#include "battle/units/heroes/scene_fighter_hero_unit.h"
#include "framework/core/time/time_task.h"

namespace emberwick::battle {

class ShowHeroHead;

// A hero in the city: it strolls about, comes back to where it was placed every few walks, and now and then talks.
class SceneShowHeroUnit final : public SceneFighterHeroUnit {
 public:
  void SetData(const game::HeroPtr& heroData) override;

  void StartMove();
  // Rests for some seconds, then walks again.
  void OnMoveFinished();
  // Ends the rest.
  void HoldFinished();
  // The key of a line picked at random; empty for a missing line.
  std::string RandomTalkKey() const;
  // Shows the bubble for some seconds. Dropped while the head is still loading.
  void SetTalk(const std::string& key);
  void CloseTalk();

 private:
  void OnPlayerModelLoaded() override;
  void OnSetPosition() override;
  void OnDispose() override;
  Vec3 WanderPoint() const;
  Vec3 BornPosition() const;

  std::vector<int32_t> m_sceneTalkList;
  Handle<ShowHeroHead> m_showHead;
  Handle<framework::TimeTask> m_moveTask;
  Handle<framework::TimeTask> m_talkTask;
  // The hero goes home once it has made more walks than this.
  int32_t m_randomCountToSource = 3;
  int32_t m_walkCount = 0;
};

// A hero's model inside a screen. Create it, set Info()->AssetName at once, and Dispose of it when the screen closes.
class UIShowHeroUnit final : public SceneFighterHeroUnit {
 public:
  // It is no target, even when its screen opens over a battle.
  bool InitCollider() const override { return false; }

  // Above 0, the model is scaled until its longest side is this long, whatever ModelScale says.
  float FitSize = 0;

 private:
  void OnPlayerModelLoaded() override;
  void AddNavAgent() override {}
};

}  // namespace emberwick::battle
