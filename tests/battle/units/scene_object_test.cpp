/*
 * Drives a bare unit and its components through waking, updating, removal, death and disposal, and
 * checks the attributes, events, model lookup and positions that go with them. Dummy and Piece
 * write their hooks as words into one string on the unit, so the tests compare the order of calls
 * as text. GoogleTest builds the fixture anew for each test, which therefore starts with a fresh
 * unit. Component updates come when a test steps the world.
 */
#include "battle/units/attributes/attribute_component.h"
#include "battle/units/base/scene_actor_unit.h"
#include "battle/units/base/scene_helper.h"
#include "battle/units/base/scene_object_event.h"
#include "battle/units/model/model_component.h"
#include "engine/base/console.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/template.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "support/world_test.h"

namespace emberwick::battle {
namespace {

class Dummy final : public SceneActorUnit {
 public:
  // Empties the log as it is read, so the next comparison sees just what came after this call.
  std::string TakeLog() { return std::exchange(log, ""); }

  std::string log;

 private:
  void OnDead() override { log += "dead "; }
  void OnDispose() override { log += "dispose "; }
  void OnSetPosition() override { log += "placed "; }
};

// A unit refuses a second component of the same class, so the letter makes a class of its own for
// each Piece and marks its words in the log. With kEnabled false the tests expect neither setup
// nor on after waking, yet still expect updates.
template <char kName, bool kEnabled = true>
class Piece final : public SceneObjectComponent {
 public:
  std::function<void()> onUpdate, onDestroy;

 private:
  // The cast is unchecked, so the owner must be a Dummy. For kName 'a' and the hook "on" this
  // appends "a.on ", and the trailing space is part of what the tests expect.
  void Note(const char* hook) { static_cast<Dummy*>(Owner())->log += std::string{kName, '.'} + hook + " "; }

  bool DefaultEnable() const override { return kEnabled; }
  void Awake() override { Note("awake"); }
  // The data must hold a const char*, or any_cast throws std::bad_any_cast.
  void Awake(const std::any& data) override { Note(std::any_cast<const char*>(data)); }
  void Setup() override { Note("setup"); }
  void OnEnable() override { Note("on"); }
  void OnDisable() override { Note("off"); }
  void Update() override {
    Note("update");
    // The callback is taken out of the member before it runs: it fires in one frame only, and it
    // outlives the call even if it removes this component.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void OnDestroy() override {
    Note("destroy");
    // Noted beforehand, so a callback that throws still leaves its word in the log.
    if (onDestroy) onDestroy();
  }
};

class SceneObjectTest : public WorldTest {
 protected:
  ~SceneObjectTest() override { framework::TearDownSingletons(); }

  // Registration comes first because the template text names NavGround. The ground lies at height
  // 2, the height that the position tests look for.
  void LoadGround() {
    engine::RegisterNavigationComponents(world.Components());
    engine::Template::FromText("Ground pos=0,2,0 +NavGround size=21,21")->Instantiate();
  }

