// One counter of the red-dot tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"

namespace emberwick::game {

class RedDotManager;

// Called with the node's full path and its new value.
using RedDotListener = Delegate<void(const std::string&, int32_t)>;

// A leaf is set by its feature; an inner node is the sum of its children.
class TreeNode : public Object {
 public:
  TreeNode(RedDotManager& manager, std::string name, TreeNode* parent);

  const std::string& Name() const { return m_name; }
  const std::string& FullPath() const { return m_fullPath; }
  const std::string& ToString() const { return m_fullPath; }
  int32_t Value() const { return m_value; }
  TreeNode* Parent() const { return m_parent; }
  std::vector<TreeNode*> Children() const;
  // All descendants.
  size_t ChildrenCount() const;

  void AddListener(RedDotListener callback) { m_changeCallback.Add(std::move(callback)); }
  void RemoveListener(const RedDotListener& callback) { m_changeCallback.Remove(callback); }
  void RemoveAllListener() { m_changeCallback.Clear(); }

  // Only a leaf takes a value.
  void ChangeValue(int32_t newValue);
  // Sums the children.
  void ChangeValue();

  TreeNode* GetChild(std::string_view segment) const;
  TreeNode& GetOrAddChild(std::string_view segment);
  // Throws when there is such a child.
  TreeNode& AddChild(std::string_view segment);
  bool RemoveChild(std::string_view segment);
  void RemoveAllChild();

 private:
  friend class RedDotManager;

  void InternalChangeValue(int32_t newValue);
  void Detach();

  RedDotManager& m_manager;
  std::string m_name;
  std::string m_fullPath;
  TreeNode* m_parent;
  int32_t m_value = 0;
  bool m_isDirty = false;
  // A key is a view of its child's name, so a lookup copies no text.
  OrderedMap<std::string_view, std::unique_ptr<TreeNode>> m_children;
  Signal<const std::string&, int32_t> m_changeCallback;
};

}  // namespace emberwick::game
