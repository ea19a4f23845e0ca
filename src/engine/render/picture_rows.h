// A picture file read a row at a time, so that a large picture need not be held whole to be halved or handed to the
// card.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"

namespace emberwick::engine {

// The smallest level of a file's picture, counting the full size as level 0.
constexpr int kLastPictureLevel = 3;

// How many levels a picture of this size has, from its full size down: halving stops short of a side that would
// vanish.
int PictureLevels(int width, int height);

class PictureRows {
 public:
  // Nothing when the file is not a picture that can be read this way (a PNG whose rows come in order); LoadBitmap
  // reads the others whole.
  static std::unique_ptr<PictureRows> Open(const std::filesystem::path& file);
  ~PictureRows();

  int Width() const;
  int Height() const;

  // The rows left, as RGBA with alpha not multiplied in; nothing when the file turns out to be damaged.
  std::optional<Bitmap> ReadAll();
  // Reads the rows left one at a time, handing each to `pass`; false when the file turns out to be damaged.
  bool ReadEach(const std::function<void(const uint8_t* row)>& pass);
  // Reads the rows left two at a time, handing each pair to `pass` (at the end of an odd height, the last row alone),
  // and gives the half level made of them, as Bitmap::Shrunk makes it; nothing when the file turns out to be damaged.
  std::optional<Bitmap> ReadHalved(const std::function<void(const Bitmap& rows, int count)>& pass);

 private:
  struct Reader;

  explicit PictureRows(std::unique_ptr<Reader> reader);
  // Fills row `y` of `rows`; false when the file is damaged.
  bool ReadRow(Bitmap& rows, int y);

  std::unique_ptr<Reader> m_reader;
};

// Adds the smaller levels after the first of `levels`, which is level `first`, down to kLastPictureLevel, then
// multiplies alpha into all of them, as the card holds pictures.
void FinishLevels(std::vector<Bitmap>& levels, int first);

}  // namespace emberwick::engine
