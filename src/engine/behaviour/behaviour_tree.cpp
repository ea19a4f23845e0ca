#include "engine/behaviour/behaviour_tree.h"

#include "engine/base/console.h"

namespace emberwick::engine {

AssetPtr<BehaviourTreeAsset> BehaviourTreeAsset::Decode(AssetFile& file) {
  return std::make_shared<BehaviourTreeAsset>(BehaviourTreeAsset{Outline::Parse(file.bytes)});
}

void BehaviourTree::Load(const BehaviourTreeAsset& asset, const TaskRegistry& tasks) {
  if (m_root) throw std::logic_error("this component already has a behaviour tree");
  m_context.node = GetNode();
  auto root = tasks.BuildTree(asset.source, m_context);
  root->Awake();
  m_root = std::move(root);
}

void BehaviourTree::Stop() {
  m_playing = false;
  Halt();
}

void BehaviourTree::OnFrame() {
  if (!m_playing || !m_root) return;

  TaskStatus status = TaskStatus::Failure;
  m_ticking = true;
  const bool ran = console::Guard("behaviour tree", [&] { status = m_root->Tick(); });
  m_ticking = false;

  const bool halted = std::exchange(m_context.halted, false);
  if (halted || !ran) m_root->Interrupt(false);
  if (!halted && status != TaskStatus::Running && !m_restartWhenComplete) m_playing = false;
}

void BehaviourTree::Halt() {
  if (m_ticking) {
    m_context.halted = true;
  } else if (m_root) {
    m_root->Interrupt(false);
  }
}

}  // namespace emberwick::engine
