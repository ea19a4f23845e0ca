// Lets tests write table files out by hand.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace emberwick::config {

// "81 2C" gives two bytes.
inline std::string HexBytes(std::string_view hex) {
  std::string bytes;
  for (const std::string& pair : Split(hex, ' ')) {
    if (!pair.empty()) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return bytes;
}

}  // namespace emberwick::config
