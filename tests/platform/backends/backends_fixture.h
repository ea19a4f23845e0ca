// A running game whose hint panel can show, and a scripted SDK service that answers from another thread while a
// back-end's web call holds the main thread.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "app/application.h"
#include "engine/base/clock.h"
#include "framework/core/threading/action_list.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/hints/ui_common_hint.h"
#include "platform/sdk/platform_interface.h"
#include "platform/sdk/platform_listener.h"
#include "support/panels.h"
#include "support/scripted_server.h"

namespace emberwick::platform {

class BackEndTest : public testing::Test {
 protected:
  void SetUp() override {
    Clock::Main().StartStepping(1'767'614'400'000, 8 * 3600);
    front.AnswerHttp(R"({"Realms": []})");
    game.emplace(app::LaunchOptions{.server = ServerAddress{"127.0.0.1", front.Port(), front.Port(), front.Port()}});
    for (int frame = 0; frame < 10; ++frame) Frame();
    handler = engine::Node::Create("ChannelHandler");
  }

  void Frame() {
    front.Poll();
    game->GetWorld().StepFrames();
  }

  // Binds the back-end to a handler object of its own, after its Init.
  void Start(KPlatformInterface& backEnd) {
    backEnd.Init();
    backEnd.Settings.ChannelLoginVerify = Url("/channellogin");
    backEnd.Settings.ChannelOrderCreate = Url("/order/channelordercreate");
    backEnd.Settings.OrderCreate = Url("/order/createv2");
    backEnd.Settings.LoginVerify = Url("/loginVerify");
    backEnd.Settings.OrderCreateKey = "k3y-for-orders";
    backEnd.SetListener(handler);
  }
  std::string Url(std::string_view path) const { return "http://" + service.Address() + std::string(path); }

  // Runs the action while the service answers.
  template <class Action>
  void Serving(Action action) {
    const std::jthread serving([this](std::stop_token stop) {
      while (!stop.stop_requested()) service.Poll();
    });
    action();
  }

  // The hint panel's text, or nothing when it is not shown; it is closed afterwards.
  std::optional<std::string> TakeHint() {
    Frame();
    if (!IsPanelShown<game::UICommonHint>()) return std::nullopt;
    const game::Hint& hint = framework::UIMgr::Instance().FindPanel<game::UICommonHint>()->View().Current();
    std::string text = hint.Content;
    game::UICommonHint::CloseAction()();
    Frame();
    return text;
  }

  // The POST's body, its fields split and still escaped.
  std::vector<std::pair<std::string, std::string>> PostedFields() const {
    const std::string& request = service.LastHttpRequest();
    const std::string body = request.substr(request.find("\r\n\r\n") + 4);
    std::vector<std::pair<std::string, std::string>> fields;
    for (size_t start = 0; start <= body.size();) {
      const size_t end = std::min(body.find('&', start), body.size());
      const std::string field = body.substr(start, end - start);
      const size_t equals = field.find('=');
      fields.emplace_back(field.substr(0, equals), equals == std::string::npos ? "" : field.substr(equals + 1));
      start = end + 1;
    }
    return fields;
  }

  // No line of any channel so far holds the text.
  void ExpectNotLogged(std::string_view secret) {
    for (const auto& line : log.Take()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }

  console::Capture log;
  ScriptedServer front;
  ScriptedServer service;
  std::optional<app::Application> game;
  engine::Node* handler = nullptr;
};

}  // namespace emberwick::platform
