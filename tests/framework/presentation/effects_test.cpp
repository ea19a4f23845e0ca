#include "framework/presentation/effects/particle_system_manager.h"

#include <algorithm>

#include "framework/presentation/scene/head_pool.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using engine::Node;
using engine::ParticleSystem;
using testing::ElementsAre;
using testing::StartsWith;

class EffectsTest : public FrameworkTest {
 protected:
  EffectsTest() {
    world.Components().Add<ParticleSystem>();
    AddTemplate("Spark", "Spark\n  Short +ParticleSystem life=0.2\n  Long scale=2 +ParticleSystem life=0.5\n");
    AddTemplate("Still", "Still\n");
  }

  template <class Effect>
  Effect* CountEnds(Effect* effect) {
    effect->OnPlayEndHandler = {&effects, [this] { ++ends; }};
    return effect;
  }
  static bool IsOut(const ParticleSystemBase* effect) { return effect->GetNode()->IsActiveSelf(); }

  ParticleSystemManager& effects = ParticleSystemManager::Instance();
  int ends = 0;
};

TEST_F(EffectsTest, AnEffectLoadsOnceAndIsThenReusedAtOnce) {
  int plays = 0;
  const ParticleSystemManager::PlayCallback count{&effects, [&](ParticleSystemBase*) { ++plays; }};
  ParticleSystemBase* first = effects.Play("Spark", count);
  EXPECT_EQ(plays, 0);
  Frames(2);
  EXPECT_EQ(plays, 1);
  EXPECT_FLOAT_EQ(first->MaxTime(), 0.5f);
  first->SetScale(3);
  effects.Remove(first);
  first->Remove();

  EXPECT_EQ(effects.Play("Spark", count), first);
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(first->GetNode()->LocalScale(), Vec3(3));
  EXPECT_TRUE(first->GetNode()->GetComponentInChildren<ParticleSystem>()->IsAlive());
  EXPECT_NE(effects.Play("Spark"), first);
}

TEST_F(EffectsTest, AnEffectIsMadeWhenItsTemplateArrivesAndOnlyWhileItIsWanted) {
  ParticleSystemBase* given = effects.Play("Spark");
  ParticleSystemBase* destroyed = effects.Play("Spark");
  ParticleSystemBase* kept = effects.Play("Spark");
  ParticleSystemBase* missing = effects.Play("Missing");
  // The first frame starts them, and they ask for their templates; the next one's completions bring them.
  Frames();
  EXPECT_FALSE(kept->IsLoaded());
  effects.Remove(given);
  const Handle<ParticleSystemBase> gone = destroyed;
  destroyed->GetNode()->Destroy();
  Frames();
  EXPECT_TRUE(kept->IsLoaded());
  EXPECT_TRUE(kept->GetNode()->GetComponentInChildren<ParticleSystem>()->IsAlive());
  EXPECT_FALSE(gone);
  EXPECT_FALSE(missing->IsLoaded());
  EXPECT_THAT(TakeErrors(), testing::Contains("LoadError resourece name = Missing"));

  // Given back before its template came, it was made in its pool all the same, and so plays at once when next asked.
  int plays = 0;
  EXPECT_EQ(effects.Play("Spark", {&effects, [&](ParticleSystemBase*) { ++plays; }}), given);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(given->GetNode()->GetComponentInChildren<ParticleSystem>()->IsAlive());
}

TEST_F(EffectsTest, EachWayOfEndingTakesItsTime) {
  const struct {
    const char* name;
    void (*arrange)(ParticleSystemBase&);
    int frames;
  } cases[] = {
      {"Spark", [](auto& effect) { effect.AutoRemoveByLoopOnce(); }, 30},
      {"Spark", [](auto& effect) { effect.AutoRemoveByLoopOnce(); }, 30},
      {"Spark", [](auto& effect) { effect.AutoRemoveActive(); }, 30},
      {"Spark", [](auto& effect) { effect.AutoRemoveByTime(2); }, 120},
      {"Still", [](auto& effect) { effect.AutoRemoveByLoopOnce(); }, 180},
  };
  for (const auto& [name, arrange, frames] : cases) {
    SCOPED_TRACE(frames);
    ends = 0;
    ParticleSystemBase* effect = CountEnds(effects.Play(name));
    arrange(*effect);
    Frames(frames - 2);
    EXPECT_TRUE(IsOut(effect));
    Frames(5);
    EXPECT_FALSE(IsOut(effect));
    EXPECT_EQ(ends, 1);
  }
  EXPECT_EQ(effects.TrackedCount(), 0u);
}

