#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "engine/base/values.h"

namespace emberwick::engine {
namespace {

std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> builtIn;
    builtIn[kDefaultLayer] = "Default";
    builtIn[kUILayer] = "UI";
    builtIn[kDisplayLayer] = "Display";
    return builtIn;
  }();
  return names;
}

}  // namespace

void NameLayer(int layer, std::string_view name) { Names().at(layer) = name; }

int LayerByName(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

int ParseLayer(std::string_view text) {
  const int layer = ParseNumber<int>(text).value_or(LayerByName(text));
  if (MaskOf(layer) == 0) throw ValueError(text, "a layer");
  return layer;
}

}  // namespace emberwick::engine
