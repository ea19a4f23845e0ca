#include "engine/physics/physics.h"

#include <string>

#include "engine/physics/character_mover.h"

#include "support/world_test.h"

namespace emberwick::engine {
namespace {

class PhysicsTest : public WorldTest {
 protected:
  static Collider* Body(std::string name, float x) {
    Node* node = Node::Create(std::move(name));
    node->SetPosition({x, 0, 0});
    return node->AddComponent<CapsuleCollider>();
  }

  SphereCollider* Zone(float radius) {
    auto* zone = Node::Create("zone")->AddComponent<SphereCollider>();
    zone->SetRadius(radius);
    zone->SetOnEnter(Note('+'));
    zone->SetOnStay(Note('='));
    zone->SetOnExit(Note('-'));
    return zone;
  }

  Collider::Listener Note(char sign) {
    return Collider::Listener::Unowned([this, sign](Collider& other) { heard += sign + other.GetNode()->Name(); });
  }

  std::string Step() {
    world.On(Phase::Physics).Emit();
    FreeRetired();
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(PhysicsTest, ContactsEnterStayAndLeaveInTheOrderOfEnabling) {
  Collider *a = Body("a", 2), *b = Body("b", -2), *c = Body("c", 0), *d = Body("d", 9);
  Collider* zone = Zone(3);
  EXPECT_EQ(Step(), "+a+b+c");

  a->GetNode()->SetPosition({9, 0, 0});
  d->GetNode()->SetPosition(kZero);
  EXPECT_EQ(Step(), "-a=b=c+d");

  b->GetNode()->SetActive(false);
  c->GetNode()->Destroy();
  EXPECT_EQ(Step(), "-b=d");

  zone->SetEnabled(false);
  zone->SetEnabled(true);
  EXPECT_EQ(Step(), "+d");
}

TEST_F(PhysicsTest, AListenerMayEndOthersAndItselfInMidStep) {
  Collider *a = Body("a", 0), *b = Body("b", 0);
  Body("c", 0);
  Body("d", 0);
  Collider* zone = Zone(1);
  zone->SetOnEnter({zone, [&](Collider& other) {
                      heard += other.GetNode()->Name();
                      (&other == a ? b : zone)->GetNode()->Destroy();
                    }});
  EXPECT_EQ(Step(), "ac");
  EXPECT_EQ(Step(), "");
}

// Each collider that is to enter is told ahead at every contact before its own, counted here by how many contacts
// ahead it is; one that stays is not, nor one that has gone in the meantime.
TEST_F(PhysicsTest, CollidersAboutToEnterAreToldAheadAsTheyComeNearer) {
  Collider *a = Body("a", 0), *b = Body("b", 0), *c = Body("c", 0);
  Collider* zone = Zone(1);
  zone->SetOnEnterAhead(Collider::AheadListener::Unowned([this](Collider& other, int level) {
    heard += other.GetNode()->Name() + std::to_string(Collider::kAheadLevels - level);
  }));
  EXPECT_EQ(Step(), "b1c2+ac1+b+c");

  Body("d", 0);
  EXPECT_EQ(Step(), "d3=ad2=bd1=c+d");

  a->GetNode()->SetPosition({9, 0, 0});
  b->GetNode()->SetPosition({9, 0, 0});
  c->GetNode()->SetPosition({9, 0, 0});
  EXPECT_EQ(Step(), "-a-b-c=d");
  zone->SetOnEnter({zone, [&](Collider& other) {
                      heard += "+" + other.GetNode()->Name();
                      if (&other == a) c->GetNode()->Destroy();
                    }});
  for (Collider* body : {a, b, c}) body->GetNode()->SetPosition(kZero);
  EXPECT_EQ(Step(), "b1c2+a+b=d");
}

TEST_F(PhysicsTest, ListenersGivenLateOrInMidCallTakeOverInTheNextStepInTheOrderOfEnabling) {
  Body("a", 0);
  auto* early = Node::Create("early")->AddComponent<SphereCollider>();
  Zone(1);
  EXPECT_EQ(Step(), "+a+early");

  early->SetOnEnter({early, [&](Collider& other) {
                       heard += "1" + other.GetNode()->Name();
                       early->SetOnEnter(Note('+'));
                       early->SetOnStay(Note('='));
                     }});
  EXPECT_EQ(Step(), "1a+zone=a=early");
  Body("b", 0);
  EXPECT_EQ(Step(), "=a=zone+b=a=early+b");

  early->SetOnEnter({});
  early->SetOnStay({});
  EXPECT_EQ(Step(), "=a=early=b");
}

TEST_F(PhysicsTest, ShapesFollowScaleAndLayersFilterContactsAndRays) {
  Body("a", 3);
  Collider* b = Body("b", 4);
  b->GetNode()->SetLayer(3);
  Collider* zone = Zone(1);
  zone->SetContactLayers(MaskOf(3));
  zone->GetNode()->SetLocalScale({1, 4, 1});
  EXPECT_EQ(Step(), "+b");

  const Physics& physics = Physics::Instance();
  EXPECT_NEAR(physics.Raycast(kZero, {2, 0, 0}).value().point.x, 2.5, 0.01);
  EXPECT_EQ(physics.Raycast(kZero, kRight, 10, MaskOf(3)).value().collider, b);
  EXPECT_FALSE(physics.Raycast(kZero, kRight, 2));
}

TEST_F(PhysicsTest, ListenersThatHearDifferentLayersEachHearTheirOwnInOrder) {
  Collider* a = Body("a", 0);
  Collider* b = Body("b", 0);
  b->GetNode()->SetLayer(3);
  Body("c", 0);
  Collider* picky = Zone(1);
  picky->GetNode()->SetName("picky");
  picky->SetContactLayers(MaskOf(3));
  Collider* other = Zone(1);
  other->GetNode()->SetName("other");
  other->SetOnStay({});
  picky->SetOnEnter(Note('p'));
  // Each zone hears the other only where it hears the other's layer; the one without a listener for staying is told
  // nothing of what stays.
  EXPECT_EQ(Step(), "pb+a+b+c+picky");
  a->GetNode()->SetLayer(3);
  EXPECT_EQ(Step(), "pa=b");
}

TEST_F(PhysicsTest, AListenerHearsOnlyTheKindsItHearsAndAColliderThatChangesKindEntersOrLeaves) {
  constexpr ContactKinds kHero = kFirstKind << 1;
  Collider* a = Body("a", 0);
  Collider* hero = Body("hero", 0.5f);
  hero->SetKinds(kHero);
  Body("c", 0)->SetKinds(kFirstKind | kHero);
  Collider* picky = Zone(1);
  picky->GetNode()->SetName("picky");
  picky->SetContactKinds(kHero);
  Collider* any = Zone(1);
  any->GetNode()->SetName("any");
  any->SetOnStay({});
  picky->SetOnStay({});
  picky->SetOnEnter(Note('p'));
  // Of the other zone, which is of the first kind, the picky one hears nothing; the other hears every kind.
  EXPECT_EQ(Step(), "pheropc+a+hero+c+picky");
  a->SetKinds(kHero);
  hero->SetKinds(kFirstKind);
  EXPECT_EQ(Step(), "-heropa");
}

// Many colliders of every shape piled onto one spot, some on it and some round it, listeners among them that hear some
// layers and kinds: in every step, each listener hears just what a test of each pair would find, in the order of
// enabling.
TEST_F(PhysicsTest, ListenersInADensePileHearWhatATestOfEveryPairFinds) {
  constexpr ContactKinds kOther = kFirstKind << 1;
  Random random(7);
  const auto place = [&](Collider& collider) {
    // Most lie within a unit of the middle, the rest anywhere within a dozen.
    const float reach = random.Value() < 0.8f ? 1.f : 12.f;
    collider.GetNode()->SetPosition(
        {random.Range(-reach, reach), random.Range(-0.5f, 0.5f), random.Range(-reach, reach)});
    collider.GetNode()->SetRotation(FromYaw(random.Range(0.f, 360.f)) *
                                    glm::angleAxis(random.Range(-1.f, 1.f), kRight));
  };
  const auto make = [&](int i) -> Collider* {
    Node* node = Node::Create("n" + std::to_string(i));
    Collider* collider = nullptr;
    switch (i % 3) {
      case 0: collider = node->AddComponent<SphereCollider>(); break;
      case 1: {
        auto* box = node->AddComponent<BoxCollider>();
        box->SetSize({random.Range(0.2f, 2.f), random.Range(0.2f, 2.f), random.Range(0.2f, 2.f)});
        collider = box;
        break;
      }
      default: {
        auto* capsule = node->AddComponent<CapsuleCollider>();
        capsule->SetRadius(random.Range(0.1f, 0.6f));
        collider = capsule;
      }
    }
    if (random.Value() < 0.3f) node->SetLayer(3);
    if (random.Value() < 0.3f) collider->SetKinds(kOther);
    place(*collider);
    return collider;
  };

  std::vector<Collider*> colliders;
  std::vector<std::vector<Collider*>> heard;
  struct Hearing {
    Collider* listener;
    LayerMask layers;
    ContactKinds kinds;
  };
  std::vector<Hearing> listeners;
  for (int i = 0; i < 160; ++i) {
    Collider* collider = colliders.emplace_back(make(i));
    if (i % 8 != 0) continue;
    // One listener in eight is wide enough to cover many cells of the grid.
    if (i % 64 == 0) collider->GetNode()->SetLocalScale(Vec3(20.f));
    const LayerMask layers[] = {kAllLayers, MaskOf(kDefaultLayer), MaskOf(3)};
    const ContactKinds kinds[] = {kAllKinds, kFirstKind, kOther};
    const Hearing& hearing = listeners.emplace_back(collider, layers[random.Index(3)], kinds[random.Index(3)]);
    collider->SetContactLayers(hearing.layers);
    collider->SetContactKinds(hearing.kinds);
    const size_t index = heard.size();
    heard.emplace_back();
    const auto note = Collider::Listener::Unowned([&heard, index](Collider& other) { heard[index].push_back(&other); });
    collider->SetOnEnter(note);
    collider->SetOnStay(note);
  }

  for (int round = 0; round < 3; ++round) {
    for (auto& list : heard) list.clear();
    Step();
    for (size_t l = 0; l < listeners.size(); ++l) {
      const auto& [listener, layers, kinds] = listeners[l];
      std::vector<Collider*> expected;
      for (Collider* other : colliders) {
        if (other == listener || !(MaskOf(other->GetNode()->Layer()) & layers) || !(other->Kinds() & kinds)) continue;
        if (Overlap(listener->WorldVolume(), other->WorldVolume())) expected.push_back(other);
      }
      EXPECT_EQ(heard[l], expected) << "listener " << listener->GetNode()->Name() << " in round " << round;
    }
    for (Collider* collider : colliders) place(*collider);
  }
}

TEST_F(PhysicsTest, ListenersFarApartEachHearOnlyWhatIsNearThem) {
  // A row of small zones far apart on a layer of their own, a long box among them, and a wide zone over all.
  for (int i = 0; i <= 10; ++i) {
    Collider* zone = Zone(1);
    zone->GetNode()->SetName("z" + std::to_string(i));
    zone->GetNode()->SetLayer(3);
    zone->GetNode()->SetPosition({i * 10.f, 0, 0});
    zone->SetContactLayers(MaskOf(kDefaultLayer));
    zone->SetOnStay({});
    zone->SetOnEnter(Note('0' + i % 10));
  }
  auto* strip = Node::Create("strip")->AddComponent<BoxCollider>();
  strip->GetNode()->SetLayer(3);
  strip->GetNode()->SetPosition({60, 0, 5});
  strip->SetSize({80, 1, 1});
  strip->SetContactLayers(MaskOf(kDefaultLayer));
  strip->SetOnEnter(Note('s'));
  Collider* wide = Zone(200);
  wide->GetNode()->SetName("wide");
  wide->GetNode()->SetLayer(4);
  wide->SetOnStay({});
  wide->SetOnEnter(Note('w'));
  Collider* a = Body("a", 10.5);
  Body("b", 55)->GetNode()->SetPosition({55, 0, 4.2f});
  Body("c", 98.7);
  Body("d", 20);
  EXPECT_EQ(Step(), "1a2d0csbwz0wz1wz2wz3wz4wz5wz6wz7wz8wz9wz10wstripwawbwcwd");

  a->GetNode()->SetPosition({-0.9f, 0, 0});
  EXPECT_EQ(Step(), "0a-a");
}

TEST_F(PhysicsTest, ASphereFindsTheCollidersOfItsLayersAndSolidOnesAlone) {
  Collider* a = Body("a", 3);
  Collider* b = Body("b", 4);
  b->GetNode()->SetLayer(3);
  b->SetSolid(true);
  const Physics& physics = Physics::Instance();
  EXPECT_EQ(physics.OverlapSphere({3.5f, 0, 0}, 0.5f), (std::vector<Collider*>{a, b}));
  EXPECT_EQ(physics.OverlapSphere({3.5f, 0, 0}, 0.5f, MaskOf(3)), std::vector<Collider*>{b});
  EXPECT_EQ(physics.OverlapSphere({3.5f, 0, 0}, 0.5f, kAllLayers, true), std::vector<Collider*>{b});
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1).empty());
}

// Those that leave together are out of every query at once, and those that stay, or come back, keep the order of
// enabling.
TEST_F(PhysicsTest, ACrowdThatLeavesAtOnceIsGoneFromRaysSpheresAndContactsAndTheRestKeepTheirOrder) {
  std::vector<Collider*> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(Body(std::string(1, static_cast<char>('a' + i)), 0));
  Collider* zone = Zone(1);
  EXPECT_EQ(Step(), "+a+b+c+d+e+f+g+h+i+j+k+l");
  for (int i = 0; i < 12; ++i) {
    if (i % 3 != 1) crowd[i]->SetEnabled(false);
  }
  const Physics& physics = Physics::Instance();
  EXPECT_EQ(physics.OverlapSphere(kZero, 0.5f),
            (std::vector<Collider*>{crowd[1], crowd[4], crowd[7], crowd[10], zone}));
  crowd[0]->SetEnabled(true);
  crowd[4]->SetEnabled(false);
  EXPECT_EQ(physics.OverlapSphere(kZero, 0.5f),
            (std::vector<Collider*>{crowd[1], crowd[7], crowd[10], zone, crowd[0]}));
  EXPECT_EQ(Step(), "-a-c-d-e-f-g-i-j-l=b=h=k+a");
  EXPECT_EQ(Step(), "=b=h=k=a");
  // Of colliders at one distance, a ray finds the first enabled.
  zone->SetEnabled(false);
  crowd[1]->SetEnabled(false);
  EXPECT_EQ(physics.Raycast({-5, 0.5f, 0}, {1, 0, 0})->collider, crowd[7]);
}

// A slab whose top is at y 0 on layer 2, solid or not.
BoxCollider* Slab(bool solid, int layer = 2) {
  Node* node = Node::Create("slab");
  node->SetLayer(layer);
  node->SetPosition({0, -0.5f, 0});
  auto* slab = node->AddComponent<BoxCollider>();
  slab->SetSize({10, 1, 10});
  slab->SetSolid(solid);
  return slab;
}

TEST_F(PhysicsTest, ACharacterMoverStandsOnSolidGroundOfItsLayersAndFallsOffItsEdge) {
  Slab(true);
  auto* mover = Node::Create("walker")->AddComponent<CharacterMover>();
  mover->SetGroundLayers(MaskOf(2));
  mover->GetNode()->SetPosition({0, 1, 0});
  EXPECT_FALSE(mover->CheckGround());
  mover->Move({0, -0.8f, 0});
  EXPECT_FALSE(mover->IsGrounded());
  mover->Move({1, -0.5f, 0});
  EXPECT_EQ(mover->GetNode()->Position(), Vec3(1, 0, 0));
  EXPECT_TRUE(mover->IsGrounded());
  // Past the edge nothing holds it.
  mover->Move({6, -0.1f, 0});
  EXPECT_FALSE(mover->IsGrounded());
  mover->Move({0, -1, 0});
  EXPECT_NEAR(mover->GetNode()->Position().y, -1.1f, 1e-5f);

  // A slab that is only a trigger, or on another layer, is no ground.
  for (const auto& [solid, layer] : {std::pair{false, 2}, std::pair{true, 4}}) {
    Slab(solid, layer)->GetNode()->SetPosition({20, -0.5f, 0});
    mover->GetNode()->SetPosition({20, 0.2f, 0});
    mover->Move({0, -0.5f, 0});
    EXPECT_FALSE(mover->IsGrounded()) << solid << " " << layer;
    EXPECT_NEAR(mover->GetNode()->Position().y, -0.3f, 1e-5f);
  }
}

}  // namespace
}  // namespace emberwick::engine
