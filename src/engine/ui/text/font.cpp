/*
 * Measures and draws glyphs with FreeType. Each thread opens its own face per font file, while the
 * mapped file beneath is shared. Advances are cached per face as fractions of the em, so they hold
 * at any size. Single glyphs are drawn on the calling thread; a batch is split between that thread
 * and a few lasting helpers, and the call returns once the whole batch is finished. The heavy
 * weight is the bold face with thickened outlines.
 */
#include "engine/ui/text/font.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>

namespace emberwick::engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/noto/";
constexpr FT_Long kChineseFace = 2;
constexpr float kHeavyGrowth = 0.035f;  // Of the em.
// FreeType's outline coordinates are fixed-point numbers in 64ths of a pixel.
constexpr float kSubpixels = 64;

template <auto Free>
struct Freer {
  void operator()(auto* object) const { Free(object); }
};

// A font file, mapped once for the faces of every thread, so that the pages they read are in memory once. It stays
// mapped while the process runs. Empty when it cannot be mapped.
std::span<const FT_Byte> MappedFont(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::span<const FT_Byte>, std::less<>> mapped;
  // Held through the mapping too, so that two threads asking at once do not map the file twice.
  const std::scoped_lock lock(mutex);
  if (const auto known = mapped.find(path); known != mapped.end()) return known->second;
  std::span<const FT_Byte> bytes;
  if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
    struct stat status {};
    // mmap refuses a length of zero, so an empty file counts as one that cannot be mapped.
    void* start = fstat(file, &status) == 0 && status.st_size > 0
                      ? mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0)
                      : MAP_FAILED;
    if (start != MAP_FAILED) bytes = {static_cast<const FT_Byte*>(start), static_cast<size_t>(status.st_size)};
    // The mapping outlives the descriptor.
    close(file);
  }
  // Failures are not remembered, so a later call tries again.
  if (!bytes.empty()) mapped.emplace(path, bytes);
  return bytes;
}

