/*
 * A gallery panel that shows interface controls, a long list and a turning model on three tabbed
 * pages, with a small dialog on top. Most controls answer by writing a line into the one Status
 * text, which makes their effect readable from outside; each new line replaces the last. The view
 * binds everything once in OnInit, and later work happens in callbacks and in the update of each
 * frame.
 */
#include "drive/kit_gallery.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/models/ui_3d_display.h"
#include "framework/presentation/ui/list_cell_view.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_panel_base.h"

namespace emberwick::drive {
namespace {

using framework::ELanguageType;
using framework::UIMgr;

constexpr int kRowCount = 10'000;
constexpr float kRowHeight = 156;
constexpr float kDegreesPerSecond = 40;
// Indexed directly by the Language dropdown, so the order and number here must match its options.
constexpr ELanguageType kLanguages[] = {ELanguageType::english, ELanguageType::zh_cn, ELanguageType::zh_tra};

class KitDialogView final : public framework::UIPanelView {
  void OnInit() override {
    // All three widgets do the same thing: hide the dialog.
    for (const char* name : {"CloseBtn", "TouchLayer", "ClaimBtn"}) {
      AddUIButtonOnClick(GetObject(name), {this, [] { UIMgr::Instance().HidePanel("KitDialog"); }});
    }
  }
};

struct KitDialog final : framework::UIPanelBase<KitDialogView> {
  KitDialog() : UIPanelBase("KitDialog") {}
};

struct RowCell final : framework::ListCellView {
  void OnInit() override {
    // dataIndex is read at the tap, not at binding, so a cell that is reused for another row
    // reports the row it holds then.
    AddUIButtonOnClick(Root(), {this, [this] { onTap(dataIndex); }});
  }

  Delegate<void(int)> onTap;
};

class KitGalleryView final : public framework::UIPanelView {
  void OnInit() override {
    BindControls();
    BindTab("ControlsTab", "Controls");
    BindTab("ListTab", "ListPage");
    BindTab("StageTab", "StagePage");
    BindList();
    BindStage();
  }

  // Reached through the panel's OnUpdate. 40 degrees a second is a full turn in 9 seconds, and
  // scaling by the frame's time keeps that speed at any frame rate.
  void OnUpdate() override {
    m_turn += kDegreesPerSecond * Clock::Main().DeltaTime();
    GetObject<framework::UI3DDisplay>("Model")->SetRotation({0, m_turn, 0});
  }

  void Report(const std::string& status) { SetText(GetObject("Status"), status); }

  // Writes the widget's name and its new value, such as "Sound true". The name is captured as a
  // bare pointer, so it must outlive the widget; the callers pass string literals.
  template <class Widget>
  void ReportChanges(const char* name) {
    GetObject<Widget>(name)->OnValueChanged().Add(
        {this, [this, name](const auto& value) { Report(fmt::format("{} {}", name, value)); }});
  }

  void BindControls() {
    for (const char* name : {"Claim", "Buy", "Locked", "Mail", "Settings", "Cell3", "Farewell"}) {
      AddUIButtonOnClick(GetObject(name), {this, [this, name] { Report(name); }});
    }
    AddUIButtonOnClick(GetObject("Open"), {this, [] { UIMgr::Instance().ShowPanel<KitDialog>(); }});
    for (const char* name : {"Sound", "Agree"}) ReportChanges<engine::Toggle>(name);
    for (const char* name : {"Name", "Letter"}) ReportChanges<engine::InputField>(name);
    ReportChanges<engine::Slider>("Volume");
    GetObject<engine::Dropdown>("Language")
        ->OnValueChanged()
        .Add({this, [](int index) { framework::LocalizationManager::Instance().ChangeLanguage(kLanguages[index]); }});
  }

  void BindTab(const char* tab, const char* page) {
    // Each tab sets only its own page. The page left behind is hidden when its own toggle reports
    // that it went off.
    GetObject<engine::Toggle>(tab)->OnValueChanged().Add(
        {this, [this, page](bool on) { SetActive(GetObject(page), on); }});
  }

  void BindList() {
    // Must come before SetSource, because FillRow builds its cells from this template as soon as
    // the list asks for one.
    m_rowTemplate.Init(GetObject("RowTemplate"));
    m_rows = GetObject<engine::ScrollList>("Rows");
    m_rows->SetSource({.count = {this, [] { return kRowCount; }},
                       .size = {this, [](int) { return kRowHeight; }},
                       .cell = {this, &KitGalleryView::FillRow}});
    AddUIButtonOnClick(GetObject("Jump"), {this, &KitGalleryView::JumpToLastRow});
  }

  // Called by the list for the rows it needs. Rows count from 0 but are shown from 1, so index
  // 9,999 reads "No. 10000". onTap is assigned rather than added to, so a cell filled again still
  // reports one tap once.
  engine::ListCell* FillRow(int index) {
    auto* cell = m_rows->GetCellView<RowCell>(m_rowTemplate);
    SetText(cell->GetObject("Caption"), fmt::format("No. {}", index + 1));
    cell->onTap = {this, [this](int tapped) { Report(fmt::format("Row {}", tapped + 1)); }};
    return cell;
  }

  void JumpToLastRow() {
    // Counts the nodes beneath the list, not the rows, which shows how many cells stand for the
    // 10,000 rows.
    const auto countCells = [this] { Report(fmt::format("{} cells", m_rows->GetNode()->ChildCount())); };
    m_rows->JumpToDataIndex(kRowCount - 1, 0, 0, true, engine::Ease::InOutSine, 0.5f, {this, countCells});
  }

  void BindStage() {
    // The model goes to the same "Model" display that OnUpdate turns.
    engine::Node* model = engine::World::Current().Assets().Require<engine::Template>("npc_villager")->Instantiate();
    GetObject<framework::UI3DDisplay>("Model")->DisplayPerspectiveSimple(model, {0, 1.6f, 3.8f}, {9, 180, 0});
  }

  // A member, because FillRow needs it for as long as the list asks for cells.
  RowCell m_rowTemplate;
  Handle<engine::ScrollList> m_rows;
  float m_turn = 0;
};

struct KitGallery final : framework::UIPanelBase<KitGalleryView> {
  KitGallery() : UIPanelBase("KitGallery") {}
  void OnUpdate() override { View().Update(); }
};

}  // namespace

// Both panels are added together, as the gallery's Open button shows the dialog.
void RegisterKitGallery(engine::ComponentRegistry& registry) { registry.Add<KitGallery, KitDialog>(); }

}  // namespace emberwick::drive
