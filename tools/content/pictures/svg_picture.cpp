/*
 * Renders SVG text to bitmaps with librsvg and Cairo. DrawSvg looks for sprite lines and fills in
 * the text once for each; Draw then parses, measures and renders that text, converts the pixels
 * and reads the border. Everything works on the text in memory, and any failure leaves as a
 * std::runtime_error.
 */
#include "content/pictures/svg_picture.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace emberwick::content {
namespace {

// With the atlas's padding this makes 2008, which still fits on a page of 2048.
constexpr double kMaxSide = 2000;

using Values = std::map<std::string, std::string>;

// Takes over the error: the message is copied before the error is freed, and loses its trailing
// newlines.
[[noreturn]] void Throw(GError* error) {
  std::string reason = error->message;
  g_error_free(error);
  throw std::runtime_error(reason.erase(reason.find_last_not_of('\n') + 1));
}

// Copies the text between references and swaps each reference for its value. Inserted values are
// not searched again, so a `$` within one stays as it is.
std::string Substitute(const std::string& source, const Values& values) {
  static const std::regex kReference(R"(\$(\w+))");
  std::string result;
  auto rest = source.begin();
  for (std::smatch match; std::regex_search(rest, source.end(), match, kReference); rest = match[0].second) {
    const auto value = values.find(match[1]);
    if (value == values.end()) throw std::runtime_error("no value for " + match.str());
    result.append(rest, match[0].first).append(value->second);
  }
  return result.append(rest, source.end());
}

engine::SpriteBorder ReadBorder(const std::string& source, const engine::Bitmap& bitmap) {
  static const std::regex kAttribute(R"re(data-border="([^"]*)")re");
  std::smatch match;
  if (!std::regex_search(source, match, kAttribute)) return {};

  std::istringstream words(match[1]);
  std::vector<float> edges{std::istream_iterator<float>(words), {}};
  // The braces make a copy, as assign() must not be given a reference into the vector that it
  // refills.
  if (edges.size() == 1) edges.assign(4, float{edges[0]});
  if (edges.size() != 4) throw std::runtime_error("data-border takes one number, or left, top, right and bottom");
  if (edges[0] + edges[2] > bitmap.width || edges[1] + edges[3] > bitmap.height) {
    throw std::runtime_error("data-border is larger than the picture");
  }
  // The attribute runs left, top, right, bottom, but the struct runs left, bottom, right, top.
  return {.left = edges[0], .bottom = edges[3], .right = edges[2], .top = edges[1]};
}

// Cairo keeps ARGB words with the alpha multiplied in.
engine::Bitmap ToBitmap(cairo_surface_t* surface) {
  // Cairo must finish any pending drawing before its pixels are read directly.
  cairo_surface_flush(surface);
  engine::Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const auto* word = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  for (uint8_t *out = bitmap.pixels.data(), *end = out + bitmap.pixels.size(); out != end; out += 4, ++word) {
    const uint32_t alpha = *word >> 24;
    if (alpha == 0) continue;
    // Divides the alpha out again: a stored 64 at alpha 128 becomes 64 * 255 / 128 = 127. The
    // shifts of 16, 8 and 0 take red, green and blue in turn. Clear pixels were skipped above, as
    // they would divide by zero.
    for (int channel = 0; channel < 3; ++channel) out[channel] = (*word >> (16 - 8 * channel) & 255) * 255 / alpha;
    out[3] = alpha;
  }
  return bitmap;
}

Picture Draw(const std::string& name, const std::string& source) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error),
      &g_object_unref);
  if (!svg) Throw(error);

  RsvgRectangle area{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height) ||
      std::min(area.width, area.height) < 1 || std::max(area.width, area.height) > kMaxSide) {
    throw std::runtime_error("the root needs a width and a height from 1 to 2000");
  }
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(area.width), std::lround(area.height)),
      &cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()), &cairo_destroy);
  if (!rsvg_handle_render_document(svg.get(), painter.get(), &area, &error)) Throw(error);

  Picture picture{name, ToBitmap(surface.get())};
  // Read from the text after substitution, so each variant can have a border of its own.
  picture.border = ReadBorder(source, picture.bitmap);
  return picture;
}

}  // namespace

// For example, `<?sprite red fill="#f00"?>` gives a picture "red" in which `$fill` has become
// `#f00`.
std::vector<Picture> DrawSvg(const std::string& name, const std::string& source) {
  static const std::regex kVariant(R"(<\?sprite\s+(\S+?)(\s[^?]*)?\?>)");
  static const std::regex kValue(R"re((\w+)=(?:"([^"]*)"|(\S+)))re");

  std::vector<Picture> pictures;
  for (std::sregex_iterator variant(source.begin(), source.end(), kVariant), end; variant != end; ++variant) {
    // Needs a name of its own: the iterators below point into this string.
    const std::string pairs = (*variant)[2];
    Values values;
    for (std::sregex_iterator pair(pairs.begin(), pairs.end(), kValue); pair != end; ++pair) {
      // Only one of the two groups, quoted or bare, can match, and the other is empty. A repeated
      // key keeps its last value.
      values[(*pair)[1]] = (*pair)[2].str() + (*pair)[3].str();
    }
    pictures.push_back(Draw((*variant)[1], Substitute(source, values)));
  }
  // Without sprite lines the text is drawn as it stands, so a `$` in it is not looked up.
  if (pictures.empty()) pictures.push_back(Draw(name, source));
  return pictures;
}

}  // namespace emberwick::content