class Face {
 public:
  explicit Face(const char* file) {
    const std::string path = std::string(kFontFolder) + file;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the throw below, so a failed construction still frees the library.
    m_library.reset(library);
    const std::span<const FT_Byte> bytes = MappedFont(path);
    // FreeType reads from these bytes for as long as the face lives and makes no copy, which is
    // why the mapping must stay.
    if (bytes.empty() ||
        FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), kChineseFace, &m_face) != 0) {
      throw std::runtime_error("cannot read the font " + path + " (package fonts-noto-cjk)");
    }
  }

  // Returns the advance in ems. In the table, -1 marks a character that has not been measured yet.
  float Advance(char32_t character) {
    // Digits and Latin letters are the most of what is laid out, many times a frame: they skip the map.
    if (character < m_asciiAdvances.size()) {
      float& known = m_asciiAdvances[character];
      if (known < 0) known = Measure(character);
      return known;
    }
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) entry->second = Measure(character);
    return entry->second;
  }

  GlyphBitmap Rasterise(char32_t character, int size, float thickening, float outline) {
    FT_Set_Pixel_Sizes(m_face, 0, size);
    // Hinting is off so that the shapes agree with the unhinted advances. Embedded bitmaps are
    // refused because thickening and stroking need an outline.
    if (FT_Load_Char(m_face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // At size 40 the heavy weight adds 1.4 pixels, which is 89 units after truncation.
    if (thickening > 0) FT_Outline_Embolden(&m_face->glyph->outline, static_cast<FT_Pos>(thickening * kSubpixels));

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &glyph) != 0) return {};
    if (outline > 0) Grow(glyph, outline);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken over after the conversion, which on success frees the outline glyph and puts a bitmap
    // glyph in its place. On failure the pointer still holds the outline, so either way the right
    // object is freed, and the cast below is valid after success alone.
    const std::unique_ptr<FT_GlyphRec, Freer<FT_Done_Glyph>> owner(glyph);
    return rendered ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
  }

 private:
  // Strokes the contour. The stroke's hollow middle is covered by the glyph that is drawn over it.
  void Grow(FT_Glyph& glyph, float pixels) const {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph stays as it was, with no outline.
    if (FT_Stroker_New(m_library.get(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph and frees the old one, hence the parameter by reference.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
  }

  float Measure(char32_t character) const {
    FT_Fixed units = 0;
    // Unscaled font units do not depend on the pixel size that Rasterise set last. An advance of
    // 500 in an em of 1000 gives 0.5.
    FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / m_face->units_per_EM;
  }

  static GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    Bitmap coverage(static_cast<int>(source.width), static_cast<int>(source.rows), PixelFormat::Alpha);
    // Goes row by row because FreeType's pitch may be larger than the width.
    for (int y = 0; y < coverage.height; ++y) {
      std::copy_n(source.buffer + y * source.pitch, source.width, coverage.At(0, y));
    }
    return {std::move(coverage), glyph.left, glyph.top};
  }

  std::unique_ptr<FT_LibraryRec_, Freer<FT_Done_FreeType>> m_library;
  FT_Face m_face = nullptr;  // Freed with the library.
  std::array<float, 128> m_asciiAdvances = [] {
    std::array<float, 128> unknown;
    unknown.fill(-1);
    return unknown;
  }();
  std::unordered_map<char32_t, float> m_advances;
};

// A face serves one thread at a time, so each thread that draws glyphs opens its own.
Face& FaceOf(FontWeight weight) {
  if (weight == FontWeight::Regular) {
    thread_local Face regular("NotoSansCJK-Regular.ttc");
    return regular;
  }
  thread_local Face bold("NotoSansCJK-Bold.ttc");
  return bold;
}

float Thickening(FontWeight weight) { return weight == FontWeight::Heavy ? kHeavyGrowth : 0; }

// A few threads that stay, with their faces open, to share the glyphs of a batch with the thread that asks.
class Rasterisers {
 public:
  static Rasterisers& Instance() {
    static Rasterisers rasterisers;
    return rasterisers;
  }

  Rasterisers() {
    // A quarter of the hardware threads, between 1 and 3: 8 give 2, and an unknown count of 0
    // gives 1.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 3u);
    for (unsigned i = 0; i < helpers; ++i) m_threads.emplace_back([this] { Serve(); });
  }
  ~Rasterisers() {
    {
      // Set under the lock, so a helper between its check and its sleep cannot miss it. The lock
      // is released before the joins, since helpers need it to wake.
      const std::scoped_lock lock(m_mutex);
      m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
  }

  std::vector<GlyphBitmap> Run(std::span<const GlyphShape> shapes) {
    // There is one batch slot, so callers take turns.
    const std::scoped_lock one(m_calls);
    Batch batch{shapes, std::vector<GlyphBitmap>(shapes.size())};
    {
      const std::scoped_lock lock(m_mutex);
      m_batch = &batch;
      ++m_generation;
    }
    m_wake.notify_all();
    // The caller draws too, so the batch finishes even if no helper wakes in time.
    Work(batch);
    std::unique_lock lock(m_mutex);
    // By now each shape has been claimed. Clearing the slot keeps late helpers out, and the wait
    // lets the others finish, because the batch lives on this stack frame.
    m_batch = nullptr;
    m_done.wait(lock, [&] { return m_busy == 0; });
    // One failure discards the whole batch and surfaces on the calling thread.
    if (batch.failure) std::rethrow_exception(batch.failure);
    return std::move(batch.bitmaps);
  }

 private:
  struct Batch {
    std::span<const GlyphShape> shapes;
    std::vector<GlyphBitmap> bitmaps;
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;  // The first; guarded by m_mutex.
  };

  void Serve() {
    uint64_t seen = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
      // The generation keeps a helper from returning to a batch that it has already worked
      // through.
      m_wake.wait(lock, [&] { return m_stopping || (m_batch && m_generation != seen); });
      if (m_stopping) return;
      seen = m_generation;
      Batch& batch = *m_batch;
      // Counted under the same lock as the read of `m_batch`, so Run cannot see zero helpers while
      // one holds the batch.
      ++m_busy;
      lock.unlock();
      Work(batch);
      lock.lock();
      if (--m_busy == 0) m_done.notify_all();
    }
  }

  void Work(Batch& batch) {
    // The atomic counter hands out each index once, so no two threads write the same bitmap.
    for (size_t i; (i = batch.next++) < batch.shapes.size();) {
      try {
        batch.bitmaps[i] = RasteriseGlyph(batch.shapes[i]);
      } catch (...) {
        const std::scoped_lock lock(m_mutex);
        if (!batch.failure) batch.failure = std::current_exception();
      }
    }
  }

  std::mutex m_calls;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  Batch* m_batch = nullptr;
  uint64_t m_generation = 0;
  int m_busy = 0;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace

float GlyphAdvance(char32_t character, FontWeight weight) {
  // Thickened glyphs need more room: an advance of 0.5 em becomes 0.535 in the heavy weight.
  return FaceOf(weight).Advance(character) + Thickening(weight);
}

GlyphBitmap RasteriseGlyph(const GlyphShape& shape) {
  return FaceOf(shape.weight)
      .Rasterise(shape.character, shape.size, Thickening(shape.weight) * static_cast<float>(shape.size), shape.outline);
}

std::vector<GlyphBitmap> RasteriseGlyphs(std::span<const GlyphShape> shapes) {
  return Rasterisers::Instance().Run(shapes);
}

}  // namespace emberwick::engine
