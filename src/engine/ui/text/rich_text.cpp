/*
 * Turns a string into a flat list of characters that each carry their own colour, boldness and
 * picture number. ParseRichText cuts the string at its angle brackets and feeds the pieces in
 * order to a Parser, whose open styles are stamped on each character as it is added.
 * ParsePlainText sends the whole string through the same Parser as text, so no style ever opens.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/base/text.h"

namespace emberwick::engine {
namespace {

// Being above the first ideographic character, it lets a line break beside a picture, even between
// Latin words.
constexpr char32_t kInlineObject = 0xFFFC;

// Softer than the pure hues, which read badly on dark panels.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"red", 0xEF4B55},    {"green", 0x5BCB6A}, {"blue", 0x43B7F0},  {"yellow", 0xFFC93C}, {"orange", 0xFF8A2B},
    {"purple", 0xB678F5}, {"white", 0xFFFFFF}, {"black", 0x000000}, {"grey", 0x9794AB},
};

// Names must match in lower case. With eight digits the last two are the alpha: #FF000080 gives
// FF0000 and 128 / 255, about 0.5.
std::optional<Color> ParseColor(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == text) return Color::Rgb(rgb);
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  // Stopping short of the end means that a character was no hex digit, as the G in #12G456.
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  return text.size() == 7 ? Color::Rgb(bits) : Color::Rgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

class Parser {
 public:
  // Every character takes a byte at least, and a tag takes more bytes than the characters it adds.
  explicit Parser(std::string_view text) { m_result.reserve(text.size()); }

  void AddText(std::string_view text) {
    // Numbers and Latin words, most of what is parsed, need no decoding.
    if (std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
      for (const char byte : text) Add(static_cast<char32_t>(byte));
      return;
    }
    for (const char32_t character : DecodeUtf8(text)) Add(character);
  }

  // False when this is no tag that we know.
  bool AddTag(std::string_view tag) {
    if (tag == "b") {
      // A count and not a flag, so that in <b><b>x</b>y</b> the y is still bold.
      ++m_boldDepth;
    } else if (tag == "/b") {
      // Held at zero, or a stray </b> would cancel the next <b>.
      m_boldDepth = std::max(0, m_boldDepth - 1);
    } else if (tag == "br") {
      Add(U'\n');
    } else if (tag == "/color") {
      if (!m_colors.empty()) m_colors.pop_back();
    } else if (tag.starts_with("color=") || tag.starts_with('#')) {
      // The short form keeps its '#', which ParseColor needs; the long form is cut after the '='.
      const auto color = ParseColor(tag.substr(tag.starts_with('#') ? 0 : tag.find('=') + 1));
      if (!color) return false;
      m_colors.push_back(*color);
    } else if (tag.starts_with("sprite=")) {
      const int sprite = ParseNumber<int>(tag.substr(tag.find('=') + 1)).value_or(-1);
      if (sprite < 0) return false;
      Add(kInlineObject, sprite);
    } else {
      return false;
    }
    return true;
  }

  // Gives the list away, so it is the last call on a parser.
  std::vector<StyledChar> Finish() { return std::move(m_result); }

 private:
  void Add(char32_t character, int sprite = -1) {
    const auto color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
    m_result.push_back({character, color, m_boldDepth > 0, sprite});
  }

  std::vector<StyledChar> m_result;
  std::vector<Color> m_colors;
  int m_boldDepth = 0;
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text) {
  Parser parser(text);
  for (size_t open; (open = text.find('<')) != text.npos;) {
    const size_t close = text.find('>', open);
    if (close == text.npos) break;
    // The text before a tag goes in first, so that it keeps the styles that were open there.
    parser.AddText(text.substr(0, open));
    const bool isTag = parser.AddTag(text.substr(open + 1, close - open - 1));
    // Only the bracket is used up when the tag is unknown, so a real tag behind it is still found:
    // in "a < b <b>c" the first try reads " b <b", and the next one finds <b>.
    if (!isTag) parser.AddText("<");
    text.remove_prefix((isTag ? close : open) + 1);
  }
  parser.AddText(text);
  return parser.Finish();
}

std::vector<StyledChar> ParsePlainText(std::string_view text) {
  Parser parser(text);
  parser.AddText(text);
  return parser.Finish();
}

}  // namespace emberwick::engine
