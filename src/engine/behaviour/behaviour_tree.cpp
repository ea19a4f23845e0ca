#include "engine/behaviour/behaviour_tree.h"

#include "engine/base/console.h"

namespace emberwick::engine {

AssetPtr<BehaviourTreeAsset> BehaviourTreeAsset::Decode(AssetFile& file) {
  return std::make_shared<BehaviourTreeAsset>(BehaviourTreeAsset{Outline::Parse(file.bytes)});
}

void BehaviourTree::Load(const BehaviourTreeAsset& asset, const TaskRegistry& tasks) {
  if (m_tasks) throw std::logic_error("this component already has a behaviour tree");
  m_context.node = GetNode();
  TaskTree built = tasks.BuildTree(asset.source, m_context);
  built.Root().Awake();
  m_tasks = std::move(built);
}

void BehaviourTree::Stop() {
  m_playing = false;
  Halt();
}

void BehaviourTree::OnFrame() {
  if (!m_playing || !m_tasks) return;

  m_tasks.Prefetch();
  TaskStatus status = TaskStatus::Failure;
  m_ticking = true;
  const bool ran = console::Guard("behaviour tree", [&] { status = m_tasks.Root().Tick(); });
  m_ticking = false;

  const bool halted = std::exchange(m_context.halted, false);
  if (halted || !ran) m_tasks.Root().Interrupt(false);
  if (!halted && status != TaskStatus::Running && !m_restartWhenComplete) m_playing = false;
}

void BehaviourTree::Halt() {
  if (m_ticking) {
    m_context.halted = true;
  } else if (m_tasks) {
    m_tasks.Root().Interrupt(false);
  }
}

}  // namespace emberwick::engine
