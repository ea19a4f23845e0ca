#include "framework/presentation/ui/list_cell_view.h"

#include "framework/presentation/ui/grid_list.h"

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

struct Cell : UIViewBase {
  void OnShow() override { ++shows; }
  void OnPutBy() override { ++putBys; }
  int shows = 0;
  int putBys = 0;
};

// A cell that counts down or listens while shown must know when its row goes back to the list's stock.
TEST_F(ListCellViewTest, AGridPuttingARowByTellsEachOfItsCells) {
  engine::RegisterUIComponents(world.Components());
  engine::Node* screen =
      engine::Template::FromText("Screen\n  List size=100,300 +ScrollList\n  Row size=100,100\n    A\n    B\n")
          ->Instantiate();
  GridList<Cell> grid;
  std::set<Cell*> cells;
  grid.Init(screen->Find<engine::ScrollList>("List"), screen->Find("Row"), 100,
            {&grid, [&](Cell& cell, size_t) { cells.insert(&cell); }});
  const auto count = [&](int Cell::*field) {
    int sum = 0;
    for (const Cell* cell : cells) sum += cell->*field;
    return sum;
  };
  grid.Reload(10);
  world.StepFrames();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(count(&Cell::putBys), 0);

  grid.Reload(1);
  world.StepFrames();
  EXPECT_EQ(count(&Cell::putBys), 6) << "the three rows in view, two cells each";
  EXPECT_EQ(count(&Cell::shows), 6 + 1);
}

}  // namespace
}  // namespace emberwick::framework
