#include "engine/render/render_components.h"
#include "engine/ui/ui_system.h"
#include "framework/presentation/scene/game_unit_creater.h"
#include "framework/presentation/ui/register_components.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "framework/presentation/ui/ui_splash.h"
#include "framework/presentation/ui/ui_widgets.h"
#include "framework/presentation/ui/view_list.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using engine::Node;
using engine::Template;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

struct BagView : UIPanelView {
  BagView() { OnShowSFX.clear(); }
  void OnInit() override { trace.push_back("view init"); }
  void OnShow() override { trace.push_back("view show"); }
  void OnHide() override { trace.push_back("view hide"); }
  void OnFlush() override { trace.push_back("view flush"); }
};

struct BagPanel : UIPanelBase<BagView> {
  BagPanel() : UIPanelBase("Bag") {}
  void SetParams(const UIParams* params) override {
    if (const auto* tabs = dynamic_cast<const UIPanelParams*>(params)) {
      trace.push_back(Format("tab {0}", tabs->TabIndex));
    }
  }
  void OnShow() override { trace.push_back("show"); }
  void OnHide() override { trace.push_back("hide"); }
  void OnDispose() override { trace.push_back("dispose"); }
};

// Hands over to another panel when it closes, and fails while doing so.
struct ClingyPanel : UIPanelBase<BagView> {
  ClingyPanel() : UIPanelBase("Bag") {}
  void OnHide() override {
    UIMgr::Instance().ShowPanel<BagPanel>();
    throw std::runtime_error("broken");
  }
};

struct LostPanel : UIPanelBase<BagView> {
  LostPanel() : UIPanelBase("Nowhere") {}
};

UIPanelParams Tab(int index) {
  UIPanelParams params;
  params.TabIndex = index;
  return params;
}

class PanelsTest : public FrameworkTest {
 protected:
  PanelsTest() {
    engine::RegisterRenderComponents(world.Components());
    engine::RegisterUIComponents(world.Components());
    RegisterPanelComponents(world.Components());
    world.Components().Add<BagPanel>();
    GameUnitCreater::Init(&world.Components());
    Template::FromText(R"(
UIRoot layer=UI +UIRootInstance
  UICamera pos=0,0,-100 +Camera orthographic size=960
  PanelCanvas +Canvas camera=UICamera
)")
        ->Instantiate();
    AddTemplate("Bag", R"(
Bag +Canvas order=7 +UIMetaTable binds=Alias:Frame/Title
  Row +UIMetaTable
    Title
  Frame
    Title
)");
    trace.clear();
  }

  static UIMgr& Panels() { return UIMgr::Instance(); }
};

TEST_F(PanelsTest, APanelShowsItselfOnceWhenItsTemplateArrivesWhateverCameBetween) {
  BagPanel* panel = Panels().ShowPanel<BagPanel>(Tab(1));
  EXPECT_EQ(Panels().ShowPanel<BagPanel>(Tab(2)), panel);
  Panels().HidePanel<BagPanel>();
  EXPECT_FALSE(panel->IsShow());
  Frames();
  EXPECT_THAT(TakeTrace(), ElementsAre("tab 1", "tab 2", "hide", "view init", "show", "view show"));
  EXPECT_EQ(panel->GetSortingOrder(), 7);

  Panels().ShowPanel<BagPanel>(Tab(3));
  panel->View().Flush();
  Panels().HidePanel<BagPanel>();
  panel->View().Flush();
  Panels().ShowPanel("BagPanel");
  EXPECT_THAT(TakeTrace(), ElementsAre("tab 3", "view flush", "hide", "view hide", "show", "view show"));
}

TEST_F(PanelsTest, APanelDisposedWhileItLoadsNeverShows) {
  const size_t nodes = world.NodeCount();
  Panels().GetPanel<BagPanel>();
  Panels().DisposePanel<BagPanel>();
  Frames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("dispose"));
  EXPECT_EQ(Panels().HidePanel<BagPanel>(), nullptr);
  EXPECT_EQ(world.NodeCount(), nodes);
}

