// Draws SVG files, one pixel to the canvas unit.
#pragma once

#include <string>
#include <vector>

#include "content/pictures/picture.h"

namespace emberwick::content {

// The picture `name`, or one for each `<?sprite NAME key=value ...?>` line, with `$key` replaced by the value.
// `data-border` on the root gives the nine-slice edges: one number, or left, top, right and bottom.
// Throws std::runtime_error with the reason when the file is broken.
std::vector<Picture> DrawSvg(const std::string& name, const std::string& source);

}  // namespace emberwick::content
