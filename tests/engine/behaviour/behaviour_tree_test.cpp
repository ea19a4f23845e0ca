/*
 * Runs small behaviour trees written as outline text inside a test world and compares, as one
 * string, the order in which their tasks start, tick, abort and end. Play builds a tree from a
 * text, and its probes append to the shared variable Log. Frames empties that log, steps the world
 * and returns what was written since, so an expectation covers only the frames just stepped.
 */
#include "engine/behaviour/behaviour_tree.h"

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace emberwick::engine {
namespace {

// Writes "(" when it starts, its name at each tick, "!" when aborted and ")" when it ends.
class Probe final : public BehaviourAction {
  void Describe(TaskFields& fields) override {
    fields("name", m_name);
    fields("ticks", m_ticks);
    fields("fatal", m_fatal);
    fields("log", m_log);
  }
  void OnStart() override {
    m_left = m_ticks;
    Write("(");
  }
  TaskStatus OnUpdate() override {
    Write(m_name);
    if (m_fatal) GetNode().GetComponent<BehaviourTree>()->Stop();
    // With ticks=2 the first tick leaves 1 and keeps running, and the second leaves 0 and
    // succeeds, so a probe named b logs (bb).
    return --m_left > 0 ? TaskStatus::Running : TaskStatus::Success;
  }
  void OnConditionalAbort() override { Write("!"); }
  void OnEnd() override { Write(")"); }
  void Write(const std::string& text) { m_log.SetValue(m_log.Value() + text); }

  std::string m_name;
  int m_ticks = 1;
  int m_left = 0;
  bool m_fatal = false;
  Shared<std::string> m_log;
};

class BehaviourTreeTest : public WorldTest {
 protected:
  void Play(const std::string& text) {
    tree = Node::Create()->AddComponent<BehaviourTree>();
    // The declarations go in front of every text, since a $ name that is not declared is refused,
    // as the Lag case below shows.
    tree->Load({Outline::Parse("variables Log Alarm Goal Calm=true\n" + text)}, TaskRegistry().Add<Probe>());
    tree->SetRestartWhenComplete(true);
    tree->Play();
  }

  std::string Frames(int count) {
    tree->Variables().Set<std::string>("Log", "");
    world.StepFrames(count);
    return tree->Variables().Get<std::string>("Log").Value();
  }

  BehaviourTree* tree = nullptr;
};

TEST_F(BehaviourTreeTest, ResumesTheRunningTaskAndRestartsAFrameAfterFinishing) {
  Play(R"(selector
  fail
    Probe name=a log=$Log
  sequence
    invert
      is-true value=$Alarm
    Probe name=b ticks=2 log=$Log
  Probe name=c log=$Log)");
  EXPECT_EQ(Frames(2), "(a)(bb)");
  tree->Variables().SetIfDefined("Alarm", true);
  // The run that ended in the second frame is still followed by one more: Alarm now fails the
  // sequence, so c gets its turn. The other two frames add nothing.
  tree->SetRestartWhenComplete(false);
  EXPECT_EQ(Frames(3), "(a)(c)");
}

TEST_F(BehaviourTreeTest, AWatchedConditionAbortsOnlyWhenItsAnswerChanges) {
  Play(R"(selector watch=true
  sequence watch=true
    is-true value=$Alarm
    Probe name=fight ticks=9 log=$Log
  sequence
    is-true value=$Calm
    fail
      Probe name=x log=$Log
  Probe name=p ticks=9 log=$Log)");
  // Alarm is false, so x runs, is turned into a failure, and p keeps ticking. Calm stays true and
  // interrupts nothing.
  EXPECT_EQ(Frames(3), "(x)(ppp");
  tree->Variables().Set("Alarm", true);
  EXPECT_EQ(Frames(1), "!)(fight");
  tree->Variables().Set("Alarm", false);
  EXPECT_EQ(Frames(1), "!)(x)(p");
}

// A bound field keeps a pointer to its variable's value, which must stay put however many variables come after it.
TEST_F(BehaviourTreeTest, ABoundFieldFollowsItsVariableWhileMoreAreDefined) {
  Play("selector\n  invert\n    is-point-set value=$Goal\n  Probe name=g log=$Log");
  // An unset Goal makes the invert succeed, which ends the selector before g.
  EXPECT_EQ(Frames(1), "");
  for (int i = 0; i < 64; ++i) tree->Variables().Set("Extra" + std::to_string(i), Vec3(static_cast<float>(i)));
  tree->Variables().Set("Goal", Vec3(1, 0, 0));
  EXPECT_EQ(Frames(1), "(g)");
}

TEST_F(BehaviourTreeTest, ATaskThatStopsItsTreeIsTheLastToRun) {
  Play("sequence\n  Probe name=a fatal=true log=$Log\n  Probe name=b log=$Log");
  // Restarting is on, yet three frames hold a single run: a stopped tree stays stopped until Play
  // is called again.
  EXPECT_EQ(Frames(3), "(a)");
  tree->Play();
  EXPECT_EQ(Frames(1), "(a)");
}

TEST_F(BehaviourTreeTest, MistakesAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no task"},
      {"Prob", "unknown task"},
      {"Probe\nProbe", "one root"},
      {"sequence", "needs tasks"},
      {"Probe\n  Probe", "no tasks"},
      {"Probe tics=2", "tics"},
      {"Probe ticks=x", "number"},
      {"Probe log=$Lag", "Lag"},
      {"sequence\n  Probe log=$Log\n  is-true value=$Log", "one type"},
  };
  for (const auto& [text, reason] : cases) {
    const std::string source = text;
    EXPECT_THAT([&] { Play(source); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace emberwick::engine
