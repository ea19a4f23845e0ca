/*
 * Searches a text for each loaded keyword and masks what it finds. Filter decodes to UTF-32, so
 * that positions count whole code points, and tries MatchLength at every start, which compares
 * letters through FoldCase. Keywords run in order on the same text, so a later one sees the masks
 * of those before it.
 */
#include "framework/core/text/filter_helper.h"

#include <algorithm>
#include <optional>

#include "engine/base/text.h"

namespace emberwick::framework {
namespace {

// Latin, Greek, Cyrillic and full-width capitals.
char32_t FoldCase(char32_t letter) {
  const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
  // These Cyrillic capitals lie 0x50 below their small letters; the ranges further down lie 0x20
  // below theirs.
  if (within(U'Ѐ', U'Џ')) return letter + 0x50;
  const bool isCapital = within(U'A', U'Z') || within(U'À', U'Ö') || within(U'Ø', U'Þ') || within(U'Α', U'Ω') ||
                         within(U'А', U'Я') || within(U'Ａ', U'Ｚ');
  return isCapital ? letter + 0x20 : letter;
}

std::u32string_view TrimSpaces(std::u32string_view text) {
  constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\u00A0\u3000";
  // For text of spaces alone the search gives npos; the minimum turns that into an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

// How many characters the keyword spans when it begins at the start of `text`. Each letter takes its first occurrence.
std::optional<size_t> MatchLength(std::u32string_view text, std::u32string_view keyword, size_t widestGap) {
  size_t length = 0;
  for (const char32_t letter : keyword) {
    // The first letter must stand right at the start, each later one within the gap: with a gap of
    // 1, "bad" spans 5 characters of "b.a.d".
    const std::u32string_view reach = text.substr(length, length == 0 ? 1 : widestGap + 1);
    const auto found = std::ranges::find(reach, FoldCase(letter), FoldCase);
    if (found == reach.end()) return std::nullopt;
    length += found - reach.begin() + 1;
  }
  return length;
}

}  // namespace

FilterHelper& FilterHelper::Instance() {
  static FilterHelper instance;
  return instance;
}

bool FilterHelper::Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly, bool trim,
                          std::string_view replacement) const {
  std::u32string text = DecodeUtf8(content);
  if (trim && !m_filters.empty()) text = std::u32string(TrimSpaces(text));
  const std::u32string mask = DecodeUtf8(replacement);

  bool found = false;
  for (const std::string& filter : m_filters) {
    // A keyword made only of the replacement becomes empty here and is skipped by the loop.
    const std::u32string keyword = DecodeUtf8(replacement.empty() ? filter : ReplaceAll(filter, replacement, ""));
    // Every start is tried: the "b" of "boy" must not hide the "bad" that follows.
    for (size_t start = 0; !keyword.empty() && start < text.size();) {
      const std::u32string_view rest = std::u32string_view(text).substr(start);
      // A negative depth would turn into a huge size_t, so it counts as 0.
      const std::optional<size_t> length = MatchLength(rest, keyword, std::max(filterDeep, 0));
      if (!length) {
        ++start;
        continue;
      }
      found = true;
      if (checkOnly) break;
      std::u32string masked;
      // One mask for each UTF-16 unit, so a character beyond U+FFFF gets two. `rest` looks into
      // `text`, so this must be done before the replace.
      for (size_t units = Utf16Length(EncodeUtf8(rest.substr(0, *length))); units > 0; --units) masked += mask;
      text.replace(start, *length, masked);
      // Goes on behind the mask, which is thus not searched again for this keyword.
      start += masked.size();
    }
  }
  result = EncodeUtf8(text);
  return found;
}

}  // namespace emberwick::framework