  Dummy* unit = framework::GameUnitCreater::CreateGameUnit<Dummy>();
};

TEST_F(SceneObjectTest, ComponentsAreWokenUpdatedAndRemovedInOrder) {
  auto* a = unit->AddSceneComponent<Piece<'a'>>();
  unit->AddSceneComponent<Piece<'b', false>>("data");
  EXPECT_THROW(unit->AddSceneComponent<Piece<'a'>>(), std::logic_error);
  EXPECT_EQ(unit->TakeLog(), "a.awake a.setup a.on b.data ");
  EXPECT_EQ(unit->GetComponent<Piece<'a'>>(), a);
  // The lookup goes by exact class: the base class finds nothing, though two components derive
  // from it.
  EXPECT_EQ(unit->GetComponent<SceneObjectComponent>(), nullptr);

  a->onUpdate = [&] {
    unit->AddSceneComponent<Piece<'c', false>>("data");
    unit->RemoveSceneComponent<Piece<'a'>>();
  };
  // In the first frame a adds c and removes itself, and b still gets its turn; c, added in
  // mid-frame, waits for the second frame.
  world.StepFrames(2);
  EXPECT_EQ(unit->TakeLog(), "a.update c.data a.off a.destroy b.update b.update c.update ");
}

TEST_F(SceneObjectTest, AUnitDiesOnceAndMayBeDisposedOfByItsOwnComponent) {
  auto* a = unit->AddSceneComponent<Piece<'a'>>();
  unit->AddSceneComponent<Piece<'b'>>();
  auto* hp = unit->AddSceneComponent<AttributeComponent>()->AddAttribute<LongAttribute>(EPropertyType::Hp);
  hp->SetBase(5);
  unit->TakeLog();

  std::string log;
  // The exception must end as one console error and must not keep b from being destroyed.
  a->onDestroy = [] { throw std::runtime_error("stubborn"); };
  a->onUpdate = [&] {
    unit->Dead();
    unit->Dead();
    unit->Dispose();
    unit->Dispose();
    EXPECT_TRUE(unit->IsDispose());
    EXPECT_EQ(hp->Value(), 5);
    // Copied here, since the world holds no node by the end of the frame and the unit may be gone
    // with it.
    log = unit->log;
  };
  const console::Capture console;
  world.StepFrames();
  // Doubled calls leave one "dead" and one "dispose". Unlike a removal, disposal logs no "off"
  // before "destroy".
  EXPECT_EQ(log, "a.update dead a.destroy b.destroy dispose ");
  EXPECT_EQ(console.Errors().size(), 1u);
  EXPECT_EQ(world.NodeCount(), 0u);
}

TEST_F(SceneObjectTest, AUnitKnowsItsModelOnlyWhileTheModelLasts) {
  EXPECT_EQ(unit->FindModel(), nullptr);
  const auto* model = unit->AddSceneComponent<ModelComponent>();
  EXPECT_EQ(unit->FindModel(), model);
  unit->RemoveSceneComponent<ModelComponent>();
  EXPECT_EQ(unit->FindModel(), nullptr);

  EXPECT_EQ(unit->AddSceneComponent<ModelComponent>(std::any(1)), unit->FindModel());
  unit->Dispose();
  EXPECT_EQ(unit->FindModel(), nullptr);
}

TEST_F(SceneObjectTest, AHandlerMayDisposeOfTheUnitWhileOthersAreStillToHear) {
  auto* events = unit->AddSceneComponent<SceneObjectEvent>();
  events->AddEvent(ESceneObjectEvent::Dead, {unit, [](Dummy* dying) { dying->Dispose(); }});
  events->AddEvent(ESceneObjectEvent::Dead, {unit, [](Dummy* dying) { dying->log += "heard "; }});
  events->OnEvent(ESceneObjectEvent::Dead, unit);
  // The unit was disposed of in the first round, where the second handler was still heard; this
  // round must reach neither.
  events->OnEvent(ESceneObjectEvent::Dead, unit);
  EXPECT_EQ(unit->log, "dispose heard ");
}

TEST_F(SceneObjectTest, AnAttributeIsFoundOnlyUnderItsOwnClass) {
  auto* attributes = unit->AddSceneComponent<AttributeComponent>();
  const auto* speed = attributes->AddAttribute<FloatAttribute>(EPropertyType::MoveSpeed);
  EXPECT_THROW(attributes->AddAttribute<FloatAttribute>(EPropertyType::MoveSpeed), std::logic_error);
  EXPECT_EQ(attributes->GetAttribute<FloatAttribute>(EPropertyType::MoveSpeed), speed);
  EXPECT_EQ(attributes->GetAttribute<IntAttribute>(EPropertyType::MoveSpeed), nullptr);
}

TEST_F(SceneObjectTest, ANumberReadByPropertyFollowsItsAttributeUnderEachClass) {
  auto* attributes = unit->AddSceneComponent<AttributeComponent>();
  // Hp is first registered as a float: its long, added second, is the one that a long read must find.
  auto* hpShown = attributes->AddAttribute<FloatAttribute>(EPropertyType::Hp);
  auto* hp = attributes->AddAttribute<LongAttribute>(EPropertyType::Hp);
  // HpMax's long comes first for its property, so it is read from what the component keeps of it.
  auto* hpMax = attributes->AddAttribute<LongAttribute>(EPropertyType::HpMax);
  auto* attack = attributes->AddAttribute<IntAttribute>(EPropertyType::Attack);
  // Both halves of it are set, and single precision holds it exactly.
  constexpr int64_t kWide = (int64_t{1} << 40) + (1 << 20);
  const auto unnamed = static_cast<EPropertyType>(static_cast<int>(EPropertyType::DirectDamage) + 5);
  auto* extra = attributes->AddAttribute<IntAttribute>(unnamed);
  hpShown->SetBase(0.5f);
  hp->SetBase(40);
  hpMax->SetBase(kWide);
  attack->SetBase(10);
  extra->SetBase(3);
  // Kept in a variable because the removal below needs this same modifier.
  const auto bonus = std::make_shared<IntModifier>(5);
  attack->AddModifier(ModifierType::Add, bonus);

  // A read under a class that was not registered for the property gives nullopt, not a converted
  // number.
  const auto expect = [&](int64_t hpValue, int32_t attackValue) {
    EXPECT_EQ(attributes->GetValue<int64_t>(EPropertyType::Hp), hpValue);
    EXPECT_EQ(attributes->GetValue<float>(EPropertyType::Hp), 0.5f);
    EXPECT_EQ(attributes->GetValue<int32_t>(EPropertyType::Hp), std::nullopt);
    EXPECT_EQ(attributes->GetValue<int64_t>(EPropertyType::HpMax), kWide);
    EXPECT_EQ(attributes->GetValue<int32_t>(EPropertyType::Attack), attackValue);
    EXPECT_EQ(attributes->GetValue<int64_t>(EPropertyType::Attack), std::nullopt);
    EXPECT_EQ(attributes->GetValue<int32_t>(EPropertyType::Defence), std::nullopt);
    EXPECT_EQ(attributes->GetValue<int32_t>(unnamed), 3);
    EXPECT_EQ(attributes->GetAttribute<LongAttribute>(EPropertyType::Hp), hp);
  };
  expect(40, 15);
  hp->MinusBase(15);
  attack->RemoveModifier(ModifierType::Add, bonus);
  expect(25, 10);
  // PctAdd counts in ten-thousandths: 10 plus 5000/10000 of 10 makes 15.
  attack->AddModifier(ModifierType::PctAdd, std::make_shared<IntModifier>(5000));
  // Values stay readable after disposal.
  unit->Dispose();
  expect(25, 15);
}

TEST_F(SceneObjectTest, OnlySetPositionTakesTheHeightOfTheMesh) {
  unit->SetPosition({1, 7, 1});
  EXPECT_EQ(unit->GetPos(), Vec3(1, 7, 1));
  LoadGround();
  // Far off the ground, x and z stay as given and the height still becomes 2.
  unit->SetPosition({40, 7, 1});
  EXPECT_EQ(unit->GetPos(), Vec3(40, 2, 1));
  // Keeps its own height and logs no "placed", hence three such words for four calls.
  unit->SetPositionTick({1, 7, 1});
  EXPECT_EQ(unit->GetPos().y, 7);
  unit->SetPosition(1, 8, 1);
  EXPECT_EQ(unit->log, "placed placed placed ");
}

TEST_F(SceneObjectTest, StepsKeepAMarginFromTheEdgeAndSlideAlongIt) {
  LoadGround();
  EXPECT_TRUE(SceneHelper::VerifyPosition({0, 2, 0}, {9.8, 2, 0}));
  EXPECT_FALSE(SceneHelper::VerifyPosition({0, 2, 0}, {9.95, 2, 0}));
  EXPECT_FALSE(SceneHelper::VerifyPosition({0, 2, 0}, {15, 2, 0}));

  Vec3 at{8, 2, 0};
  // Unchecked, 400 steps would end at x 40 and z 16. Once x is stopped near 9.9, z needs some 250
  // steps to reach the corner, so the count leaves room to slide there.
  for (int step = 0; step < 400; ++step) {
    Vec3 next = at + Vec3(0.08, 0, 0.04);
    SceneHelper::NavPathProcess(at, next);
    ASSERT_TRUE(engine::Navigation::Mesh().Contains(next)) << step;
    at = next;
  }
  EXPECT_LT(Distance(at, {9.9, 2, 9.9}), 0.5);
}

}  // namespace
}  // namespace emberwick::battle
