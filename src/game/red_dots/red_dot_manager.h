// The marks on whatever the player can act on, as a tree of counters with paths such as "UI_ML|ML_C_1".
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "framework/core/singleton.h"
#include "game/red_dots/tree_node.h"

namespace emberwick::game {

// Any use of a path creates its node. An empty path is logged and ignored; one with an empty segment throws.
class RedDotManager : public framework::Singleton<RedDotManager> {
 public:
  static constexpr char SplitChar = '|';

  TreeNode& Root() { return m_root; }
  TreeNode* GetTreeNode(std::string_view path);

  TreeNode* AddListener(std::string_view path, RedDotListener callback);
  void RemoveListener(std::string_view path, const RedDotListener& callback);
  void RemoveAllListener(std::string_view path);

  // The leaf's listeners hear of it at once; the change then climbs one level with each Update.
  void ChangeValue(std::string_view path, int32_t newValue);
  int32_t GetValue(std::string_view path);

  // False for a path that was never asked for.
  bool RemoveTreeNode(std::string_view path);
  void RemoveAllTreeNode() { m_root.RemoveAllChild(); }
  // Sets every leaf to 0, and keeps nodes and listeners.
  void ResetAllTreeNode();

  void MarkDirtyNode(TreeNode* node);
  void Update();

  Signal<> NodeNumChangeCallback;
  Signal<TreeNode&, int32_t> NodeValueChangeCallback;

 private:
  friend class TreeNode;

  TreeNode m_root{*this, "Root", nullptr};
  // Keyed by views of the nodes' own paths. A node takes itself out when it leaves the tree.
  OrderedMap<std::string_view, TreeNode*> m_allNodes;
  std::vector<Handle<TreeNode>> m_dirtyNodes;
};

}  // namespace emberwick::game
