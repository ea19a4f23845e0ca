// The publisher SDK demo: its login screen at start and a column of seven buttons that try out the facade, against a
// local server of its own on loopback.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/base/task.h"
#include "framework/presentation/ui/ui_panel_base.h"
#include "framework/presentation/ui/ui_panel_view.h"

namespace emberwick::platform {
class ServerProcess;
}  // namespace emberwick::platform

namespace emberwick::demo {

class UILumiDemoPanelView : public framework::UIPanelView {
 public:
  static constexpr std::array<std::string_view, 7> buttonNames = {"注册登录窗口", "初始化", "上传角色", "支付",
                                                                  "实名认证",     "悬浮窗", "退出登录"};
  static constexpr int ButtonWidth = 200;
  static constexpr int ButtonHeight = 60;
  static constexpr int Spacing = 10;

 protected:
  void OnInit() override;
};

class UILumiDemoPanel : public framework::UIPanelBase<UILumiDemoPanelView> {
 public:
  UILumiDemoPanel() : UIPanelBase("UILumiDemoPanel") {}
};

// The demo scene's component: it reacts to login, logout and deep links, and owns the server.
class LumiDemo : public engine::Component {
 public:
  ~LumiDemo() override;
  std::unique_ptr<platform::ServerProcess> server;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;

 private:
  GameTask<> ShowAsync();
};

}  // namespace emberwick::demo
