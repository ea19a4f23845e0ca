// A short run of like views, grown from one hidden template row. For long lists there is ScrollList.
#pragma once

#include <iterator>
#include <vector>

#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::framework {

// Rows are made as needed and hidden when not; a layout on their parent places them.
template <std::derived_from<UIViewBase> T>
class ViewList {
 public:
  // Rows go under `parent`, or beside the template.
  void Init(MaybeNode templateRow, MaybeNode parent = nullptr) {
    m_template = static_cast<engine::Node*>(templateRow);
    m_parent = parent ? static_cast<engine::Node*>(parent) : m_template ? m_template->Parent() : nullptr;
    UIViewBase::SetActive(m_template, false);
  }

  // Shows the first `count` rows and hides the rest.
  void Resize(size_t count) {
    while (m_template && m_rows.size() < count) {
      m_rows.push_back(UIViewBase::CreateView<T>(m_template->Clone(m_parent.Get())));
    }
    count = std::min(count, m_rows.size());
    for (size_t i = count; i < m_count; ++i) m_rows[i]->Hide();
    for (size_t i = m_count; i < count; ++i) m_rows[i]->Show();
    m_count = count;
  }

  // One row for each item, filled by `fill(row, item)`.
  template <class Items, class Fill>
  void Bind(const Items& items, Fill fill) {
    Resize(std::size(items));
    auto item = std::begin(items);
    for (size_t i = 0; i < m_count; ++i) fill(*m_rows[i], *item++);
  }

  void Dispose() {
    for (const Owned<T>& row : std::exchange(m_rows, {})) {
      engine::Node* root = row->Root();
      row->Dispose();
      if (root) root->Destroy();
    }
    m_count = 0;
  }

  // The rows that are shown.
  size_t size() const { return m_count; }
  T& operator[](size_t index) const { return *m_rows.at(index); }
  auto begin() const { return m_rows.begin(); }
  auto end() const { return m_rows.begin() + m_count; }

 private:
  Handle<engine::Node> m_template;
  Handle<engine::Node> m_parent;
  std::vector<Owned<T>> m_rows;
  size_t m_count = 0;
};

}  // namespace emberwick::framework