TEST_F(EffectsTest, AnEffectRemovedOrDestroyedEarlyNeverEndsLater) {
  ParticleSystemBase* removed = CountEnds(effects.Play("Spark"));
  ParticleSystemBase* carried = CountEnds(effects.Play("Spark"));
  Node* unit = Node::Create();
  carried->LockMesh(unit);
  carried->AutoRemoveByTime(0.2f);
  removed->AutoRemoveByLoopOnce();
  Frames();
  effects.Remove(removed);
  unit->Destroy();
  Frames();
  EXPECT_EQ(effects.TrackedCount(), 0u);
  EXPECT_EQ(CountEnds(effects.Play("Spark")), removed);
  Frames(60);
  EXPECT_EQ(ends, 0);
}

TEST_F(EffectsTest, RemovingAnEffectForgetsEveryTrackOfItAndNoOther) {
  ParticleSystemBase* twice = effects.Play("Spark");
  ParticleSystemBase* other = effects.Play("Spark");
  Frames(2);
  // Back in its pool without being removed, it is tracked again when it is played again.
  twice->Remove();
  ASSERT_EQ(effects.Play("Spark"), twice);
  EXPECT_EQ(effects.TrackedCount(), 3u);

  effects.Remove(twice);
  EXPECT_EQ(effects.TrackedCount(), 1u);
  EXPECT_FALSE(IsOut(twice));
  EXPECT_TRUE(IsOut(other));
  effects.Remove(other);
  EXPECT_EQ(effects.TrackedCount(), 0u);
  EXPECT_FALSE(IsOut(other));
}

// Effects forgotten one after another leave the others tracked, in the order they started, and a call on all of them
// reaches those and no other.
TEST_F(EffectsTest, EffectsForgottenInTurnLeaveTheOthersTrackedInOrder) {
  const auto paused = [](const ParticleSystemBase* effect) {
    return std::ranges::all_of(effect->GetNode()->GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::IsPaused);
  };
  std::vector<ParticleSystemBase*> played;
  for (int i = 0; i < 6; ++i) played.push_back(effects.Play("Spark"));
  Frames(2);
  effects.Remove(played[0]);
  effects.Remove(played[2]);
  EXPECT_EQ(effects.TrackedCount(), 4u);
  effects.Pause();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(paused(played[i]), i != 0 && i != 2) << i;
  effects.Resume();

  effects.Remove(played[3]);
  effects.Remove(played[5]);
  EXPECT_EQ(effects.TrackedCount(), 2u);
  effects.Pause(played[3]);
  effects.Pause(played[4]);
  EXPECT_FALSE(paused(played[3])) << "no longer tracked";
  EXPECT_TRUE(paused(played[4]));
  // Given back in the order they started, the last of them comes out first.
  effects.Remove();
  EXPECT_EQ(effects.TrackedCount(), 0u);
  EXPECT_EQ(effects.Play("Spark"), played[4]);
  EXPECT_EQ(effects.Play("Spark"), played[1]);
  EXPECT_EQ(effects.TrackedCount(), 2u);
}

TEST_F(EffectsTest, AUIEffectFollowsTheUIScaleAndWaitsForItsOwner) {
  UIParticleEffect::SetUIScale(0.75f);
  UIParticleEffect* effect = CountEnds(effects.PlayByUI("Spark"));
  effect->AdjustSortOrder(12);
  effect->AutoRemoveByLoopOnce();
  Frames(60);
  const auto* system = effect->GetNode()->Find<ParticleSystem>("Spark/Long");
  EXPECT_EQ(system->GetNode()->LocalScale(), Vec3(1.5f));
  EXPECT_EQ(system->GetNode()->Layer(), engine::kUILayer);
  EXPECT_EQ(system->SortingOrder(), 12);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(IsOut(effect));
  effects.RemoveByUI(effect);
  EXPECT_FALSE(IsOut(effect));
  EXPECT_EQ(system->SortingOrder(), 0);
}

