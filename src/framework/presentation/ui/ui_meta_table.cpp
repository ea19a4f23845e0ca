/*
 * Resolves a key to a node below the table's own. Explicit binds, read from a field or added by
 * code, come first; then results of earlier searches, checked again before use; then a new search
 * of the tree. Cloning carries the binds over but not the remembered results.
 */
#include "framework/presentation/ui/ui_meta_table.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace emberwick {

using BindPair = framework::UIMetaTable::BindPair;

// The text form is "Key:path" joined by ';', so "Title:Top/Name;Close:Top/X" makes two binds. A
// piece without exactly one ':' throws, as does a repeated key.
template <>
struct engine::FieldCodec<std::vector<BindPair>> {
  static void Read(std::string_view text, std::vector<BindPair>& binds, const FieldContext& context) {
    for (const std::string& bind : Split(text, ';')) {
      const auto pieces = Split(bind, ':');
      if (pieces.size() != 2) throw ValueError(bind, "Key:path");
      if (std::ranges::count(binds, pieces[0], &BindPair::Name) > 0) throw ValueError(pieces[0], "bound only once");
      binds.push_back({pieces[0], &context.ResolvePath(pieces[1])});
    }
  }
  static void Copy(const std::vector<BindPair>& from, std::vector<BindPair>& to, const CloneMap& map) {
    // Points each bind at the clone's counterpart of the widget, so that a copied panel does not
    // drive the original's nodes.
    for (const BindPair& bind : from) to.push_back({bind.Name, static_cast<Node*>(map.CopyOf(bind.Widget.Get()))});
  }
};

namespace framework {

engine::Node* UIMetaTable::Find(std::string_view key) const {
  const auto bound = std::ranges::find(m_binds, key, &BindPair::Name);
  // A bind settles the matter even when its widget has died: the answer is then null, with no
  // search by name.
  if (bound != m_binds.end()) return bound->Widget.Get();

  // Views ask at every refresh, so a search's result is kept for as long as it stays true.
  const auto known = m_found.find(key);
  if (known != m_found.end()) {
    engine::Node* node = known->second.Get();
    // A remembered node may since have died, been renamed or been moved out of this tree; any of
    // these leads to a new search.
    if (node && node->Name() == key && node->IsWithin(GetNode())) return node;
  }
  engine::Node* node = Search(key);
  // Misses are not remembered, so a node added later can still be found.
  if (node) m_found.insert_or_assign(std::string(key), node);
  return node;
}

// Breadth first, so the match nearest the table wins. The table's own node is never compared.
engine::Node* UIMetaTable::Search(std::string_view key) const {
  // A search calls out to nothing that searches in turn, so one list serves them all and keeps its room.
  thread_local std::vector<engine::Node*> open;
  open.assign(1, GetNode());
  for (size_t next = 0; next < open.size(); ++next) {
    const engine::Node& parent = *open[next];
    for (int i = 0; i < parent.ChildCount(); ++i) {
      engine::Node* child = parent.Child(i);
      if (child->Name() == key) return child;
      // A child with its own table can be found by name, but what lies beneath it belongs to that
      // table and is not searched.
      if (!child->GetComponent<UIMetaTable>()) open.push_back(child);
    }
  }
  return nullptr;
}

bool UIMetaTable::Add(std::string key, engine::Node* widget) {
  if (std::ranges::count(m_binds, key, &BindPair::Name) > 0) return false;
  m_binds.push_back({std::move(key), widget});
  return true;
}

void UIMetaTable::Describe(engine::Fields& fields) { fields.Add("binds", m_binds); }

}  // namespace framework
}  // namespace emberwick
