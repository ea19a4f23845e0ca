/*
 * Moves flat records between JSON and the strings that their field lists point to, and hides token
 * values in text bound for the log. Reading and writing go through the JSON library, whereas
 * MaskTokens scans the raw characters so that it also handles forms, fragments and JSON nested in
 * a string.
 */
#include "platform/sdk/sdk_json.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace emberwick::platform {
namespace {

// Where the value that starts at `start` ends: at its closing quote, or else at the next separator.
size_t EndOfValue(std::string_view text, size_t start, std::string_view quote) {
  if (quote.empty()) return std::min(text.find_first_of(",}& \n", start), text.size());
  size_t end = start;
  while (end < text.size() && !text.substr(end).starts_with(quote)) end += text[end] == '\\' ? 2 : 1;
  // A backslash skips the character after it, so one at the very end steps past the text and has
  // to be clamped.
  return std::min(end, text.size());
}

}  // namespace

void ReadJsonFields(std::string_view text, const JsonFields& fields) {
  const auto object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_object()) throw std::invalid_argument("the text is not a JSON object");
  for (const JsonField& field : fields) {
    const auto value = object.find(field.name);
    // A null counts as absent, so the field keeps its value.
    if (value == object.end() || value->is_null()) continue;
    *field.value = value->is_string() ? value->get<std::string>() : value->dump();
  }
}

std::string WriteJsonFields(const JsonFields& fields) {
  auto object = nlohmann::ordered_json::object();
  for (const JsonField& field : fields) object[std::string(field.name)] = *field.value;
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string MaskTokens(std::string_view text) {
  constexpr std::string_view kKey = "token";
  std::string lower(text);
  // The lower-case copy has the same length, so a position found in it is valid in `text`.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

  std::string masked;
  size_t copied = 0;
  // The search resumes after the masked value, so "token" inside a value is not taken for a key.
  for (size_t key = lower.find(kKey); key != std::string::npos; key = lower.find(kKey, std::max(key + 1, copied))) {
    const size_t separator = text.find_first_not_of("\\\" ", key + kKey.size());
    // A mention without ':' or '=', such as "token expired", is left as it is.
    if (separator == std::string_view::npos || (text[separator] != ':' && text[separator] != '=')) continue;
    const size_t value = std::min(text.find_first_not_of(' ', separator + 1), text.size());
    // JSON carried inside a JSON string has its quotes escaped.
    const std::string_view rest = text.substr(value);
    const std::string_view quote = rest.substr(0, rest.starts_with("\\\"") ? 2 : rest.starts_with('"') ? 1 : 0);
    // The opening quote is kept and the closing one is copied later: {"accessToken":"ab"} becomes
    // {"accessToken":"***"}.
    masked.append(text.substr(copied, value + quote.size() - copied)).append("***");
    copied = EndOfValue(text, value + quote.size(), quote);
  }
  return masked.append(text.substr(copied));
}

}  // namespace emberwick::platform
