// A world with fresh singletons, a device that stores nothing, and the console captured.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/scene/template.h"
#include "framework/core/entity/master_entity.h"
#include "framework/core/time/time_task.h"
#include "framework/core/time/timer_component.h"
#include "support/world_test.h"

namespace emberwick {

// A test that expects errors takes them with TakeErrors; any that are left fail it.
class FrameworkTest : public WorldTest {
 protected:
  FrameworkTest() {
    framework::TearDownSingletons();
    engine::Device::Close();
  }
  ~FrameworkTest() override {
    world.DestroyAllNodes();
    framework::TearDownSingletons();
    engine::Device::Close();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  // Frames, with the framework's clocks ticked as the game's loop does.
  void Frames(int count = 1, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      Clock::Main().Step(seconds);
      world.RunFrame();
      framework::TimeTaskManager::Instance().Update();
      framework::TimeInfo::Instance().Update();
      framework::TimerComponent::Instance().Update();
      framework::MasterEntity::Create()->Update();
      FreeRetired();
    }
  }

  // Each error's first line.
  std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors;
    for (const auto& [channel, text] : capture.Take()) {
      if (channel == console::Channel::Error) errors.push_back(text.substr(0, text.find('\n')));
    }
    return errors;
  }

  void AddTemplate(std::string_view address, std::string_view text) {
    world.Assets().Add<engine::Template>(address, engine::Template::FromText(text));
  }

  console::Capture capture;
};

}  // namespace emberwick