TEST_F(PanelsTest, DisposeAllLeavesNothingEvenWhenHideHooksOpenPanelsAndThrow) {
  const size_t nodes = world.NodeCount();
  Panels().ShowPanel<BagPanel>();
  Panels().ShowPanel<ClingyPanel>();
  Frames();
  Panels().DisposeAll();
  trace.clear();
  Frames(2);
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_THAT(Panels().PanelNames(), IsEmpty());
  EXPECT_EQ(world.NodeCount(), nodes);
  EXPECT_THAT(TakeErrors(), ElementsAre("===========>>>>>>>>brokenStack:"));
}

TEST_F(PanelsTest, AnUnknownClassOrTemplateIsReported) {
  EXPECT_EQ(Panels().ShowPanel("NoSuchPanel"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::Contains("CreateUI Fail,Name:NoSuchPanel"));

  LostPanel* lost = Panels().ShowPanel<LostPanel>();
  Frames();
  EXPECT_FALSE(lost->IsShow());
  EXPECT_THAT(TakeErrors(), testing::Contains("UI创建时资源存在问题，资源名称:Nowhere"));
}

TEST_F(PanelsTest, KeysStopAtInnerTablesAndRowsAreReused) {
  BagView& view = Panels().GetPanel<BagPanel>()->View();
  EXPECT_EQ(view.GetObject("Title"), nullptr);
  Frames();
  EXPECT_EQ(view.GetObject("Title"), view.FindGameObject("Frame/Title"));
  EXPECT_EQ(view.GetObject("Alias"), view.GetObject("Title"));
  EXPECT_EQ(view.GetObject<engine::Button>("Title"), nullptr);

  ViewList<UIViewBase> rows;
  rows.Init(view.GetObject("Row"));
  rows.Resize(3);
  const Node* last = rows[2].Root();
  rows.Resize(1);
  EXPECT_FALSE(last->IsActiveSelf());
  rows.Resize(3);
  EXPECT_EQ(rows[2].Root(), last);
  EXPECT_TRUE(rows[2].IsShow());
  EXPECT_EQ(Panels().GetAnchorPos(EAnchor::TopRight), Vec3(540, 960, 0));
}

TEST_F(PanelsTest, AHeldRepeatButtonRepeatsUntilTheFingerSlidesOff) {
  auto* button = Node::Create()->AddComponent<RepeatButton>();
  int repeats = 0;
  button->OnLongPress().Add({button, [&] { ++repeats; }});
  button->OnPointerDown({});
  Frames(6, 0.03);
  EXPECT_EQ(repeats, 0);
  Frames(5, 0.03);
  EXPECT_EQ(repeats, 3);
  button->OnPointerExit({});
  Frames(10, 0.03);
  EXPECT_EQ(repeats, 3);
}

TEST_F(PanelsTest, TheSplashRoundsHalvesToEvenAndCyclesItsTips) {
  const Node* node = Template::FromText(R"(
Splash +UISplash slider=Bar progress=Percent tip=Tip tips=one;two tipSeconds=1
  Bar +Slider
  Percent +Text
  Tip +Text
)")
                         ->Instantiate();
  const auto textOf = [&](const char* name) { return node->Find<engine::Text>(name)->GetText(); };
  for (const auto& [progress, shown] : {std::pair{0.125f, "12"}, {0.375f, "38"}, {1.5f, "100"}}) {
    node->GetComponent<UISplash>()->SetPre(progress);
    EXPECT_EQ(textOf("Percent"), shown);
  }
  for (const char* tip : {"one", "two", "one"}) {
    Frames(30);
    EXPECT_EQ(textOf("Tip"), tip);
    Frames(30);
  }
}

TEST_F(PanelsTest, CountersAreCutToTheirUnit) {
  const std::tuple<int64_t, int, const char*> cases[] = {
      {999, 2, "999"}, {1000, 1, "1K"},     {1'234'567, 2, "1.23M"},
      {1999, 0, "1K"}, {-5000, 1, "-5000"}, {INT64_MAX, 1, "9223372036854775807"}};
  for (const auto& [number, digits, text] : cases) EXPECT_EQ(UINumberHelper::FormatCurrency(number, digits), text);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("超出单位表中的最大单位")));
}

}  // namespace
}  // namespace emberwick::framework
