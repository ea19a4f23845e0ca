// Draws templates, atlases and sounds to a picture, for whoever is writing them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace emberwick::content {

// What is left unset is chosen to suit the template.
struct PreviewOptions {
  // "Name", "Name:state", and either followed by "@" and times: shares of the state's clip, or else seconds.
  std::vector<std::string> subjects;
  std::vector<float> turns;  // Degrees; each subject is drawn from each of these sides.
  std::string size;          // Of one cell: "540x960".
  std::string lookAt;        // "x,y,z".
  std::optional<float> pitch;
  std::optional<float> distance;
  int columns = 0;
  std::string language = "en";  // A culture name, such as "zh-CN".
};

// One cell for each subject, time and turn, in rows. Makes a world of its own. Throws what went wrong.
engine::Bitmap DrawPreview(const std::filesystem::path& compiledContent, const PreviewOptions& options);

}  // namespace emberwick::content
