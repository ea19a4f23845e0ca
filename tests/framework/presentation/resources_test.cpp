#include "framework/presentation/resources/bundle_helpers.h"
#include "framework/presentation/resources/controlled_unit.h"
#include "framework/presentation/scene/coroutine_manager.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using engine::Node;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ResourcesTest : public FrameworkTest {
 protected:
  ResourcesTest() { AddTemplate("Lamp", "Lamp\n"); }

  CreateCallback Record() {
    return {&owner, [this](bool success, Node* instance) { results.push_back(success && instance); }};
  }

  Object owner;
  std::vector<bool> results;
};

TEST_F(ResourcesTest, AUnitGetsItsInstanceLaterOrOneFailure) {
  auto* unit = GameUnitCreater::CreateGameUnit<GameUnitBaseNew>();
  unit->GetNode()->SetPosition({1, 2, 3});
  unit->InitResource("Lamp", Record());
  GameUnitCreater::CreateGameUnit<GameUnitBaseNew>()->InitResource("Nothing", Record());
  EXPECT_THAT(results, ElementsAre());
  Frames();
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_EQ(unit->GetNode()->Child(0)->Position(), Vec3(1, 2, 3));
  EXPECT_THAT(TakeErrors(), Contains("LoadError resourece name = Nothing"));
}

TEST_F(ResourcesTest, AnOwnerDestroyedDuringOrInsideItsLoadLeavesNothingBehind) {
  auto* early = GameUnitCreater::CreateGameUnit<GameUnitBaseNew>();
  early->InitResource("Lamp", Record());
  early->Destroy();

  auto* inside = GameUnitCreater::CreateGameUnit<GameUnitBaseNew>();
  inside->InitResource("Lamp", {inside, [inside](bool, Node*) { inside->Destroy(); }});

  auto freed = std::make_unique<CharacterModelCreate>("Lamp", nullptr, Record());
  freed->Load();
  freed.reset();

  Node* root = Node::Create();
  GameObjectResourceCreaterNew rootless("Lamp", root, {}, Record());
  rootless.Load();
  ResourceMgr::Instance().LoadUIAsset("Lamp", root, {&owner, [](Node* instance) { EXPECT_EQ(instance, nullptr); }});
  root->Destroy();

  Frames();
  EXPECT_THAT(results, ElementsAre());
  EXPECT_EQ(world.NodeCount(), 0u);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The m_root is destroy:Lamp")));
}

struct Controller : MeshControllerBase {};
struct FaultyUnit : ControlledUnit<Controller> {
  void MeshSetOver() override { throw std::runtime_error("boom"); }
};

TEST_F(ResourcesTest, AControlledUnitReportsWhetherAttachingWorked) {
  auto* unit = GameUnitCreater::CreateGameUnit<ControlledUnit<Controller>>();
  unit->InitResource("Lamp", Record());
  GameUnitCreater::CreateGameUnit<FaultyUnit>()->InitResource("Lamp", Record());
  Frames();
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_EQ(unit->MeshController()->GetNode(), unit->GetNode()->Child(0));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("res:Lamp Exception:boom")));
}

TEST_F(ResourcesTest, UnitsAreMadeByNameFromTheFirstModule) {
  world.Components().Add<Controller>();
  const Assembly other;
  GameUnitCreater::Init(&world.Components());
  GameUnitCreater::Init(&other);
  EXPECT_NE(dynamic_cast<Controller*>(GameUnitCreater::CreateGameUnit("Controller")), nullptr);
  EXPECT_EQ(GameUnitCreater::CreateGameUnit("Ghost"), nullptr);
  EXPECT_NE(world.Find("CreateGameUnitError_Ghost"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ghost")));
}

struct Counter : Object {
  engine::Routine Count(int* frames) {
    for (;; ++*frames) co_yield engine::wait::NextFrame();
  }
};

TEST_F(ResourcesTest, HostedRoutinesOutliveASceneButNotTheirOwner) {
  int frames = 0;
  auto counter = std::make_unique<Counter>();
  CoroutineManager::StartCoroutine(counter->Count(&frames));
  const Handle<Node> scenery = Node::Create();
  const auto record = [&](bool loaded, auto activation) { results.push_back(loaded && activation->IsDone); };
  ResourceMgr::Instance().LoadSceneASync("Lamp", {&owner, record});
  ResourceMgr::Instance().LoadSceneASync("Nothing", {&owner, record});
  Frames(3);
  counter.reset();
  Frames(3);
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(scenery);
  EXPECT_NE(world.Find("CoroutineManager"), nullptr);
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing")));
}

TEST(BundleHelpersTest, DigestsMatchTheirPublishedValues) {
  EXPECT_EQ(CRC64::GetCRC64("123456789"), 0xE9C6D914C4B8D9CA);
  EXPECT_EQ(CRC64::GetCRC64I("ABC"), CRC64::GetCRC64("abc"));
  EXPECT_EQ(BundleHelpers::GetMD5FromFile("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(BundleHelpersTest, PackingRoundTripsAndRefusesShortInput) {
  std::vector<int> numbers;
  for (int i = 0; i < 5000; ++i) numbers.push_back(i * i);
  const std::string packed = BundleHelpers::SerializeBytes(&numbers);
  EXPECT_EQ(BundleHelpers::DeserializeBytes<std::vector<int>>(packed), numbers);
  EXPECT_THROW(BundleHelpers::Decompress(packed.substr(0, packed.size() / 2)), std::runtime_error);

  const console::Capture capture;
  std::string bytes = "\x12\xF0\x34";
  EXPECT_TRUE(BundleHelpers::DoEncryptData(&bytes, 2));
  EXPECT_FALSE(BundleHelpers::DoDecryptData(&bytes, 4));
  EXPECT_EQ(bytes, "\x21\x0F\x34");
}

TEST(BundleHelpersTest, VersionsCompareByNumberWhenTheirShapesAgree) {
  const std::tuple<const char*, const char*, int> cases[] = {{"1.2.3", "1.2.4", 1}, {"1.10", "1.9", -1},
                                                             {"7", "7", 0},         {"1.2.3", "1.2", 0},
                                                             {"1.2.3", "", -1},     {"1.x", "1.2", 0}};
  for (const auto& [current, other, expected] : cases) {
    EXPECT_EQ(BundleHelpers::CompareResVersion(current, other), expected) << current << " " << other;
  }
}

}  // namespace
}  // namespace emberwick::framework
