#include <string>
#include <utility>

#include "framework/core/entity/update_component.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

struct Probe : Entity {
  Probe(std::string& log, std::string name) : log(log) { SetName(std::move(name)); }
  void Update() override {
    log += Name() + ".tick ";
    onUpdate();
  }
  void OnDestroy() override {
    log += Name() + ".destroy ";
    onDestroy();
  }

  std::string& log;
  Delegate<> onUpdate;
  Delegate<> onDestroy;
};

struct Part : Component {
  explicit Part(std::string& log, bool startsEnabled = true) : log(log), startsEnabled(startsEnabled) {}
  bool DefaultEnable() const override { return startsEnabled; }
  void Update() override { log += "part.tick "; }
  void OnDisable() override { log += "part.disable "; }
  void OnDestroy() override { log += "part.destroy "; }

  std::string& log;
  bool startsEnabled;
};

template <int N>
struct Numbered : Component {
  explicit Numbered(std::string& log) : log(log) {}
  void OnDestroy() override {
    log += std::to_string(N) + (GetEntity()->template GetComponent<Numbered<0>>() ? "+ " : "- ");
  }

  std::string& log;
};

struct Hit {
  int damage;
};

struct Heal {
  int amount;
};

struct Mend {
  int amount;
};

class EntityTest : public FrameworkTest {
 protected:
  Probe* Ticking(std::string name) {
    auto* probe = root->AddChild<Probe>(log, std::move(name));
    probe->AddComponent<UpdateComponent>();
    return probe;
  }
  std::string TakeLog() { return std::exchange(log, {}); }

  std::string log;
  Probe* root = Entity::Create<Probe>(log, "root");
};

TEST_F(EntityTest, ATreeGoesLastChildFirstAndStaysReadableForTheFrame) {
  root->AddComponent<Part>(log);
  const Handle<Probe> first = root->AddChild<Probe>(log, "a");
  root->AddChild<Probe>(log, "b")->onDestroy = {root, [] { throw std::runtime_error("swallowed"); }};
  Entity::Destroy(root);
  Entity::Destroy(root);
  EXPECT_EQ(log, "root.destroy b.destroy a.destroy part.destroy part.disable ");
  EXPECT_FALSE(first);
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_EQ(first->Parent(), root);
  EXPECT_THROW(root->GetTypeChildren<Probe>(), std::logic_error);
  Frames();
  EXPECT_EQ(first.Peek(), nullptr);
  EXPECT_EQ(EntityRegistry::Instance().EntityCount(), 0u);
}

// A few components or many, every hook runs in the order they came while all of them can still be found.
TEST_F(EntityTest, ComponentsGoInTheirOrderWhileAllAreStillThere) {
  for (const bool many : {false, true}) {
    Probe* probe = root->AddChild<Probe>(log, "p");
    [&]<int... N>(std::integer_sequence<int, N...>) {
      (probe->AddComponent<Numbered<N>>(log), ...);
    }(std::make_integer_sequence<int, 3>{});
    if (many) {
      [&]<int... N>(std::integer_sequence<int, N...>) {
        (probe->AddComponent<Numbered<N + 3>>(log), ...);
      }(std::make_integer_sequence<int, 8>{});
    }
    Entity::Destroy(probe);
    EXPECT_EQ(TakeLog(), many ? "p.destroy 0+ 1+ 2+ 3+ 4+ 5+ 6+ 7+ 8+ 9+ 10+ " : "p.destroy 0+ 1+ 2+ ");
    EXPECT_EQ(probe->GetComponent<Numbered<0>>(), nullptr);
  }
}

TEST_F(EntityTest, ChildrenAreFoundByIdNameAndTypeUntilTheyLeave) {
  EXPECT_THROW(root->GetTypeChildren<Probe>(), std::logic_error);
  Probe* child = root->AddIdChild<Probe>(7, log, "a");
  EXPECT_THROW(root->AddIdChild<Probe>(7, log, "twin"), std::logic_error);
  EXPECT_EQ(root->GetIdChild(7), child);
  EXPECT_EQ(root->Find<Probe>("a"), child);

  MasterEntity::Create()->SetChild(child);
  EXPECT_EQ(root->Find("a"), nullptr);
  EXPECT_TRUE(root->GetTypeChildren<Probe>().empty());
  MasterEntity::Destroy();
  EXPECT_EQ(log, "a.destroy ");
  EXPECT_THAT(EntityRegistry::Instance().Entities<Probe>(), testing::ElementsAre(root));
}

