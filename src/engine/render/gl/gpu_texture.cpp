#include "engine/render/gl/gpu_texture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/base/console.h"
#include "engine/render/gl/card_loader.h"
#include "engine/render/picture_rows.h"
#include "engine/render/upload_ahead.h"

namespace emberwick::engine {
namespace {

constexpr GLsizei kSamples = 4;  // The least that OpenGL ES 3.0 promises.

// What is to go to the loading thread once it opens.
std::vector<CardLoader::Work>& LoadsBeforeTheLoader() {
  static std::vector<CardLoader::Work> waiting;
  return waiting;
}

void AttachStorage(const GlObject& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void UploadRows(const Bitmap& bitmap, int top, int bottom) {
  const bool rgba = bitmap.format == PixelFormat::Rgba;
  // Coverage goes as it stands; colours are copied to have their alpha multiplied in.
  std::vector<uint8_t> rows;
  if (rgba) {
    rows.assign(bitmap.At(0, top), bitmap.At(0, bottom));
    MultiplyAlpha(rows);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, bottom - top, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                  rgba ? rows.data() : bitmap.At(0, top));
}

// Coverage is drawn as white, with the coverage for alpha.
void SpreadCoverage() {
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void Upload(const Bitmap& bitmap) {
  const bool rgba = bitmap.format == PixelFormat::Rgba;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, bitmap.width, bitmap.height, 0, rgba ? GL_RGBA : GL_RED,
               GL_UNSIGNED_BYTE, nullptr);
  UploadRows(bitmap, 0, bitmap.height);
  if (!rgba) SpreadCoverage();
}

// A target or a blank texture starts out transparent. Zeros need no multiplying, and the fresh pages that calloc maps
// are never written.
void UploadTransparent(int width, int height, PixelFormat format = PixelFormat::Rgba) {
  const bool rgba = format == PixelFormat::Rgba;
  const std::unique_ptr<void, decltype(&std::free)> zeros(
      std::calloc(static_cast<size_t>(width) * height, BytesPerPixel(format)), &std::free);
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
               zeros.get());
  if (!rgba) SpreadCoverage();
}

// Hands the card the part of a patch that falls within the texture, its colours multiplied by alpha.
void UploadPatch(const Bitmap& patch, int x, int y, int width, int height) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + patch.width, width), bottom = std::min(y + patch.height, height);
  if (left >= right || top >= bottom) return;
  const bool rgba = patch.format == PixelFormat::Rgba;
  Bitmap multiplied;
  if (rgba) {
    multiplied = patch;
    MultiplyAlpha(multiplied.pixels);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, patch.width);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, left - x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, top - y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, right - left, bottom - top, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                  (rgba ? multiplied : patch).pixels.data());
  for (const GLenum unpack : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_ROWS}) {
    glPixelStorei(unpack, 0);
  }
}

// Room for levels whose alpha is already multiplied in, as a file's picture decodes; their rows follow in bands. All of
// it is made at once: given a level at a time, the driver holds each apart and copies them into one texture when it is
// first drawn, so that for a moment the picture is on the card twice.
void AllocateLevels(int width, int height, int levels) {
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  if (levels > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// Rows of a picture's full size handed to the card together as it is read.
constexpr int kStreamedRows = 64;

// About what the software renderer copies in a couple of milliseconds.
constexpr size_t kUploadPixelsPerFrame = size_t{1} << 19;

// Counts what the card copies hold, the loading thread's among them.
std::atomic<uint64_t> lastContent = 0;

}  // namespace

Framebuffer::Framebuffer(GLuint texture, int width, int height, bool smooth) : m_width(width), m_height(height) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_frame.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (smooth) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFrame.emplace(GlObject::Kind::Framebuffer).Id());
    AttachStorage(m_sampleColor.emplace(GlObject::Kind::Renderbuffer), GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, width,
                  height);
  }
  KeepDepth(true);
}

