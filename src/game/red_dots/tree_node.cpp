/*
 * Holds one counter with its children and passes changes upwards. A new value goes to the
 * listeners at once, then the parent is marked dirty and summed in a later Update of the manager.
 * The child map and the manager's path map use views of a node's own strings as keys, so a node
 * has to leave the path map before it is destroyed.
 */
#include "game/red_dots/tree_node.h"

#include <stdexcept>

#include "framework/core/log/klog.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick::game {

// The root's name stays out of paths: its child is plain "UI_ML", and the next level is
// "UI_ML|ML_C_1". m_name must stay declared before m_fullPath, which reads it.
TreeNode::TreeNode(RedDotManager& manager, std::string name, TreeNode* parent)
    : m_manager(manager),
      m_name(std::move(name)),
      m_fullPath(parent && parent->m_parent ? parent->m_fullPath + RedDotManager::SplitChar + m_name : m_name),
      m_parent(parent) {}

std::vector<TreeNode*> TreeNode::Children() const {
  std::vector<TreeNode*> children;
  for (const auto& [name, child] : m_children) children.push_back(child.get());
  return children;
}

size_t TreeNode::ChildrenCount() const {
  size_t count = m_children.size();
  for (const auto& [name, child] : m_children) count += child->ChildrenCount();
  // Recursive: two children, one of which has three of its own, make 5.
  return count;
}

void TreeNode::ChangeValue(int32_t newValue) {
  if (!m_children.empty()) return framework::KLog::Debug("不允许直接改变非叶子节点的值：{0}", m_fullPath);
  InternalChangeValue(newValue);
}

// A node that has lost its last child sums to 0.
void TreeNode::ChangeValue() {
  int32_t sum = 0;
  for (const auto& [name, child] : m_children) sum += child->m_value;
  InternalChangeValue(sum);
}

void TreeNode::InternalChangeValue(int32_t newValue) {
  // An unchanged value ends the climb: if two children go from 1 and 2 to 2 and 1 before an
  // Update, the sum stays 3 and no listener is called.
  if (m_value == newValue) return;
  // Stored before the signals, so a listener that reads Value sees the new number.
  m_value = newValue;
  m_changeCallback.Emit(m_fullPath, newValue);
  m_manager.NodeValueChangeCallback.Emit(*this, newValue);
  m_manager.MarkDirtyNode(m_parent);
}

TreeNode* TreeNode::GetChild(std::string_view segment) const {
  const auto* child = m_children.Find(segment);
  return child ? child->get() : nullptr;
}

TreeNode& TreeNode::GetOrAddChild(std::string_view segment) {
  TreeNode* child = GetChild(segment);
  return child ? *child : AddChild(segment);
}

TreeNode& TreeNode::AddChild(std::string_view segment) {
  if (m_children.contains(segment)) throw std::invalid_argument("子节点添加失败，不允许重复添加：" + m_fullPath);
  auto owned = std::make_unique<TreeNode>(m_manager, std::string(segment), this);
  TreeNode& child = *owned;
  // The key views the name inside the heap node, which does not move when the pointer does.
  m_children.try_emplace(child.m_name, std::move(owned));
  m_manager.NodeNumChangeCallback.Emit();
  return child;
}

bool TreeNode::RemoveChild(std::string_view segment) {
  const auto entry = m_children.find(segment);
  if (entry == m_children.end()) return false;
  // Comes before the node is given up: it takes the paths of the whole subtree out of the
  // manager's map.
  entry->second->Detach();
  // One of its own listeners may be the caller.
  Retire(std::move(entry->second));
  m_children.erase(entry);
  // The removed child's share leaves this node's value only when Update sums it again.
  m_manager.MarkDirtyNode(this);
  m_manager.NodeNumChangeCallback.Emit();
  return true;
}

void TreeNode::RemoveAllChild() {
  if (m_children.empty()) return;
  for (auto& [name, child] : m_children) {
    child->Detach();
    Retire(std::move(child));
  }
  m_children.clear();
  m_manager.MarkDirtyNode(this);
  m_manager.NodeNumChangeCallback.Emit();
}

void TreeNode::Detach() {
  m_manager.m_allNodes.erase(m_fullPath);
  for (const auto& [name, child] : m_children) child->Detach();
}

}  // namespace emberwick::game
