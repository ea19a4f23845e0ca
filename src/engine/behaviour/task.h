// The tasks that behaviour trees are made of, and the registry through which trees name them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/outline.h"
#include "engine/base/prefetch.h"
#include "engine/base/type_name.h"
#include "engine/behaviour/variables.h"

namespace emberwick::engine {

class Node;

enum class TaskStatus : uint8_t { Failure, Success, Running };

inline TaskStatus SuccessIf(bool holds) { return holds ? TaskStatus::Success : TaskStatus::Failure; }

// Fills a task's fields from its line in the tree: `Range=3` gives a value, `TargetPos=$Goal` binds a Shared field.
class TaskFields {
 public:
  TaskFields(const Outline& line, BehaviourVariables& variables) : m_line(line), m_variables(variables) {}

  template <class T>
  void operator()(std::string_view key, T& field) {
    m_keys.push_back(key);
    if (const std::string* text = m_line.Find(key)) Read(*text, field);
  }

  const std::vector<std::string_view>& Keys() const { return m_keys; }

 private:
  template <class T>
  void Read(std::string_view text, T& field) {
    ReadSpelling(text, field);
  }

  template <class T>
  void Read(std::string_view text, Shared<T>& field) {
    if (text.starts_with('$')) {
      field = m_variables.Get<T>(text.substr(1));
      return;
    }
    T value{};
    ReadSpelling(text, value);
    field.SetValue(std::move(value));
  }

  const Outline& m_line;
  BehaviourVariables& m_variables;
  std::vector<std::string_view> m_keys;
};

// What the tasks of one tree have in common.
struct TaskContext {
  Node* node = nullptr;
  BehaviourVariables variables;
  // Set when a task causes its own tree to be stopped, so that no other task runs in that tick.
  bool halted = false;
};

// The game's leaves derive from BehaviourAction or BehaviourConditional.
class BehaviourTask {
 public:
  BehaviourTask() = default;
  BehaviourTask(const BehaviourTask&) = delete;
  BehaviourTask& operator=(const BehaviourTask&) = delete;
  virtual ~BehaviourTask() = default;

  // Takes the task's settings and children from its line. Throws ContentError.
  void Build(const Outline& line, TaskContext& context, std::span<BehaviourTask* const> children);
  // Runs OnAwake here and beneath.
  void Awake();
  TaskStatus Tick();
  // Ends this task and those beneath it, if they are running.
  void Interrupt(bool byCondition);

  // Whether a condition that was tested in this task's last run would now answer otherwise.
  virtual bool ConditionChanged() { return false; }

 protected:
  enum class Children { None, One, Some };

  // Sets the defaults, before the tree's settings are read.
  virtual void OnReset() {}
  // Lists what a tree may set: `fields("HoldTime", HoldTime);`
  virtual void Describe(TaskFields& fields) {}
  // Once, when the tree has been built for its owner.
  virtual void OnAwake() {}
  // Each time that the parent enters the task.
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  // A watched condition has changed while the task was running. OnEnd follows.
  virtual void OnConditionalAbort() {}
  virtual void OnEnd() {}
  virtual Children Takes() const { return Children::None; }

  // The node that carries the tree. From OnAwake on.
  Node& GetNode() const { return *m_context->node; }
  TaskStatus LastStatus() const { return m_status; }
  std::span<BehaviourTask* const> ChildTasks() const { return {m_children, m_childCount}; }

 private:
  TaskContext* m_context = nullptr;
  // Inside the tree's block, after this task.
  BehaviourTask* const* m_children = nullptr;
  uint32_t m_childCount = 0;
  TaskStatus m_status = TaskStatus::Failure;
};

class BehaviourAction : public BehaviourTask {};

// A leaf that only tests. Its OnUpdate must change nothing, as a watching composite calls it at any time.
class BehaviourConditional : public BehaviourTask {
 public:
  bool ConditionChanged() final { return OnUpdate() != LastStatus(); }
};

// The tasks of one built tree. They sit in one block in the order in which a tick reaches them, each followed by the
// list of its children, so that the frame's walk over many trees reads few and neighbouring cache lines.
class TaskTree {
 public:
  TaskTree() = default;
  TaskTree(TaskTree&& other) noexcept { *this = std::move(other); }
  TaskTree& operator=(TaskTree&& other) noexcept;
  ~TaskTree() { Clear(); }

  explicit operator bool() const { return m_root != nullptr; }
  BehaviourTask& Root() const { return *m_root; }
  // Asks for the whole block at once, ahead of a tick that would otherwise wait for it line by line.
  void Prefetch() const { PrefetchBytes(m_block, m_size); }

 private:
  friend class TaskRegistry;

  void Clear();

  std::byte* m_block = nullptr;
  size_t m_size = 0;
  // The first task in the block; null until the tree is whole.
  BehaviourTask* m_root = nullptr;
  // In the order in which they were made; they are destroyed the other way round.
  std::vector<BehaviourTask*> m_tasks;
};

// The tasks that trees may name. It starts with the built-in ones, which docs/motion.md lists.
class TaskRegistry {
 public:
  TaskRegistry();

  template <class Task>
  TaskRegistry& Add(std::string name = ShortTypeName<Task>()) {
    static_assert(alignof(Task) <= alignof(std::max_align_t), "a task's block is aligned for ordinary types only");
    m_makers[std::move(name)] = {sizeof(Task), alignof(Task),
                                 [](void* where) -> BehaviourTask* { return new (where) Task; }};
    return *this;
  }

  // Builds the tree that `source` describes, defining its variables in `context`. Throws ContentError.
  TaskTree BuildTree(const Outline& source, TaskContext& context) const;

 private:
  struct Maker {
    size_t size = 0;
    size_t alignment = 0;
    BehaviourTask* (*make)(void* where) = nullptr;
  };

  // How many bytes the task on `line` and all beneath it take in a block. Throws ContentError for an unknown task.
  size_t BlockSize(const Outline& line) const;
  BehaviourTask* BuildTask(const Outline& line, TaskContext& context, TaskTree& tree, size_t& used) const;
  const Maker& MakerFor(const Outline& line) const;

  std::map<std::string, Maker, std::less<>> m_makers;
};

}  // namespace emberwick::engine