void Framebuffer::KeepDepth(bool keep) {
  if (keep == m_depth.has_value()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFrame ? m_sampleFrame->Id() : m_frame.Id());
  if (keep) {
    AttachStorage(m_depth.emplace(GlObject::Kind::Renderbuffer), GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24,
                  IsSmooth() ? kSamples : 0, m_width, m_height);
    return;
  }
  // Detached first, or the framebuffer would keep its storage.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
  m_depth.reset();
}

void Framebuffer::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFrame ? m_sampleFrame->Id() : m_frame.Id());
  glViewport(0, 0, m_width, m_height);
}

void Framebuffer::CopyTo(const Framebuffer& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.m_frame.Id());
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, other.m_width, other.m_height,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  other.BindForDrawing();
}

void Framebuffer::Resolve() const {
  if (m_sampleFrame) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampleFrame->Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_frame.Id());
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame.Id());
}

void GpuTexture::Allocate(const Texture& texture, GpuTexture& gpu) {
  SetSampling();
  if (!texture.m_file.empty()) {
    // Decoded ahead, or else now; also again when the card has lost the texture, or once it is drawn at full size.
    const bool wanted = texture.m_drawnAtFullSize;
    std::vector<Bitmap> levels;
    gpu.m_wholeLevels = wanted;
    if (texture.m_decoding.valid()) {
      gpu.m_wholeLevels = texture.m_decodingWhole;
      if (texture.m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        Texture::NoteDecodedInFrame();
      levels = texture.m_decoding.get();
    } else {
      Texture::NoteDecodedInFrame();
      if (wanted && StreamWholeLevels(texture, gpu)) return;
      levels = Texture::DecodeFile(texture.m_file, wanted);
    }
    // Drawn at full size with only its half level decoded ahead, that stands in while the whole picture decodes.
    if (!gpu.m_wholeLevels && wanted && texture.WholeLevelsReady()) {
      if (!texture.m_decoding.valid()) Texture::NoteDecodedInFrame();
      levels = texture.m_decoding.valid() ? texture.m_decoding.get() : Texture::DecodeFile(texture.m_file, true);
      gpu.m_wholeLevels = true;
    }
    if (levels.empty()) {
      console::Error("Cannot read the picture " + texture.m_file.string());
      levels.emplace_back(1, 1);
      gpu.m_wholeLevels = true;
    }
    gpu.TakeLevels(std::move(levels));
  } else if (texture.m_blank) {
    UploadTransparent(texture.Width(), texture.Height(), *texture.m_blank);
  } else if (texture.m_bitmap.pixels.empty()) {
    UploadTransparent(texture.Width(), texture.Height());
  } else {
    Upload(texture.m_bitmap);
  }
}

void GpuTexture::SetSampling() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GpuTexture::TakeLevels(std::vector<Bitmap> levels) {
  AllocateLevels(levels.front().width, levels.front().height, static_cast<int>(levels.size()));
  m_opaqueBlocks.clear();
  for (const Bitmap& level : levels) m_opaqueBlocks.emplace_back(level.width, level.height);
  m_pendingLevels = std::move(levels);
  m_pendingLevel = 0;
  m_pendingRow = 0;
}

bool GpuTexture::StreamWholeLevels(const Texture& texture, GpuTexture& gpu) {
  const std::unique_ptr<PictureRows> rows = PictureRows::Open(texture.m_file);
  if (!rows || rows->Width() < 2 || rows->Height() < 2) return false;
  const int levels = PictureLevels(rows->Width(), rows->Height());
  AllocateLevels(rows->Width(), rows->Height(), levels);
  gpu.m_opaqueBlocks.clear();
  for (int level = 0; level < levels; ++level) {
    gpu.m_opaqueBlocks.emplace_back(rows->Width() >> level, rows->Height() >> level);
  }
  // Every level goes to the card a band of rows at a time, each smaller one made of the rows of the one above as they
  // come, two at a time, just as Bitmap::Shrunk makes it of a whole level: no level is ever held whole.
  struct Level {
    Bitmap band;  // Alpha multiplied in, for the card.
    Bitmap pair;  // As read, for the next level.
    int bandTop = 0;
    int bandRows = 0;
    int pairRows = 0;
  };
  std::vector<Level> bands;
  for (int level = 0; level < levels; ++level) {
    const int width = rows->Width() >> level;
    bands.push_back({.band = Bitmap(width, kStreamedRows), .pair = Bitmap(width, 2)});
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const auto send = [&](int level) {
    Level& at = bands[static_cast<size_t>(level)];
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, at.bandTop, at.band.width, at.bandRows, GL_RGBA, GL_UNSIGNED_BYTE,
                    at.band.pixels.data());
    gpu.m_opaqueBlocks[static_cast<size_t>(level)].Scan(at.band.pixels.data(), at.bandTop, at.bandRows);
    at.bandTop += at.bandRows;
    at.bandRows = 0;
  };
  Bitmap shrunk;
  const auto take = [&](const uint8_t* row) {
    for (int level = 0; row; ++level) {
      Level& at = bands[static_cast<size_t>(level)];
      const size_t rowBytes = static_cast<size_t>(at.band.width) * 4;
      uint8_t* into = at.band.At(0, at.bandRows);
      std::copy_n(row, rowBytes, into);
      MultiplyAlpha({into, rowBytes});
      if (++at.bandRows == kStreamedRows) send(level);
      if (level + 1 == levels) return;
      std::copy_n(row, rowBytes, at.pair.At(0, at.pairRows));
      row = nullptr;
      if (++at.pairRows < 2) return;
      at.pairRows = 0;
      shrunk = at.pair.Shrunk(2);
      row = shrunk.At(0, 0);
    }
  };
  const bool read = rows->ReadEach(take);
  for (int level = 0; level < levels; ++level) {
    if (bands[static_cast<size_t>(level)].bandRows > 0) send(level);
  }
  gpu.m_wholeLevels = true;
  gpu.m_pendingLevels.clear();
  if (!read) {
    console::Error("Cannot read the picture " + texture.m_file.string());
    gpu.m_opaqueBlocks.clear();
  }
  return true;
}

bool GpuTexture::Sharpen(const Texture& texture, GpuTexture& gpu) {
  if (!gpu.m_sharper) {
    if (!texture.WholeLevelsReady()) return true;
    // Not decoded ahead, the whole picture is decoded now and takes this one's place at once, as on a first drawing.
    if (!texture.m_decoding.valid()) return false;
    gpu.m_sharper = std::make_shared<GpuTexture>();
    if (CardLoader::MayOpen()) {
      LoadAside(texture, gpu.m_sharper);
      return true;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.m_sharper->m_texture.Id());
    Allocate(texture, *gpu.m_sharper);
    gpu.m_sharper->NoteWritten();
  } else if (gpu.m_sharper->m_loadingAside.load(std::memory_order_acquire)) {
    return true;
  } else {
    glBindTexture(GL_TEXTURE_2D, gpu.m_sharper->m_texture.Id());
  }
  // Decoded ahead, it goes to the card a band a frame, as a picture asked for soon does, unless the loading thread
  // took it all. Then the texture lets go of `gpu`.
  if (gpu.m_sharper->UploadPending(kUploadPixelsPerFrame)) texture.m_gpu = std::move(gpu.m_sharper);
  return true;
}

void GpuTexture::LoadAside(const Texture& texture, const std::shared_ptr<GpuTexture>& gpu) {
  // The decoding is done: taking its levels costs the frame nothing.
  std::vector<Bitmap> levels = texture.m_decoding.get();
  gpu->m_wholeLevels = true;
  if (levels.empty()) {
    console::Error("Cannot read the picture " + texture.m_file.string());
    levels.emplace_back(1, 1);
  }
  gpu->m_loadingAside.store(true, std::memory_order_relaxed);
  // The work keeps the texture on the card alive, so that a picture dropped meanwhile leaves it nothing to miss.
  CardLoader::Work work([gpu, levels = std::move(levels)]() mutable {
    glBindTexture(GL_TEXTURE_2D, gpu->m_texture.Id());
    SetSampling();
    gpu->TakeLevels(std::move(levels));
    gpu->UploadPending();
    glBindTexture(GL_TEXTURE_2D, 0);
    glFinish();
    gpu->m_loadingAside.store(false, std::memory_order_release);
  });
  if (CardLoader* loader = CardLoader::IfOpen()) return loader->Post(std::move(work));
  LoadsBeforeTheLoader().push_back(std::move(work));
}

void GpuTexture::PostLoadsAside() {
  std::vector<CardLoader::Work>& waiting = LoadsBeforeTheLoader();
  if (waiting.empty()) return;
  // Opening the loader takes as long as drawing a frame: the card draws what it has been given meanwhile.
  if (!CardLoader::IfOpen() && CardLoader::MayOpen()) glFlush();
  // Should it fail to open, the frame loop does the work itself, as it would without a loader.
  CardLoader* loader = CardLoader::Current();
  for (CardLoader::Work& work : waiting) loader ? loader->Post(std::move(work)) : work();
  waiting.clear();
}

GpuTexture& GpuTexture::Prepare(const Texture& texture) {
  auto* gpu = static_cast<GpuTexture*>(texture.m_gpu.get());
  bool fresh = !gpu || gpu->m_texture.IsLost();
  if (!fresh && !gpu->m_wholeLevels && texture.m_drawnAtFullSize) {
    fresh = !Sharpen(texture, *gpu);
    gpu = static_cast<GpuTexture*>(texture.m_gpu.get());
  }
  if (fresh) {
    texture.m_gpu = std::make_shared<GpuTexture>();
    gpu = static_cast<GpuTexture*>(texture.m_gpu.get());
  }
  glBindTexture(GL_TEXTURE_2D, gpu->m_texture.Id());
  if (fresh) {
    Allocate(texture, *gpu);
    gpu->NoteWritten();
    texture.m_dirtyTop = texture.m_dirtyBottom = 0;
  }
  return *gpu;
}

bool GpuTexture::UploadPending(size_t pixels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  while (m_pendingLevel < m_pendingLevels.size()) {
    Bitmap& bitmap = m_pendingLevels[m_pendingLevel];
    if (pixels == 0) return false;
    NoteWritten();
    const size_t budgetRows = std::max<size_t>(1, pixels / std::max(bitmap.width, 1));
    const int rows = static_cast<int>(std::min<size_t>(budgetRows, bitmap.height - m_pendingRow));
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(m_pendingLevel), 0, m_pendingRow, bitmap.width, rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.At(0, m_pendingRow));
    m_opaqueBlocks[m_pendingLevel].Scan(bitmap.At(0, m_pendingRow), m_pendingRow, rows);
    pixels -= std::min(pixels, static_cast<size_t>(rows) * bitmap.width);
    m_pendingRow += rows;
    if (m_pendingRow >= bitmap.height) {
      std::vector<uint8_t>().swap(bitmap.pixels);  // The card has its copy.
      ++m_pendingLevel;
      m_pendingRow = 0;
    }
  }
  m_pendingLevels.clear();
  m_pendingLevel = 0;
  return true;
}