// Lookups by type mean the exact type and keep the order in which the children came, however the others of the same
// parent come and go around them.
TEST_F(EntityTest, TypedLookupsKeepTheChildrensOrderAsOthersComeAndGo) {
  struct Kin : Probe {
    using Probe::Probe;
  };
  Probe* a = root->AddChild<Probe>(log, "a");
  Kin* twin = root->AddChild<Kin>(log, "b");
  Probe* b = root->AddChild<Probe>(log, "b");
  Probe* c = root->AddChild<Probe>(log, "c");
  Kin* d = root->AddChild<Kin>(log, "d");
  EXPECT_EQ(root->Find<Probe>("b"), b);
  EXPECT_EQ(root->Find<Kin>("b"), twin);

  Entity::Destroy(a);
  Entity::Destroy(twin);
  Entity* elsewhere = root->AddChild<Probe>(log, "elsewhere");
  elsewhere->SetChild(b);
  root->SetChild(b);
  Kin* e = root->AddChild<Kin>(log, "e");
  EXPECT_THAT(root->GetTypeChildren<Probe>(), testing::ElementsAre(c, elsewhere, b));
  EXPECT_THAT(root->GetTypeChildren<Kin>(), testing::ElementsAre(d, e));
  EXPECT_EQ(root->Find<Kin>("b"), nullptr);
  EXPECT_EQ(root->Find("b"), b);

  Entity::Destroy(d);
  Entity::Destroy(e);
  EXPECT_TRUE(root->GetTypeChildren<Kin>().empty());
  EXPECT_THROW(b->GetTypeChildren<Kin>(), std::logic_error);
  EXPECT_EQ(b->Find<Kin>("b"), nullptr);
}

// Kinds made and ended in turn, more of them than the registry keeps at hand, each stay listed under their own type.
TEST_F(EntityTest, TheRegistryListsEachKindApartWhileKindsComeAndGoInTurn) {
  struct Spark : Entity {};
  struct Ember : Entity {};
  std::vector<Spark*> sparks;
  std::vector<Ember*> embers;
  std::vector<Handle<Entity>> ended;
  for (int i = 0; i < 3; ++i) {
    sparks.push_back(root->AddChild<Spark>());
    embers.push_back(root->AddChild<Ember>());
    Probe* probe = root->AddChild<Probe>(log, "p");
    ended.push_back(probe);
    Entity::Destroy(probe);
  }
  ended.push_back(sparks[1]);
  Entity::Destroy(sparks[1]);
  sparks.erase(sparks.begin() + 1);
  ended.push_back(embers[0]);
  Entity::Destroy(embers[0]);
  embers.erase(embers.begin());
  Frames();

  auto& registry = EntityRegistry::Instance();
  EXPECT_EQ(registry.Entities<Spark>(), sparks);
  EXPECT_EQ(registry.Entities<Ember>(), embers);
  EXPECT_THAT(registry.Entities<Probe>(), testing::ElementsAre(root));
  EXPECT_EQ(registry.EntityCount(), 1 + sparks.size() + embers.size());
  for (const Handle<Entity>& entity : ended) EXPECT_EQ(entity.Peek(), nullptr);
}

TEST_F(EntityTest, AComponentIsUniqueAndTicksOnlyWhileEnabled) {
  Part* part = root->AddComponent<Part>(log, false);
  EXPECT_THROW(root->AddComponent<Part>(log), std::logic_error);
  Frames();
  part->SetEnable(true);
  Frames();
  root->RemoveComponent<Part>();
  Frames();
  EXPECT_EQ(log, "part.tick part.disable part.destroy ");
  EXPECT_THROW(root->RemoveComponent<Part>(), std::logic_error);
}

// The frame keeps its own copy of each flag, in its own list: both must follow the components as others leave it.
TEST_F(EntityTest, AnEnabledComponentTicksInItsTurnAfterOthersHaveLeft) {
  Probe* gone = root->AddChild<Probe>(log, "gone");
  gone->AddComponent<Part>(log);
  Part* older = root->AddChild<Probe>(log, "older")->AddComponent<Part>(log, false);
  Probe* younger = Ticking("b");
  Frames();
  EXPECT_EQ(TakeLog(), "b.tick part.tick ");

  Entity::Destroy(gone);
  Frames();
  TakeLog();
  younger->onUpdate = {younger, [&] { older->SetEnable(true); }};
  Frames();
  EXPECT_EQ(TakeLog(), "b.tick part.tick ");
  younger->onUpdate = {};
  older->SetEnable(false);
  Frames();
  EXPECT_EQ(TakeLog(), "part.disable b.tick ");
}

