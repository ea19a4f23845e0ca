// The frame that shows a daily dungeon's own screen, made once from its template and shown again on every visit;
// and the help panel that any of these screens opens.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_params.h"

namespace emberwick::dungeons {

class UIDailyCopyMapMainParams : public framework::UIParams {
 public:
  explicit UIDailyCopyMapMainParams(std::string panelName = {}) : PanelName(std::move(panelName)) {}
  // The asset name of the dungeon's screen.
  std::string PanelName;
};

class UIDailyCopyMapMainPanelView : public framework::UIPanelView {
 public:
  // Whether a dungeon screen of that asset name is built.
  static bool HasScreen(std::string_view assetName);
  void SetOpenSubPanel(std::string panelKey) { SubPanelKey = std::move(panelKey); }
  void SelectSubPanel(const std::string& panelKey);
  // The screen of that asset name, made or on its way; null for none.
  framework::UIPanelView* SubPanel(const std::string& panelKey) const;

  std::string SubPanelKey;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;
  void OnArrived(const std::string& panelKey, engine::Node* root);

  std::map<std::string, Owned<framework::UIPanelView>> panelViews;
  std::string m_selectPanel;
};

class UIDailyCopyMapMainPanel : public framework::UIPanelBase<UIDailyCopyMapMainPanelView> {
 public:
  UIDailyCopyMapMainPanel() : UIPanelBase("UIDailyCopyMapMainPanel") {}

  void SetParams(const framework::UIParams* params) override;
  // Back to the dungeon page of the main screen.
  static void Close();

 private:
  void OnShow() override;
  void OnHide() override;
};

class UIDailyCopyMapHelpPanelView : public framework::UIPanelView {
 public:
  void SetContent(const std::string& content);

 private:
  void OnInit() override;
  void OnShow() override;
};

class UIDailyCopyMapHelpPanel : public framework::UIPanelBase<UIDailyCopyMapHelpPanelView> {
 public:
  UIDailyCopyMapHelpPanel() : UIPanelBase("UIDailyCopyMapHelpPanel") {}

  static void OpenPanel(std::string content);
  // What the next help panel shows.
  static std::string Content;
};

}  // namespace emberwick::dungeons
