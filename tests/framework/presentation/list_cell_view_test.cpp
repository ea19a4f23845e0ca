#include "framework/presentation/ui/list_cell_view.h"

#include "engine/ui/ui_system.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using ListCellViewTest = FrameworkTest;

struct Row : ListCellView {
  void OnInit() override { ++bindings; }
  int bindings = 0;
  int fills = 0;
};

TEST_F(ListCellViewTest, ARecycledCellKeepsItsViewAndIsBoundOnce) {
  engine::RegisterUIComponents(world.Components());
  engine::Node* screen =
      engine::Template::FromText("Screen\n  List size=100,300 +ScrollList\n  Row active=false size=100,100\n")
          ->Instantiate();
  auto* list = screen->Find<engine::ScrollList>("List");
  Row pattern;
  pattern.Init(screen->Find("Row"));
  std::set<Row*> rows;
  const auto fill = [&](int) {
    Row* row = list->GetCellView<Row>(pattern);
    ++row->fills;
    row->Show();
    rows.insert(row);
    return row;
  };
  list->SetSource({{&pattern, [] { return 100; }}, {&pattern, [](int) { return 100.f; }}, {&pattern, fill}});
  list->ReloadData(0);
  list->ReloadData(1);

  ASSERT_THAT(rows.size(), testing::AllOf(testing::Ge(3u), testing::Le(4u)));
  const auto* last = dynamic_cast<Row*>(list->GetCellViewAtDataIndex(99));
  EXPECT_TRUE(last->IsShow());
  EXPECT_EQ(last->bindings, 1);
  EXPECT_EQ(last->fills, 2);
}

}  // namespace
}  // namespace emberwick::framework
