// Layers sort nodes for cameras and rays.
#pragma once

#include <cstdint>
#include <string_view>

namespace emberwick::engine {

using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUILayer = 5;
// For models that a camera of their own draws into a texture.
inline constexpr int kDisplayLayer = 31;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0; }

// "Default", "UI" and "Display" are built in; the game names further layers at start-up.
void NameLayer(int layer, std::string_view name);
// -1 for an unknown name.
int LayerByName(std::string_view name);
// A layer in content: its name or its number. Throws ValueError.
int ParseLayer(std::string_view text);

}  // namespace emberwick::engine
