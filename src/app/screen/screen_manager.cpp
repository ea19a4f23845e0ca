/*
 * Stores the screen size at start-up and works out the interface scale and the reduced resolutions
 * from it, so repeated quality changes do not compound.
 */
#include "app/screen/screen_manager.h"

#include <algorithm>
#include <array>

#include "engine/render/display/screen.h"
#include "framework/presentation/effects/ui_particle_effect.h"

namespace emberwick::app {

using engine::Screen;

void ScreenManager::OnInit() {
  m_width = Screen::Width();
  m_height = Screen::Height();
  constexpr float kDesignAspect = static_cast<float>(UIDesignWidth) / UIDesignHeight;
  const float aspect = static_cast<float>(m_width) / static_cast<float>(m_height);
  // The smaller ratio never exceeds 1: a 1080 by 2400 screen has an aspect of 0.45 against 0.5625,
  // which gives 0.8.
  m_uiScale = std::min(aspect / kDesignAspect, kDesignAspect / aspect);
  framework::UIParticleEffect::SetUIScale(m_uiScale);
}

void ScreenManager::SetResolutionQuality(EResolutionQuality qualityType) const {
  // In the order of EResolutionQuality, whose value is the index.
  constexpr std::array kShares{0.6f, 0.75f, 0.9f, 1.f};
  const auto index = static_cast<size_t>(qualityType);
  const Vec2 size = index < kShares.size() ? Vec2(m_width, m_height) * kShares[index] : Screen::Size();
  SetResolution(ToInt(size.x), ToInt(size.y), true);
}

void ScreenManager::SetResolution(int width, int height, bool isFullScreen) {
  Screen::RequestMode({width, height, isFullScreen});
}

}  // namespace emberwick::app
