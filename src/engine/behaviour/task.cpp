#include "engine/behaviour/task.h"

namespace emberwick::engine {
namespace {

// A block starts on a cache line, so that a small tree takes as few lines as its size allows.
constexpr std::align_val_t kBlockAlignment{64};

// Where the next piece of a block goes: both the measuring and the building walk place pieces with this.
size_t Place(size_t& used, size_t size, size_t alignment) {
  const size_t at = (used + alignment - 1) / alignment * alignment;
  used = at + size;
  return at;
}

size_t PlaceChildList(size_t& used, size_t count) {
  return count == 0 ? used : Place(used, count * sizeof(BehaviourTask*), alignof(BehaviourTask*));
}

}  // namespace

void BehaviourTask::Build(const Outline& line, TaskContext& context, std::span<BehaviourTask* const> children) {
  m_context = &context;
  m_children = children.data();
  m_childCount = static_cast<uint32_t>(children.size());
  const std::string name(line.Word(0));
  if (!line.Word(1).empty()) line.Fail(name + " takes only key=value settings");
  if (Takes() == Children::None && !children.empty()) line.Fail(name + " takes no tasks beneath it");
  if (Takes() == Children::One && children.size() != 1) line.Fail(name + " takes exactly one task beneath it");
  if (Takes() == Children::Some && children.empty()) line.Fail(name + " needs tasks beneath it");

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
  for (BehaviourTask* child : ChildTasks()) child->Awake();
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
  for (BehaviourTask* child : ChildTasks()) child->Interrupt(byCondition);
  if (byCondition) OnConditionalAbort();
  OnEnd();
}

TaskTree& TaskTree::operator=(TaskTree&& other) noexcept {
  if (this != &other) {
    Clear();
    m_block = std::exchange(other.m_block, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_root = std::exchange(other.m_root, nullptr);
    m_tasks = std::exchange(other.m_tasks, {});
  }
  return *this;
}

void TaskTree::Clear() {
  m_root = nullptr;
  for (auto task = m_tasks.rbegin(); task != m_tasks.rend(); ++task) (*task)->~BehaviourTask();
  m_tasks.clear();
  if (m_block) ::operator delete(std::exchange(m_block, nullptr), kBlockAlignment);
  m_size = 0;
}

TaskTree TaskRegistry::BuildTree(const Outline& source, TaskContext& context) const {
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

  TaskTree tree;
  tree.m_size = BlockSize(*root);
  tree.m_block = static_cast<std::byte*>(::operator new(tree.m_size, kBlockAlignment));
  size_t used = 0;
  tree.m_root = BuildTask(*root, context, tree, used);
  return tree;
}

const TaskRegistry::Maker& TaskRegistry::MakerFor(const Outline& line) const {
  const auto maker = m_makers.find(line.Word(0));
  if (maker == m_makers.end()) line.Fail("unknown task \"" + std::string(line.Word(0)) + "\"");
  return maker->second;
}

size_t TaskRegistry::BlockSize(const Outline& line) const {
  size_t used = 0;
  const auto measure = [&](const auto& self, const Outline& task) -> void {
    const Maker& maker = MakerFor(task);
    Place(used, maker.size, maker.alignment);
    PlaceChildList(used, task.children.size());
    for (const Outline& child : task.children) self(self, child);
  };
  measure(measure, line);
  return used;
}

BehaviourTask* TaskRegistry::BuildTask(const Outline& line, TaskContext& context, TaskTree& tree, size_t& used) const {
  const Maker& maker = MakerFor(line);
  BehaviourTask* task = maker.make(tree.m_block + Place(used, maker.size, maker.alignment));
  tree.m_tasks.push_back(task);

  const size_t count = line.children.size();
  const size_t listAt = PlaceChildList(used, count);
  auto* children = count == 0 ? nullptr : reinterpret_cast<BehaviourTask**>(tree.m_block + listAt);
  for (size_t i = 0; i < count; ++i) children[i] = BuildTask(line.children[i], context, tree, used);
  task->Build(line, context, {children, count});
  return task;
}

}  // namespace emberwick::engine
