/*
 * Finds and creates the nodes of the red-dot tree by path and spreads changes over frames. Nearly
 * all calls go through GetTreeNode; a changed node has its parent put in the dirty list, and
 * Update sums the listed nodes again. Update therefore has to run regularly, or inner nodes keep
 * old values.
 */
#include "game/red_dots/red_dot_manager.h"

#include <stdexcept>

#include "framework/core/log/klog.h"

namespace emberwick::game {

TreeNode* RedDotManager::GetTreeNode(std::string_view path) {
  if (path.empty()) {
    framework::KLog::Error("路径不合法，不能为空");
    return nullptr;
  }
  if (TreeNode* known = m_allNodes.ValueOr(path)) return known;

  TreeNode* node = &m_root;
  std::string_view rest = path;
  // For "UI_ML|ML_C_1" the loop finds the separator at 5 and steps into "UI_ML"; the rest,
  // "ML_C_1", has none and is handled after the loop.
  for (size_t split; (split = rest.find(SplitChar)) != rest.npos; rest.remove_prefix(split + 1)) {
    if (split + 1 == rest.size()) throw std::invalid_argument("路径不合法，不能以路径分隔符结尾：" + std::string(path));
    if (split == 0) {
      throw std::invalid_argument("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：" + std::string(path));
    }
    node = &node->GetOrAddChild(rest.substr(0, split));
  }
  node = &node->GetOrAddChild(rest);
  // The key views the node's own path, as the caller's text may not outlive the call. Inner nodes
  // passed on the way are not entered until asked for by their own path.
  m_allNodes.try_emplace(node->FullPath(), node);
  return node;
}

TreeNode* RedDotManager::AddListener(std::string_view path, RedDotListener callback) {
  TreeNode* node = callback ? GetTreeNode(path) : nullptr;
  if (node) node->AddListener(std::move(callback));
  return node;
}

void RedDotManager::RemoveListener(std::string_view path, const RedDotListener& callback) {
  if (TreeNode* node = callback ? GetTreeNode(path) : nullptr) node->RemoveListener(callback);
}

void RedDotManager::RemoveAllListener(std::string_view path) {
  if (TreeNode* node = GetTreeNode(path)) node->RemoveAllListener();
}

void RedDotManager::ChangeValue(std::string_view path, int32_t newValue) {
  if (TreeNode* node = GetTreeNode(path)) node->ChangeValue(newValue);
}

int32_t RedDotManager::GetValue(std::string_view path) {
  const TreeNode* node = GetTreeNode(path);
  return node ? node->Value() : 0;
}

bool RedDotManager::RemoveTreeNode(std::string_view path) {
  // Looks only in the map, since GetTreeNode would create the node just to remove it.
  const TreeNode* node = m_allNodes.ValueOr(path);
  return node && node->Parent()->RemoveChild(node->Name());
}

void RedDotManager::ResetAllTreeNode() {
  for (TreeNode* node : m_allNodes.Values()) node->ChangeValue(0);
}

void RedDotManager::MarkDirtyNode(TreeNode* node) {
  // The exchange sets the flag and tells whether it was set already, so a node is queued once
  // however many children change. The root is never summed.
  if (!node || node->Name() == m_root.Name() || std::exchange(node->m_isDirty, true)) return;
  m_dirtyNodes.emplace_back(node);
}

void RedDotManager::Update() {
  // What these nodes make dirty in turn waits for the next frame.
  const std::vector<Handle<TreeNode>> due = std::exchange(m_dirtyNodes, {});
  // All flags are cleared before any sum. If a parent is summed before its child in this pass, the
  // child's change can then queue it again; with the flag still set, that mark would be lost.
  for (const Handle<TreeNode>& node : due) {
    if (node) node->m_isDirty = false;
  }
  for (const Handle<TreeNode>& node : due) {
    if (node) node->ChangeValue();
  }
}

}  // namespace emberwick::game
