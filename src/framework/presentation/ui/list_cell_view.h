// The base of the views that a ScrollList recycles.
//
//   m_template.Init(GetObject("ItemAsset"));
//   list->SetSource({..., .cell = {this, [this, list](int index) {
//     auto* cell = list->GetCellView<MailCell>(m_template);
//     cell->SetData(m_mails[index]);
//     cell->Show();
//     return cell;
//   }}});
#pragma once

#include "engine/ui/widgets/scroll_list.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::framework {

// A recycled cell comes back as its screen last left it. The list tells kinds of cell apart by their template's node.
class ListCellView : public UIViewBase, public engine::ListCell {
 public:
  engine::Node* CellNode() const final { return Root(); }
};

}  // namespace emberwick::framework
