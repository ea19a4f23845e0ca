// Something said about a place in a content source.
#pragma once

#include <string>

namespace emberwick::content {

struct Finding {
  std::string path;
  int line = 0;
  std::string text;
};

}  // namespace emberwick::content
