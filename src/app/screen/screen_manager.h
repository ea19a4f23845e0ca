// The screen's size at start-up, and how far its shape is from the one that the interface was designed for.
#pragma once

#include "framework/core/singleton.h"

namespace emberwick::app {

enum class EResolutionQuality { Low, Mid, High, Extreme };

class ScreenManager : public framework::Singleton<ScreenManager> {
 public:
  static constexpr int UIDesignWidth = 1080;
  static constexpr int UIDesignHeight = 1920;

  int DeviceScreenWith() const { return m_width; }
  int DeviceScreenHight() const { return m_height; }
  int CurScreenWidth() const { return m_width; }
  int CurScreenHight() const { return m_height; }
  // 1 for the design's shape, less for any other.
  float UIScale() const { return m_uiScale; }

  // Draws at a share of the device's size, stretched over the full screen.
  void SetResolutionQuality(EResolutionQuality qualityType) const;
  static void SetResolution(int width, int height, bool isFullScreen);

 private:
  void OnInit() override;

  int m_width = 0;
  int m_height = 0;
  float m_uiScale = 1;
};

}  // namespace emberwick::app