TEST_F(EffectsTest, APoolKeepsItsTypeAndHeadsStayActiveInIt) {
  HeadPoolManager& heads = HeadPoolManager::Instance();
  const Handle<UnitBase> head = heads.Spawn<UnitBase>("Bar");
  EXPECT_EQ(heads.Spawn<GameUnitBaseNew>("Bar"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("PoolManager Spawn:Bar ")));
  heads.Free("Bar", head.Get());
  EXPECT_EQ(head->GetNode()->Path(), "HeadPoolManager/Set [Bar]/Bar");
  EXPECT_TRUE(head->GetNode()->IsActiveInHierarchy());
  heads.Clear();
  EXPECT_FALSE(head);
}

// Spawns of one name in a row, with another name between them, each come from the pool of their own name, and so do
// those after the pools are gone.
TEST_F(EffectsTest, EachSpawnComesFromThePoolOfItsNameAlsoOnceThePoolsAreCleared) {
  PoolManager& pools = PoolManager::Instance();
  for (int round = 0; round < 2; ++round) {
    for (const std::string name : {"Spark", "Spark", "Still", "Spark"}) {
      const ParticleSystemBase* unit = pools.Spawn<ParticleSystemBase>(name);
      ASSERT_NE(unit, nullptr);
      EXPECT_EQ(unit->ResourceName(), name);
      EXPECT_EQ(unit->GetNode()->Name(), name);
    }
    pools.Clear();
  }
}

// A unit of the stock is taken only where a new one would be made, and is then what a new one would have been: last
// among the scene's top nodes, enabled there, and loading its template in the same frames. Units given back top the
// stock up, and it goes with its scene.
TEST_F(EffectsTest, AStockedEffectStandsInForANewOneOnceNoneIsFree) {
  const auto stockHeld = [] {
    for (const Node* root : engine::World::Current().Roots()) {
      if (root->Name() == "Stock [Spark]") return root->ChildCount();
    }
    return -1;
  };
  ParticleSystemBase* reused = effects.Play("Spark");
  Frames(2);
  effects.Remove(reused);
  effects.Stock("Spark", 2);
  EXPECT_EQ(stockHeld(), 2);

  EXPECT_EQ(effects.Play("Spark"), reused) << "a free one comes first";
  EXPECT_TRUE(reused->IsLoaded());
  ParticleSystemBase* stocked = effects.Play("Spark");
  ParticleSystemBase* fresh = effects.Play("Still");
  EXPECT_EQ(stockHeld(), 1);
  const std::vector<Node*> roots = engine::World::Current().Roots();
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[roots.size() - 2], stocked->GetNode());
  EXPECT_EQ(roots.back(), fresh->GetNode());
  EXPECT_TRUE(stocked->IsActiveAndEnabled());
  EXPECT_FALSE(stocked->GetNode()->IsPersistent());
  Frames();
  EXPECT_FALSE(stocked->IsLoaded());
  EXPECT_FALSE(fresh->IsLoaded());
  Frames();
  EXPECT_TRUE(stocked->IsLoaded());
  EXPECT_TRUE(fresh->IsLoaded());

  effects.Remove(stocked);
  effects.Remove(reused);
  EXPECT_EQ(stockHeld(), 2) << "topped up by those given back";
  engine::World::Current().LoadScene(*engine::Template::FromText("Empty"));
  Frames();
  EXPECT_EQ(stockHeld(), -1);
  EXPECT_EQ(effects.Play("Spark"), reused);
  EXPECT_EQ(stockHeld(), -1) << "no stock is kept for a scene that did not ask for one";
  EXPECT_NE(effects.Play("Spark"), nullptr);
}