GpuTexture& GpuTexture::Bind(const Texture& texture) {
  GpuTexture& gpu = Prepare(texture);
  gpu.UploadPending();
  if (texture.m_dirtyTop < texture.m_dirtyBottom) {
    UploadRows(texture.m_bitmap, texture.m_dirtyTop, texture.m_dirtyBottom);
    gpu.NoteWritten();
  }
  texture.m_dirtyTop = texture.m_dirtyBottom = 0;
  for (const Texture::Patch& patch : texture.m_patches) {
    UploadPatch(patch.pixels, patch.x, patch.y, texture.Width(), texture.Height());
  }
  if (!texture.m_patches.empty()) gpu.NoteWritten();
  texture.m_patches.clear();
  return gpu;
}

void GpuTexture::UploadOneWaiting() {
  std::vector<std::weak_ptr<Texture>>& waiting = Texture::WaitingUploads();
  const auto onCard = [](const Texture& texture) {
    const auto* gpu = static_cast<const GpuTexture*>(texture.m_gpu.get());
    return gpu && !gpu->m_texture.IsLost() && gpu->m_pendingLevels.empty();
  };
  std::erase_if(waiting, [&](const std::weak_ptr<Texture>& entry) {
    const TexturePtr texture = entry.lock();
    return !texture || onCard(*texture);
  });
  // A picture on its way comes first, then the one asked for last: the screen about to open asked for it. Not decoding
  // ahead, a picture decodes here, as it would when first drawn.
  auto ready = std::ranges::find_if(waiting, [](const std::weak_ptr<Texture>& entry) { return !!entry.lock()->m_gpu; });
  if (ready == waiting.end()) {
    const auto latest = std::find_if(waiting.rbegin(), waiting.rend(), [](const std::weak_ptr<Texture>& entry) {
      const auto& decoding = entry.lock()->m_decoding;
      return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    ready = latest == waiting.rend() ? waiting.end() : std::prev(latest.base());
  }
  if (ready == waiting.end()) return;
  const TexturePtr texture = ready->lock();
  if (Prepare(*texture).UploadPending(kUploadPixelsPerFrame)) waiting.erase(ready);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GpuTexture::Withdraw(const TexturePtr& texture) {
  if (!texture || texture->m_gpu) return;
  // The earliest ask goes, so that a screen that asked since keeps its place.
  std::vector<std::weak_ptr<Texture>>& waiting = Texture::WaitingUploads();
  const auto ask =
      std::ranges::find_if(waiting, [&](const std::weak_ptr<Texture>& entry) { return entry.lock() == texture; });
  if (ask != waiting.end()) waiting.erase(ask);
}

void WithdrawUpload(const TexturePtr& texture) { GpuTexture::Withdraw(texture); }

void GpuTexture::NoteWritten() { m_content = lastContent.fetch_add(1, std::memory_order_relaxed) + 1; }

std::optional<uint64_t> GpuTexture::SettledContent(const Texture& texture) {
  const auto* gpu = static_cast<const GpuTexture*>(texture.m_gpu.get());
  if (!gpu || gpu->m_texture.IsLost() || !gpu->m_pendingLevels.empty()) return std::nullopt;
  if (RowsToWrite(texture)) return std::nullopt;
  // Drawn at full size without that level, it is still to be sharpened; binding it draws what the card holds until
  // the whole picture is there to take its place, while it decodes ahead and while the loading thread has it.
  if (!gpu->m_wholeLevels && texture.m_drawnAtFullSize) {
    const bool decoding =
        texture.m_decoding.valid() && texture.m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    const bool loadingAside = gpu->m_sharper && gpu->m_sharper->m_loadingAside.load(std::memory_order_acquire);
    if (!(gpu->m_sharper ? loadingAside : decoding)) return std::nullopt;
  }
  return gpu->m_content;
}

std::optional<std::pair<int, int>> GpuTexture::RowsWrittenSince(const Texture& texture, uint64_t content) {
  const auto* gpu = static_cast<const GpuTexture*>(texture.m_gpu.get());
  if (!gpu || gpu->m_texture.IsLost() || !gpu->m_pendingLevels.empty() || gpu->m_content != content)
    return std::nullopt;
  if (!texture.m_file.empty()) return std::nullopt;
  return RowsToWrite(texture);
}

std::optional<std::pair<int, int>> GpuTexture::RowsToWrite(const Texture& texture) {
  int top = texture.m_dirtyTop, bottom = texture.m_dirtyBottom;
  for (const Texture::Patch& patch : texture.m_patches) {
    if (top >= bottom) top = patch.y, bottom = patch.y + patch.pixels.height;
    top = std::min(top, patch.y), bottom = std::max(bottom, patch.y + patch.pixels.height);
  }
  if (top >= bottom) return std::nullopt;
  return std::pair(top, bottom);
}

GpuTexture::OpaqueBlocks::OpaqueBlocks(int width, int height)
    : width(width),
      height(height),
      columns((width + kSide - 1) / kSide),
      opaque(static_cast<size_t>(columns) * ((height + kSide - 1) / kSide), true) {}

void GpuTexture::OpaqueBlocks::Scan(const uint8_t* pixels, int top, int rows) {
  const uint8_t* alpha = pixels + 3;
  for (int y = top; y < top + rows; ++y) {
    for (int x = 0; x < width; ++x, alpha += 4) {
      if (*alpha != 255) opaque[static_cast<size_t>(y / kSide * columns + x / kSide)] = false;
    }
  }
}

bool GpuTexture::OpaqueBlocks::AllOpaque(int left, int top, int right, int bottom) const {
  left = std::max(left, 0) / kSide, right = std::min(right, width - 1) / kSide;
  top = std::max(top, 0) / kSide, bottom = std::min(bottom, height - 1) / kSide;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (!opaque[static_cast<size_t>(row * columns + column)]) return false;
    }
  }
  return true;
}

bool GpuTexture::IsOpaque(const Texture& texture, Vec2 uvMin, Vec2 uvMax, Vec2 uvPerPixelX, Vec2 uvPerPixelY) {
  const auto* gpu = static_cast<const GpuTexture*>(texture.m_gpu.get());
  if (!gpu || gpu->m_texture.IsLost() || !gpu->m_pendingLevels.empty() || gpu->m_opaqueBlocks.empty()) return false;
  for (const float coordinate : {uvMin.x, uvMin.y, uvMax.x, uvMax.y}) {
    if (!std::isfinite(coordinate)) return false;
  }
  // The textures clamp to their edges.
  uvMin = glm::clamp(uvMin, 0.f, 1.f), uvMax = glm::clamp(uvMax, 0.f, 1.f);
  const OpaqueBlocks& largest = gpu->m_opaqueBlocks.front();
  const Vec2 size(largest.width, largest.height);
  const float texelsPerPixel = std::max(glm::length(uvPerPixelX * size), glm::length(uvPerPixelY * size));
  if (!std::isfinite(texelsPerPixel)) return false;
  // The card takes the level nearest to the logarithm of that, a little less for the bias of the quads' sampling; a
  // level more keeps to the safe side of its rounding. A texture's own bias above 0 takes coarser levels still.
  const float lift = std::max(0.f, texture.MipMapBias());
  const float lastLevel = texelsPerPixel > 0 ? std::max(0.f, std::floor(std::log2(texelsPerPixel) + 1 + lift)) : 0;
  for (size_t level = 0; level < gpu->m_opaqueBlocks.size() && static_cast<float>(level) <= lastLevel; ++level) {
    const OpaqueBlocks& blocks = gpu->m_opaqueBlocks[level];
    const Vec2 levelSize(blocks.width, blocks.height);
    // Filtering reads the texel on either side of a texel's centre; one more on each side for rounding.
    const glm::ivec2 low = glm::ivec2(glm::floor(uvMin * levelSize - 0.5f)) - 1;
    const glm::ivec2 high = glm::ivec2(glm::floor(uvMax * levelSize - 0.5f)) + 2;
    if (!blocks.AllOpaque(low.x, low.y, high.x, high.y)) return false;
  }
  return true;
}

std::unique_ptr<GlObject> GpuTexture::Specimen(uint8_t samplingKind) {
  auto texture = std::make_unique<GlObject>(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture->Id());
  SetSampling();
  // The kind's storage, and whether each side is a power of two, as Texture::SamplingKind gives them.
  const int storage = samplingKind >> 2;
  const int width = (samplingKind & 2) != 0 ? 4 : 6, height = (samplingKind & 1) != 0 ? 4 : 6;
  // A file's picture comes with smaller levels.
  if (storage == 0) {
    AllocateLevels(width, height, 2);
  } else {
    UploadTransparent(width, height, storage == 2 ? PixelFormat::Alpha : PixelFormat::Rgba);
  }
  return texture;
}

Framebuffer& GpuTexture::FramebufferOf(const Texture& target, bool smooth) {
  GpuTexture& gpu = Bind(target);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!gpu.m_framebuffer || gpu.m_framebuffer->IsSmooth() != smooth) {
    gpu.m_framebuffer.emplace(gpu.m_texture.Id(), target.Width(), target.Height(), smooth);
  }
  return *gpu.m_framebuffer;
}

}  // namespace emberwick::engine