TEST_F(EntityTest, TicksRunLastToFirstWhileEntitiesComeAndGo) {
  Ticking("a");
  Probe* victim = Ticking("b");
  Probe* killer = Ticking("c");
  killer->onUpdate = {killer, [&] {
                        Entity::Destroy(victim);
                        Entity::Destroy(killer);
                        Ticking("d");
                      }};
  Frames();
  EXPECT_EQ(TakeLog(), "c.tick b.destroy c.destroy a.tick ");
  Frames();
  EXPECT_EQ(TakeLog(), "d.tick a.tick ");
}

TEST_F(EntityTest, TeardownSurvivesReentryAndSweepsUpLatecomers) {
  Probe* child = Ticking("a");
  child->onDestroy = {child, [&] { Entity::Destroy(root); }};
  Entity::Destroy(child);
  EXPECT_EQ(TakeLog(), "a.destroy root.destroy ");

  Ticking("late");
  root->AddComponent<Part>(log);
  FreeRetired();
  Frames();
  EXPECT_EQ(TakeLog(), "late.destroy part.destroy part.disable ");
  EXPECT_EQ(EntityRegistry::Instance().EntityCount() + EntityRegistry::Instance().ComponentCount(), 0u);
}

// Hooks may change the tree that is being torn down: a child let go of by its parent's hook lives on, one that a
// sibling's hook moves goes with its new parent, and neither is sought among the children that are left.
TEST_F(EntityTest, ATeardownLeavesAloneTheChildrenThatItsHooksTookAway) {
  Probe* other = Entity::Create<Probe>(log, "other");
  Probe* a = root->AddChild<Probe>(log, "a");
  Probe* b = root->AddChild<Probe>(log, "b");
  Probe* c = root->AddChild<Probe>(log, "c");
  Probe* d = root->AddChild<Probe>(log, "d");
  root->onDestroy = {root, [&] { root->RemoveChild(c); }};
  d->onDestroy = {d, [&] { other->SetChild(a); }};
  Entity::Destroy(root);
  EXPECT_EQ(TakeLog(), "root.destroy d.destroy b.destroy ");
  EXPECT_EQ(root->ChildCount(), 0u);
  EXPECT_TRUE(b->IsDisposed());
  EXPECT_TRUE(IsAlive(c));
  EXPECT_EQ(c->Parent(), root);
  EXPECT_THAT(other->GetChildren(), testing::ElementsAre(a));

  Entity::Destroy(c);
  other->SetChild(c);
  EXPECT_THAT(other->GetChildren(), testing::ElementsAre(a));
  Entity::Destroy(other);
  EXPECT_EQ(TakeLog(), "c.destroy other.destroy a.destroy ");
  Frames();
  EXPECT_EQ(EntityRegistry::Instance().EntityCount(), 0u);
}

// Asking ahead for a teardown's memory, at every level and over a tree whose children and neighbours of its kind have
// come and gone, reads only what is still there and changes nothing of the teardown.
TEST_F(EntityTest, AskingAheadOfATeardownChangesNothingOfIt) {
  Probe* other = Entity::Create<Probe>(log, "other");
  Probe* a = root->AddChild<Probe>(log, "a");
  Probe* b = root->AddChild<Probe>(log, "b");
  b->AddChild<Probe>(log, "b1")->AddChild<Probe>(log, "b11");
  Probe* c = root->AddChild<Probe>(log, "c");
  Probe* neighbour = Entity::Create<Probe>(log, "neighbour");
  Entity::Destroy(c);
  other->SetChild(a);
  Entity::Destroy(neighbour);
  EXPECT_EQ(TakeLog(), "c.destroy neighbour.destroy ");
  // Those that went are freed, and what asks ahead no longer finds them.
  Frames();
  root->AddComponent<Part>(log);
  for (int level = 0; level < 8; ++level) {
    root->AskAheadOfDestroy(level);
    other->AskAheadOfDestroy(level);
  }
  Entity::Destroy(root);
  EXPECT_EQ(TakeLog(), "root.destroy b.destroy b1.destroy b11.destroy part.destroy part.disable ");
  EXPECT_THAT(other->GetChildren(), testing::ElementsAre(a));
  Entity::Destroy(other);
  EXPECT_EQ(TakeLog(), "other.destroy a.destroy ");
  Frames();
  EXPECT_EQ(EntityRegistry::Instance().EntityCount(), 0u);
}

