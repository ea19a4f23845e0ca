// Plays a sound when its node is tapped.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/ui/pointer_handler.h"

namespace emberwick::app {

class UIClickSound final : public engine::PointerHandler {
 public:
  using ClickDelegate = Delegate<void(const std::string& sound)>;

  // Start-up binds this to the audio manager.
  static inline ClickDelegate OnClick;

  void OnPointerClick(const engine::PointerEvent&) override {
    if (!AssetName.empty()) OnClick(AssetName);
  }
  void Describe(engine::Fields& fields) override { fields.Add("sound", AssetName); }

  std::string AssetName = "sfx_panel_btn";
};

}  // namespace emberwick::app
