/*
 * Steps a world frame by frame and checks what its nodes, components, routines and services did.
 * Most checks go through one shared list of strings: the components defined here append to it from
 * their hooks or routines, the fixture empties it before a test, and TakeTrace hands over what
 * gathered since the last call. A test therefore sets up a tree, takes away the notes of the
 * setup, causes a change, often steps the world, and compares the notes in exact order. The other
 * tests read handles, node counts, matrices or frame numbers directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/arena.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global, so it outlives the components that write to it, which includes notes made while a node
// is dying. Each test must start with it empty, which the fixture's constructor sees to.
std::vector<std::string> trace;

// Empties the list as it returns it, so a call whose result is dropped serves to forget the notes
// of a setup.
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

// Writes down each hook as it runs, and can run one piece of test code from inside a chosen hook.
struct Probe : Component {
  void Note(const std::string& hook) {
    // The note is made before the reaction runs, because the reaction may destroy this node or
    // throw; the hook is on record either way.
    trace.push_back(GetNode()->Name() + " " + hook);
    // A trigger left unset matches none of the hook names, so the unset reaction is not called;
    // calling an empty std::function would throw.
    if (hook == trigger) reaction();
  }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnFrame() override { Note("frame"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

  std::string trigger;
  std::function<void()> reaction;
};

// Carries the routines under test. It records no hooks, so the shared list holds only what its
// routines write.
struct Host : Component {
  // Marks the frame number before each wait and once after the last, so seven waits leave eight
  // marks. The waits come by value because the coroutine reads them long after the braced list at
  // the call is gone.
  Routine Run(std::vector<Wait> waits) {
    for (const Wait& wait : waits) {
      marks.push_back(Clock::Main().FrameCount());
      // Waits by way of a nested routine, so each kind of wait is also tested as the end of an
      // inner routine that lets the outer one go on.
      co_yield Pass(wait);
    }
    marks.push_back(Clock::Main().FrameCount());
  }
  Routine Pass(Wait wait) { co_yield wait; }
  // Destroys its own node in the middle of a routine. The code up to the next yield still runs,
  // and may still read the name; the line after that yield must not be reached.
  Routine DestroySelf() {
    co_yield wait::NextFrame();
    GetNode()->Destroy();
    trace.push_back("still readable: " + GetNode()->Name());
    co_yield wait::NextFrame();
    trace.push_back("resumed after death");
  }

  std::vector<int64_t> marks;
};

class SceneTest : public WorldTest {
 protected:
  SceneTest() { trace.clear(); }
  static Probe* MakeProbe(std::string name, Node* parent = nullptr) {
    return Node::Create(std::move(name), parent)->AddComponent<Probe>();
  }
};

// Expected notes: a component under an active parent is created and enabled at once, but started
// only when a frame runs, and only once over two frames.
TEST_F(SceneTest, HooksFollowActivityThroughTheHierarchy) {
  Node* parent = Node::Create("parent");
  MakeProbe("a", parent);
  EXPECT_THAT(TakeTrace(), ElementsAre("a created", "a enabled"));
  world.StepFrames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("a started", "a frame", "a frame"));

  parent->SetActive(false);
  // Added beneath an inactive parent, b is created but neither enabled nor started. The search
  // from the world passes over inactive nodes, while the search from the parent still finds them.
  MakeProbe("b", parent);
  world.StepFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("a disabled", "b created"));
  EXPECT_EQ(world.Find("a"), nullptr);
  EXPECT_NE(parent->Find("a"), nullptr);

  // Leaving the inactive parent makes b active, so its delayed enable and start come now. The
  // later destruction of the parent adds only "a destroyed": a was disabled before and is not
  // disabled twice.
  parent->Find("b")->SetParent(nullptr);
  world.StepFrames();
  parent->Destroy();
  EXPECT_THAT(TakeTrace(), ElementsAre("b enabled", "b started", "b frame", "a destroyed"));
}

// A node is found in its place among siblings wherever it stands, and leaves only its own place, whichever end of a
// long row it goes from.
TEST_F(SceneTest, ANodeKnowsItsPlaceAndLeavesOnlyItsOwn) {
  for (const int count : {1, 2, 5, 6}) {
    Node* row = Node::Create("row");
    for (int i = 0; i < count; ++i) Node::Create(std::to_string(i), row);
    for (int i = 0; i < count; ++i) EXPECT_EQ(row->Child(i)->SiblingIndex(), i) << count;
    std::vector<std::string> left;
    for (int i = 0; i < count; ++i) left.push_back(std::to_string(i));
    for (const int gone : {0, count / 2, count - 1}) {
      // The places come from the first length while the row shrinks. With five nodes, place 0
      // takes "0", place 2 then takes "3" from 1 2 3 4, and place 4 lies past the three that are
      // left.
      if (gone >= row->ChildCount()) continue;
      // The name is read before the node is destroyed, and is unique in the row, so exactly one
      // entry leaves the expected list.
      std::erase(left, row->Child(gone)->Name());
      row->Child(gone)->Destroy();
      std::vector<std::string> names;
      for (const Node* child : row->Children()) names.push_back(child->Name());
      EXPECT_EQ(names, left) << count;
    }
    row->Destroy();
  }
}

// Leaving a row, by moving away or by dying, from either end or its middle, hands the node over whole and leaves each
// of the others owned once, in its order: the frees at the end of the frame and the teardown of both rows touch
// every node exactly once.
TEST_F(SceneTest, ANodeThatLeavesARowLeavesTheOthersOwnedOnceAndInOrder) {
  Node* row = Node::Create("row");
  Node* other = Node::Create("other");
  for (int i = 0; i < 9; ++i) Node::Create(std::to_string(i), row);
  const auto names = [](const Node* parent) {
    std::string joined;
    for (const Node* child : parent->Children()) joined += child->Name();
    return joined;
  };
  // Row by row: 4 moves, leaving 01235678; 0 dies; 8 moves; 1 moves, leaving 23567; place 2 is
  // then 5, which dies; the last, 7, dies. That leaves 236 here and 481 in the other row, in order
  // of arrival.
  row->Child(4)->SetParent(other);
  row->Child(0)->Destroy();
  row->Child(row->ChildCount() - 1)->SetParent(other);
  row->Child(0)->SetParent(other);
  row->Child(2)->Destroy();
  row->Child(row->ChildCount() - 1)->Destroy();
  world.StepFrames();
  EXPECT_EQ(names(row), "236");
  EXPECT_EQ(names(other), "481");
  // Two row nodes with three children each; the three that died are no longer counted once the
  // frame has ended.
  EXPECT_EQ(world.NodeCount(), 8u);
  EXPECT_EQ(row->Child(2)->SiblingIndex(), 2);
  row->Destroy();
  other->Destroy();
  world.StepFrames();
  EXPECT_EQ(world.NodeCount(), 0u);
}

// The first step sets off "started" and "frame". For "disabled" and "destroyed" nothing has
// happened by then, so the test destroys the node itself, and the hook destroys the parent while
// its child is already being torn down.
TEST_F(SceneTest, AnyHookMayDestroyItsOwnTree) {
  for (const char* hook : {"started", "frame", "disabled", "destroyed"}) {
    const Handle<Node> parent = Node::Create("parent");
    const Handle<Probe> first = MakeProbe("a", parent.Get());
    MakeProbe("b", parent.Get());
    first->trigger = hook;
    first->reaction = [&] { parent->Destroy(); };
    world.StepFrames();
    // The handle turns false once the node has died with its parent, so this runs only where the
    // hook has yet to fire.
    if (first) first->GetNode()->Destroy();
    world.StepFrames();

    EXPECT_FALSE(parent) << hook;
    EXPECT_EQ(world.NodeCount(), 0u) << hook;
    // One "destroyed" for each probe shows that the nested call neither repeats a teardown nor
    // skips the sibling. Taking the trace also clears it for the next hook.
    EXPECT_THAT(TakeTrace(),
                testing::AllOf(testing::Contains("a destroyed").Times(1), testing::Contains("b destroyed").Times(1)));
  }
}

TEST_F(SceneTest, ANodeDestroyedInAFixedStepIsDeadBeforeTheUpdates) {
  struct Fuse : Component {
    void OnFixedStep() override { GetNode()->Destroy(); }
  };
  const Handle<Node> node = Node::Create();
  node->AddComponent<Fuse>();
  Probe* watcher = MakeProbe("watcher");
  world.StepFrames();

  // Asked from inside an update: the handle must be false already there, not just at the end of
  // the frame. Reading through it throws once the node has been freed.
  watcher->trigger = "frame";
  watcher->reaction = [&] { EXPECT_FALSE(node); };
  world.StepFrames();
  EXPECT_THROW(node->Name(), HandleError);
}

// A frame that itself retires more than a frame frees leaves all of its own for the frames after it, which free them a
// batch at a time in the order they died, behind what waited from before; a frame that retires fewer frees them all.
TEST_F(SceneTest, AFrameThatRetiresACrowdLeavesItsOwnToTheFramesAfterIt) {
  // Has to equal the number of nodes that the world frees in one frame, since every expected list
  // below is cut by it.
  constexpr int kBatch = 1024;
  std::vector<int> freed;
  // Reports from its destructor, so the list shows when a node is freed, not when it is destroyed;
  // those may be frames apart.
  struct Counted : Component {
    ~Counted() override { freed->push_back(id); }
    // Must be set before the component dies, as the destructor writes through it without a check;
    // crowd does so right after adding it.
    std::vector<int>* freed = nullptr;
    int id = 0;
  };
  const auto crowd = [&](int first, int count) {
    std::vector<Node*> nodes;
    for (int id = first; id < first + count; ++id) {
      auto* counted = Node::Create("unit")->AddComponent<Counted>();
      counted->freed = &freed;
      counted->id = id;
      nodes.push_back(counted->GetNode());
    }
    return nodes;
  };
  Probe* killer = MakeProbe("killer");
  // The nodes are copied into the reaction, which outlives this call. It clears the trigger when
  // done, so that the raw pointers are used in one frame only; by the next they may be freed.
  const auto killInNextFrame = [&](std::vector<Node*> nodes) {
    killer->trigger = "frame";
    killer->reaction = [nodes, killer] {
      for (Node* node : nodes) node->Destroy();
      killer->trigger.clear();
    };
  };
  const auto freedAfterFrame = [&] {
    world.StepFrames();
    return std::exchange(freed, {});
  };
  // Consecutive numbers: ids(100, 3) is 100, 101, 102.
  const auto ids = [](int first, int count) {
    std::vector<int> all(static_cast<size_t>(count));
    std::iota(all.begin(), all.end(), first);
    return all;
  };

  killInNextFrame(crowd(0, 10));
  EXPECT_EQ(freedAfterFrame(), ids(0, 10)) << "a few go at the end of their frame";

  // 1524 nodes, more than one batch, all retired in a single frame.
  const std::vector<Node*> first = crowd(100, kBatch + 500);
  const Handle<Node> firstDead = first.front();
  killInNextFrame(first);
  EXPECT_THAT(freedAfterFrame(), IsEmpty()) << "a crowd is not freed in the frame that retires it";
  // A dead node has two stages: its handle is false from the moment it is destroyed, but its data
  // can be read through the handle until it is freed.
  EXPECT_FALSE(firstDead);
  EXPECT_EQ(firstDead->Name(), "unit") << "and stays readable";

  // 1025 more die while 1524 wait. The frame frees 100 to 1123 of the old ones, among them the
  // node behind firstDead, which therefore now throws.
  killInNextFrame(crowd(5000, kBatch + 1));
  EXPECT_EQ(freedAfterFrame(), ids(100, kBatch)) << "a frame that retires a crowd frees what waited before it";
  EXPECT_THROW((void)firstDead->Name(), HandleError);
  // The next batch joins both crowds: the 500 left over, 1124 to 1623, and then 524 of the second,
  // 5000 to 5523. The 501 after that, 5524 to 6024, are less than a batch and finish the queue.
  std::vector<int> rest = ids(100 + kBatch, 500);
  const std::vector<int> second = ids(5000, kBatch - 500);
  rest.insert(rest.end(), second.begin(), second.end());
  EXPECT_EQ(freedAfterFrame(), rest);
  EXPECT_EQ(freedAfterFrame(), ids(5000 + kBatch - 500, 501));
  EXPECT_THAT(freedAfterFrame(), IsEmpty());
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  // Made before "next", so it is walked first; if its exception ended the walk, "next frame" would
  // not be the last note.
  Probe* broken = MakeProbe("broken");
  MakeProbe("next");
  broken->trigger = "frame";
  // Going through an empty handle throws, and the exception leaves the hook. The error that is
  // logged names the component's type and its node.
  broken->reaction = [] { Handle<Node>()->Destroy(); };
  console::Capture console;
  world.StepFrames();
  EXPECT_EQ(trace.back(), "next frame");
  EXPECT_THAT(console.Errors(), ElementsAre(HasSubstr("Probe on broken")));
}

// Each removal leaves a gap that the next walk closes, moving those behind it: a later removal must still find them.
TEST_F(SceneTest, ComponentsLeaveTheFrameWalkInAnyOrderAfterGapsClose) {
  std::vector<Probe*> probes;
  for (const char* name : {"a", "b", "c", "d", "e"}) probes.push_back(MakeProbe(name));
  world.StepFrames();
  TakeTrace();

  // The number is an index into probes, not a place in the walk. After b has gone, 4 still means e
  // although e is now walked fourth.
  const struct {
    size_t disabled;
    std::vector<std::string> frames;
  } steps[] = {
      {1, {"a frame", "c frame", "d frame", "e frame"}},
      {4, {"a frame", "c frame", "d frame"}},
      {0, {"c frame", "d frame"}},
      {3, {"c frame"}},
  };
  for (const auto& step : steps) {
    probes[step.disabled]->SetEnabled(false);
    // Drops the "disabled" note, so that only the walk itself is compared.
    TakeTrace();
    world.StepFrames();
    EXPECT_EQ(TakeTrace(), step.frames) << step.disabled;
  }
  // Coming back puts b behind c, not in its old place, and it is not started a second time.
  probes[1]->SetEnabled(true);
  TakeTrace();
  world.StepFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("c frame", "b frame"));
}

// Gaps wait in the list for a while: whatever leaves or comes back meanwhile, and after they close, each component
// is walked once, in the order in which it was last enabled, and the one that leaves is the one that stops.
TEST_F(SceneTest, AFrameWalkKeepsItsOrderWhileGapsWaitAndAfterTheyClose) {
  std::vector<Probe*> probes;
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) probes.push_back(MakeProbe(name));
  world.StepFrames();
  TakeTrace();

  // Leaving and returning are mixed here, again by index into probes. In the third step b returns
  // and is walked after h; from then on index 1 is the last of the walk, and disabling it later
  // must remove that entry, not the one in its old place.
  const struct {
    size_t changed;
    bool enabled;
    std::vector<std::string> frames;
  } steps[] = {
      {1, false, {"a frame", "c frame", "d frame", "e frame", "f frame", "g frame", "h frame"}},
      {2, false, {"a frame", "d frame", "e frame", "f frame", "g frame", "h frame"}},
      {1, true, {"a frame", "d frame", "e frame", "f frame", "g frame", "h frame", "b frame"}},
      {5, false, {"a frame", "d frame", "e frame", "g frame", "h frame", "b frame"}},
      {3, false, {"a frame", "e frame", "g frame", "h frame", "b frame"}},
      {0, false, {"e frame", "g frame", "h frame", "b frame"}},
      {6, false, {"e frame", "h frame", "b frame"}},
      {2, true, {"e frame", "h frame", "b frame", "c frame"}},
      {7, false, {"e frame", "b frame", "c frame"}},
      {1, false, {"e frame", "c frame"}},
      {4, false, {"c frame"}},
  };
  for (const auto& step : steps) {
    probes[step.changed]->SetEnabled(step.enabled);
    TakeTrace();
    world.StepFrames();
    EXPECT_EQ(TakeTrace(), step.frames) << step.changed << (step.enabled ? " enabled" : " disabled");
  }
}

// Hears each move of its node or of a node above it, and says which node it is on.
struct Hearer : Component {
  // Asks in the constructor, so a copy made by cloning asks as well, without any help from the
  // test.
  Hearer() { HearParentChanges(); }
  void OnParentChanged() override { trace.push_back(GetNode()->Name() + " heard"); }
};

// A move reaches every hearer beneath the moved node, however the hearer came there and wherever it went since, and
// a move above a tree that none is left in reaches none.
TEST_F(SceneTest, AMoveReachesTheHearersBeneathItAsTheyStandNow) {
  Node* top = Node::Create("top");
  Node* middle = Node::Create("middle", top);
  Node* leaf = Node::Create("leaf", middle);
  Node* elsewhere = Node::Create("elsewhere");
  // Each call moves the node beneath a newly made parent, so it is a real move every time. It
  // returns all notes since the last take, so those of the setup must be taken before.
  const auto moved = [&](Node* node) {
    node->SetParent(Node::Create("somewhere"));
    return TakeTrace();
  };
  // Probes hear nothing: they do not ask to.
  MakeProbe("probe", middle);
  TakeTrace();
  EXPECT_THAT(moved(top), IsEmpty());

  // Added beneath a tree that stands, on an inactive node.
  leaf->AddComponent<Hearer>();
  // Being inactive does not keep a component from hearing a move.
  leaf->SetActive(false);
  EXPECT_THAT(moved(top), ElementsAre("leaf heard"));

  // Moved away with its node: the tree it left is quiet, the one it joined hears.
  leaf->SetParent(elsewhere);
  // The leaf heard its own move just now; that note is not part of what follows.
  TakeTrace();
  EXPECT_THAT(moved(top), IsEmpty());
  EXPECT_THAT(moved(elsewhere), ElementsAre("leaf heard"));

  // A tree made whole and then put beneath, reordered among its siblings, and copied.
  Node* branch = Node::Create("branch");
  Node::Create("twig", branch)->AddComponent<Hearer>();
  branch->SetParent(middle);
  Node::Create("sibling", middle);
  branch->SetAsLastSibling();
  branch->SetAsFirstSibling();
  TakeTrace();
  EXPECT_THAT(moved(top), ElementsAre("twig heard"));
  // No notes are taken between this and the next move, so the exact match also shows that cloning
  // beneath a parent is not itself heard as a move. Only the root of the copy is renamed; its
  // child is still "twig".
  branch->Clone(elsewhere)->SetName("copy");
  EXPECT_THAT(moved(elsewhere), ElementsAre("leaf heard", "twig heard"));

  // Gone with its component, or with its node.
  branch->Child(0)->GetComponent<Hearer>()->DestroyComponent();
  EXPECT_THAT(moved(top), IsEmpty());
  leaf->Destroy();
  EXPECT_THAT(moved(elsewhere), ElementsAre("twig heard"));
  // With the leaf gone, the first child is the copy, and its hearer sits one level below:
  // destroying a node takes the hearers beneath it too.
  elsewhere->Child(0)->Destroy();
  EXPECT_THAT(moved(elsewhere), IsEmpty());
}

TEST_F(SceneTest, TransformsComposeAndSurviveReparenting) {
  Node* parent = Node::Create();
  Node* child = Node::Create("child", parent);
  child->SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child->Position(), Vec3(0, 0, 1));
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale(Vec3(2));
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), and
  // moved by 10 to (12, 0, 0). The turn is not exact in floats, hence the tolerance.
  EXPECT_LT(Distance(child->Position(), {12, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1}), 1e-5f);

  // With no parent, local and world are the same, so the child must take over the place, direction
  // and scale that it had in the world.
  child->SetParentKeepingWorld(nullptr);
  EXPECT_LT(Distance(child->LocalPosition(), {12, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(child->Forward(), kRight), 1e-5f);
  EXPECT_EQ(child->LocalScale(), Vec3(2));
}

// The world matrix as composed from scratch, up the chain.
Mat4 Composed(const Node& node) {
  // Reads local values only, never LocalToWorld, so an outdated result there cannot also appear in
  // the value it is compared with.
  const Mat4 local = ComposeMatrix(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
  return node.Parent() ? Composed(*node.Parent()) * local : local;
}

TEST_F(SceneTest, AWorldMatrixFollowsEveryChangeUpItsChain) {
  Node* root = Node::Create("root");
  Node* middle = Node::Create("middle", root);
  Node* leaf = Node::Create("leaf", middle);
  Node* twig = Node::Create("twig", middle);
  Node* other = Node::Create("other");
  other->SetLocalPosition({0, 3, 0});
  leaf->SetLocalPosition({0, 0, 1});
  ASSERT_EQ(leaf->LocalToWorld(), Composed(*leaf));

  // The steps build on each other and run in this order. They differ in which matrices are read
  // between the changes, because a node read early must not hide a change from those beneath it.
  const struct {
    const char* change;
    std::function<void()> make;
  } steps[] = {
      {"the root moves",
       [&] {
         root->SetLocalPosition({5, 0, 0});
       }},
      {"the middle turns and is read first",
       [&] {
         middle->SetLocalEulerAngles({0, 90, 0});
         middle->LocalToWorld();
       }},
      {"the root grows, then another tree moves and is read",
       [&] {
         root->SetLocalScale(Vec3(2));
         other->SetLocalPosition({0, 4, 0});
         other->LocalToWorld();
       }},
      {"the middle moves beneath another tree", [&] { middle->SetParent(other); }},
      {"the new parent moves",
       [&] {
         other->SetLocalPosition({1, 0, 0});
       }},
      {"a node whose matrix nobody read moves, and then the new parent",
       [&] {
         twig->SetLocalPosition({1, 0, 0});
         other->SetLocalPosition({2, 0, 0});
       }},
      {"the leaf's sibling is read, and then the middle moves twice",
       [&] {
         twig->LocalToWorld();
         middle->SetLocalPosition({0, 1, 0});
         middle->SetLocalPosition({0, 2, 0});
       }},
      {"a node is placed elsewhere, the leaf is found current, and then the new parent turns",
       [&] {
         Node::Create("new", root);
         leaf->LocalToWorld();
         other->SetLocalEulerAngles({0, 45, 0});
       }},
      {"the new parent is given the place and the scale that it has",
       [&] {
         other->SetLocalPosition(other->LocalPosition());
         other->SetLocalScale(other->LocalScale());
       }},
      {"the middle takes a turn that differs from its own by the sign of a zero",
       [&] {
         // Zero and minus zero compare equal, yet they are different values. The second assertion
         // shows that the setter stored the new sign and did not take the turn for unchanged.
         Quat turn = middle->LocalRotation();
         turn.x = -turn.x;
         ASSERT_EQ(turn.x, 0);
         middle->SetLocalRotation(turn);
         ASSERT_EQ(std::signbit(middle->LocalRotation().x), std::signbit(turn.x));
       }},
      {"nothing changes", [] {}},
  };
  for (const auto& step : steps) {
    step.make();
    // Compared exactly, without tolerance: both sides must multiply the same local matrices in the
    // same order.
    EXPECT_EQ(leaf->LocalToWorld(), Composed(*leaf)) << step.change;
  }
  // The twig was last read several steps ago and has to catch up with all that changed above it
  // since.
  EXPECT_EQ(twig->LocalToWorld(), Composed(*twig));
}

TEST_F(SceneTest, ASceneLoadKeepsOnlyPersistentNodesAndAFailedOneKeepsAll) {
  const Handle<Node> passing = Node::Create(), lasting = Node::Create("lasting", passing.Get());
  lasting->MakePersistent();
  world.Assets().Add("town", Template::FromText("Town"));
  std::vector<bool> results;
  // Records true only if the load succeeded and the passing node was already gone when the call
  // came. The delegate does not own the lambda, which must outlive the frame that calls it.
  const auto done = Delegate<void(bool)>::Unowned([&](bool loaded) { results.push_back(loaded && !passing); });

  console::Capture console;
  world.LoadSceneAsync("nowhere", done);
  world.LoadSceneAsync("town", done);
  // Asking for a scene does nothing yet; both answers come during the next step, in the order of
  // the requests.
  EXPECT_THAT(results, IsEmpty());
  world.StepFrames();
  EXPECT_THAT(results, ElementsAre(false, true));
  // The persistent node survives although it was the child of one that did not.
  EXPECT_TRUE(lasting);
  EXPECT_NE(world.Find("Town"), nullptr);
}

TEST_F(SceneTest, RoutinesWaitForEachKindOfMoment) {
  Host* host = Node::Create()->AddComponent<Host>();
  Clock::Main().SetTimeScale(2);
  const RoutineHandle routine = host->StartRoutine(
      host->Run({wait::NextFrame(), wait::EndOfFrame(), wait::FixedStep(), wait::Seconds(1), wait::RealSeconds(1),
                 wait::Until([] { return true; }), wait::Until([] { return Clock::Main().FrameCount() >= 100; })}));
  world.StepFrames(120);
  // NextFrame leads from 0 to 1, EndOfFrame stays in 1, and FixedStep resumes in 2. Sixty frames
  // make a real second, so at double time Seconds(1) takes 30, to 32, while RealSeconds(1) takes
  // 60, to 92. A condition that already holds costs no frame; the last one waits for frame 100.
  EXPECT_THAT(host->marks, ElementsAre(0, 1, 1, 2, 32, 92, 92, 100));
  EXPECT_FALSE(routine);
}

TEST_F(SceneTest, RoutinesEndWithTheirHost) {
  Host* hidden = Node::Create()->AddComponent<Host>();
  hidden->StartRoutine(hidden->Run({wait::NextFrame()}));
  // Deactivating ends the routine for good; activating again does not resume it. Its one mark was
  // made on starting, before the first wait.
  hidden->GetNode()->SetActive(false);
  hidden->GetNode()->SetActive(true);
  Host* doomed = Node::Create("doomed")->AddComponent<Host>();
  doomed->StartRoutine(doomed->DestroySelf());

  world.StepFrames(3);
  EXPECT_EQ(hidden->marks.size(), 1u);
  EXPECT_THAT(trace, ElementsAre("still readable: doomed"));
  EXPECT_EQ(world.RoutineCount(), 0u);
}

// Each number makes a type of its own, and the value lets a test tell which type it was given.
template <int Kind>
struct NumberedService : Object {
  int kind = Kind;
};

// More services than the world keeps at hand, asked for in turns that bring each back after the others.
TEST_F(SceneTest, EachServiceIsFoundAsItselfHoweverManyAreAskedForInTurn) {
  constexpr int kKinds = 24;
  // Turns a number known at run time into a type: the fold tries every kind, and only the matching
  // one calls FindService. The result is a plain address, since the types differ.
  const auto find = [&]<int... Kinds>(std::integer_sequence<int, Kinds...>, int kind) {
    Object* found = nullptr;
    ((kind == Kinds ? found = world.FindService<NumberedService<Kinds>>() : nullptr), ...);
    return static_cast<const void*>(found);
  };
  const auto kinds = std::make_integer_sequence<int, kKinds>();
  // Finding does not create; the service exists only after Service has been asked for it.
  EXPECT_EQ(find(kinds, 0), nullptr);
  std::vector<const void*> made;
  // The comma fold runs from left to right, so the place in made is the kind.
  [&]<int... Kinds>(std::integer_sequence<int, Kinds...>) {
    (made.push_back(&world.Service<NumberedService<Kinds>>()), ...);
  }(kinds);
  [&]<int... Kinds>(std::integer_sequence<int, Kinds...>) {
    ([&] { EXPECT_EQ(world.Service<NumberedService<Kinds>>().kind, Kinds); }(), ...);
  }(kinds);
  // No stride shares a factor with 24, so each round visits all 24 kinds before one repeats: 5
  // gives 0, 5, 10, 15, 20, 1 and so on. The 72 turns are three rounds.
  for (const int stride : {1, 5, 7, 11}) {
    for (int turn = 0; turn < 3 * kKinds; ++turn) {
      const int kind = turn * stride % kKinds;
      EXPECT_EQ(find(kinds, kind), made[kind]) << "kind " << kind << ", stride " << stride;
    }
  }
}

// Builds with the address sanitizer keep every allocation on its heap.
#if !__has_feature(address_sanitizer)
TEST_F(SceneTest, WhatANodeInTheArenaMakesAndHoldsLivesBesideIt) {
  // The scope closes when the lambda returns, so only this node is made under it. What is later
  // added to it, cloned beneath it or allocated in its hooks must land in the arena without a
  // scope.
  Node* unit = [] {
    const Arena::Scope scope;
    return Node::Create("unit");
  }();
  Probe* probe = MakeProbe("part", unit);
  std::unique_ptr<int> madeInAHook;
  probe->trigger = "frame";
  probe->reaction = [&] { madeInAHook = std::make_unique<int>(1); };
  Node* copy = unit->Clone(unit);
  Node* elsewhere = Node::Create("elsewhere");
  Component* added = elsewhere->AddComponent<Probe>();
  // Runs the hook that makes the integer; before it the pointer is null and there is nothing to
  // look up.
  world.StepFrames();

  for (const void* within : {static_cast<const void*>(unit), static_cast<const void*>(probe),
                             static_cast<const void*>(probe->GetNode()), static_cast<const void*>(madeInAHook.get()),
                             static_cast<const void*>(copy), static_cast<const void*>(copy->Child(0))}) {
    EXPECT_TRUE(Arena::Holds(within));
  }
  EXPECT_FALSE(Arena::Holds(elsewhere));
  EXPECT_FALSE(Arena::Holds(added));
}
#endif

}  // namespace
}  // namespace emberwick::engine