// A component's hook may end a later one, which then does not run twice, or add one, which is swept up when the
// entity is freed; the others go as ever, in their order.
TEST_F(EntityTest, ComponentHooksThatEndOrAddComponentsKeepTheOrder) {
  struct Changer : Component {
    explicit Changer(std::string& log) : log(log) {}
    void OnDestroy() override {
      log += "changer ";
      GetEntity()->RemoveComponent<Numbered<2>>();
      GetEntity()->AddComponent<Numbered<3>>(log);
    }
    std::string& log;
  };
  Probe* probe = root->AddChild<Probe>(log, "p");
  probe->AddComponent<Numbered<0>>(log);
  probe->AddComponent<Changer>(log);
  probe->AddComponent<Numbered<1>>(log);
  probe->AddComponent<Numbered<2>>(log);
  Entity::Destroy(probe);
  EXPECT_EQ(TakeLog(), "p.destroy 0+ changer 2+ 1+ ");
  EXPECT_EQ(probe->GetComponent<Numbered<0>>(), nullptr);
  EXPECT_NE(probe->GetComponent<Numbered<3>>(), nullptr);
  FreeRetired();
  EXPECT_EQ(TakeLog(), "3- ");
  EXPECT_EQ(EntityRegistry::Instance().ComponentCount(), 0u);
}

TEST_F(EntityTest, LocalEventsReachTheirHandlersAndDoNotCatch) {
  int total = 0;
  const Delegate<void(const Hit&)> add{root, [&](const Hit& hit) { total += hit.damage; }};
  const Handle<SubscribeSubject> subject = root->Subscribe<Hit>(add);
  root->Publish(Hit{3});
  root->UnSubscribe(add);
  root->Publish(Hit{4});
  EXPECT_FALSE(subject);

  root->Subscribe<Hit>({root, [](const Hit&) { throw std::runtime_error("boom"); }});
  root->Subscribe<Hit>(add);
  EXPECT_THROW(root->Publish(Hit{5}), std::runtime_error);
  EXPECT_EQ(total, 3);

  const Delegate<void(Entity*)> note{root, [&](Entity* entity) { log += entity->Name(); }};
  root->OnEvent("ping", note);
  root->FireEvent("ping");
  root->OffEvent("ping", note);
  root->FireEvent("ping");
  EXPECT_EQ(log, "root");
}

TEST_F(EntityTest, AnEventThatNobodyListensForGoesNowhereAndALaterListenerHearsWhatFollows) {
  int healed = 0;
  root->Publish(Heal{1});
  // Now the entity holds handlers, but none for a heal.
  root->Subscribe<Hit>({root, [](const Hit&) {}});
  root->Publish(Heal{2});
  root->Subscribe<Heal>({root, [&](const Heal& heal) { healed += heal.amount; }});
  EXPECT_EQ(root->Publish(Heal{4}).amount, 4);
  EXPECT_EQ(healed, 4);
}

// A publish asks first whether any entity at all listens for its event, so what is counted must follow every way a
// handler comes and goes.
TEST_F(EntityTest, AListenerHearsWhileOthersComeAndGoAndWhenAllAreGoneNobodyIsCounted) {
  int mended = 0;
  auto* gone = root->AddChild<Probe>(log, "gone");
  auto* kept = root->AddChild<Probe>(log, "kept");
  const Delegate<void(const Mend&)> mend{kept, [&](const Mend& event) { mended += event.amount; }};
  gone->Subscribe<Mend>({gone, [&](const Mend&) { mended += 100; }});
  gone->Subscribe<Mend>({gone, [&](const Mend&) { mended += 100; }});
  kept->Subscribe<Mend>(mend);
  Entity::Destroy(gone);
  FreeRetired();
  kept->Publish(Mend{1});
  EXPECT_EQ(mended, 1);

  kept->UnSubscribe(mend);
  EXPECT_FALSE(EventComponent::AnyListens<Mend>());
  kept->Publish(Mend{2});
  kept->Subscribe<Mend>(mend);
  kept->Subscribe<Mend>(mend);
  kept->UnSubscribe(mend);
  kept->Publish(Mend{4});
  EXPECT_EQ(mended, 5);
  Entity::Destroy(kept);
  FreeRetired();
  EXPECT_FALSE(EventComponent::AnyListens<Mend>());
}

}  // namespace
}  // namespace emberwick::framework
