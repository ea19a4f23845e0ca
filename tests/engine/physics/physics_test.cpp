#include "engine/physics/physics.h"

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

}  // namespace
}  // namespace emberwick::engine
