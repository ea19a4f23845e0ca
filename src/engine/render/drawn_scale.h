// How large the pictures of files are drawn at most, against their own size.
#pragma once

namespace emberwick::engine {

// The interface is made for a design size, and a smaller screen draws every picture smaller: the larger levels of a
// picture's mip-map, which such drawing never samples, are then neither decoded nor kept. A picture already on the card
// is made again when this changes the levels it needs. Until it is set, every level is kept.
void DrawPicturesAtMost(float scale);
// How many of the largest levels that leaves out.
int SkippedPictureLevels();

}  // namespace emberwick::engine