// A stocked effect makes its instance with the stock, and holds it inert until the template arrives: the instance is
// then enabled where a new one would have been made, in the same frame, and is what a new one would have been. One that
// is given back before its template came is made anew on arrival, as a new one would be.
TEST_F(EffectsTest, AStockedEffectHoldsItsInstanceInertUntilItsTemplateArrives) {
  const auto systems = [](const ParticleSystemBase* effect) {
    return effect->GetNode()->GetComponentsInChildren<ParticleSystem>();
  };
  const auto enabled = [&](const ParticleSystemBase* effect) {
    return std::ranges::count_if(systems(effect), &ParticleSystem::IsActiveAndEnabled);
  };
  effects.Stock("Spark", 2);
  ParticleSystemBase* early = effects.Play("Spark");
  ParticleSystemBase* given = effects.Play("Spark");
  ParticleSystemBase* fresh = effects.Play("Spark");
  ASSERT_EQ(early->GetNode()->ChildCount(), 1);
  const Handle<Node> prepared = early->GetNode()->Child(0);
  ASSERT_EQ(given->GetNode()->ChildCount(), 1);
  const Handle<Node> unseen = given->GetNode()->Child(0);
  EXPECT_EQ(systems(early).size(), 2u);
  EXPECT_EQ(enabled(early), 0);
  EXPECT_EQ(fresh->GetNode()->ChildCount(), 0);

  Frames();
  EXPECT_FALSE(early->IsLoaded());
  EXPECT_EQ(enabled(early), 0) << "not before its template comes";
  effects.Remove(given);
  Frames();
  for (const ParticleSystemBase* effect : {early, given, fresh}) {
    EXPECT_TRUE(effect->IsLoaded());
    ASSERT_EQ(effect->GetNode()->ChildCount(), 1);
    const Node* instance = effect->GetNode()->Child(0);
    EXPECT_TRUE(instance->IsActiveSelf());
    EXPECT_EQ(instance->LocalPosition(), kZero);
    EXPECT_EQ(instance->LocalScale(), kOne);
  }
  EXPECT_EQ(early->GetNode()->Child(0), prepared.Get()) << "the instance made ahead";
  EXPECT_EQ(enabled(early), 2);
  EXPECT_EQ(enabled(fresh), 2);
  EXPECT_EQ(enabled(given), 0) << "back in its pool";
  EXPECT_FALSE(unseen) << "destroyed, and made anew";
  EXPECT_TRUE(std::ranges::all_of(systems(early), &ParticleSystem::IsAlive));
}

// The systems of an instance made ahead are found with it, and reach the effect only when it arrives: what was done to
// the effect before then leaves them as it leaves a new instance's, and what is done after reaches them all.
TEST_F(EffectsTest, AStockedEffectKnowsItsSystemsOnlyOnceItArrives) {
  const auto systems = [](const ParticleSystemBase* effect) {
    return effect->GetNode()->GetComponentsInChildren<ParticleSystem>();
  };
  effects.Stock("Spark", 1);
  ParticleSystemBase* stocked = effects.Play("Spark");
  ParticleSystemBase* fresh = effects.Play("Spark");
  for (ParticleSystemBase* effect : {stocked, fresh}) {
    effect->SetScale(3);
    effect->Pause();
    effect->Stop();
  }
  EXPECT_EQ(systems(stocked).size(), 2u);
  EXPECT_TRUE(std::ranges::none_of(systems(stocked), &ParticleSystem::IsAlive)) << "untouched while inert";
  Frames(2);
  for (ParticleSystemBase* effect : {stocked, fresh}) {
    ASSERT_TRUE(effect->IsLoaded());
    EXPECT_FLOAT_EQ(effect->MaxTime(), 0.5f);
    ASSERT_EQ(systems(effect).size(), 2u);
    for (const ParticleSystem* system : systems(effect)) {
      EXPECT_TRUE(system->IsAlive());
      EXPECT_FALSE(system->IsPaused());
      EXPECT_EQ(system->GetNode()->LocalScale(), Vec3(3));
    }
    effect->Pause();
    EXPECT_TRUE(std::ranges::all_of(systems(effect), &ParticleSystem::IsPaused));
  }
}

}  // namespace
}  // namespace emberwick::framework
