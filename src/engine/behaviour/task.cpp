#include "engine/behaviour/task.h"

#include <span>

namespace emberwick::engine {

void BehaviourTask::Build(const Outline& line, TaskContext& context,
                          std::vector<std::unique_ptr<BehaviourTask>> children) {
  m_context = &context;
  m_children = std::move(children);
  const std::string name(line.Word(0));
  if (!line.Word(1).empty()) line.Fail(name + " takes only key=value settings");
  if (Takes() == Children::None && !m_children.empty()) line.Fail(name + " takes no tasks beneath it");
  if (Takes() == Children::One && m_children.size() != 1) line.Fail(name + " takes exactly one task beneath it");
  if (Takes() == Children::Some && m_children.empty()) line.Fail(name + " needs tasks beneath it");

  OnReset();
  TaskFields fields(line, context.variables);
  try {
    Describe(fields);
  } catch (const ValueError& error) {
    line.Fail(name + ": " + error.what());
  }
  line.AllowOnly(fields.Keys());
}

void BehaviourTask::Awake() {
  OnAwake();
  for (const auto& child : m_children) child->Awake();
}

TaskStatus BehaviourTask::Tick() {
  if (m_context->halted) return TaskStatus::Running;
  if (m_status != TaskStatus::Running) OnStart();
  m_status = OnUpdate();
  if (m_status != TaskStatus::Running) OnEnd();
  return m_status;
}

void BehaviourTask::Interrupt(bool byCondition) {
  if (m_status != TaskStatus::Running) return;
  m_status = TaskStatus::Failure;
  for (const auto& child : m_children) child->Interrupt(byCondition);
  if (byCondition) OnConditionalAbort();
  OnEnd();
}

std::unique_ptr<BehaviourTask> TaskRegistry::BuildTree(const Outline& source, TaskContext& context) const {
  const Outline* root = nullptr;
  for (const Outline& line : source.children) {
    if (line.Word(0) != "variables") {
      if (root) line.Fail("a tree has only one root task");
      root = &line;
      continue;
    }
    for (const Outline::Token& token : std::span(line.tokens).subspan(1)) {
      const bool bare = token.key.empty();
      context.variables.Define(bare ? token.value : token.key, bare ? "" : token.value);
    }
  }
  if (!root) source.Fail("the tree has no task");
  return BuildTask(*root, context);
}

std::unique_ptr<BehaviourTask> TaskRegistry::BuildTask(const Outline& line, TaskContext& context) const {
  const auto maker = m_makers.find(line.Word(0));
  if (maker == m_makers.end()) line.Fail("unknown task \"" + std::string(line.Word(0)) + "\"");

  std::vector<std::unique_ptr<BehaviourTask>> children;
  children.reserve(line.children.size());
  for (const Outline& child : line.children) children.push_back(BuildTask(child, context));
  auto task = maker->second();
  task->Build(line, context, std::move(children));
  return task;
}

}  // namespace emberwick::engine
