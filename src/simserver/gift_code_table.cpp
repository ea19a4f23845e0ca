/*
 * Reads the text table of gift codes into rows and finds a row by its code. Load reads the file
 * and passes its text to Parse, which cuts it into lines and has ParseRow turn each one into a
 * row. Errors are thrown from the helpers and gain context on the way up: Parse adds the line
 * number, Load the file name. One bad line therefore fails the whole load, and no partly filled
 * table is returned.
 */
#include "simserver/gift_code_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace emberwick::simserver::gift_codes {
namespace {

// Empty parts are kept, and an empty text gives one empty part. So "1,5;" yields "1,5" and "", and
// ParseRow refuses the second as a reward. The views point into the given text, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Unlike Split, this treats a run of blanks as one separator and never yields an empty word, so
// columns may be lined up with spaces or tabs.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t start = line.find_first_not_of(" \t");
  while (start != std::string_view::npos) {
    const size_t end = line.find_first_of(" \t", start);
    words.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(" \t", end);
  }
  return words;
}

template <class Number>
Number Positive(std::string_view text, std::string_view what) {
  const auto number = ParseNumber<Number>(text);
  if (!number || *number <= 0) throw std::runtime_error(fmt::format("{} \"{}\" is no positive number", what, text));
  return *number;
}

// The day after the given one, at midnight UTC.
int64_t EndOfDay(std::string_view date) {
  const std::vector<std::string_view> parts = Split(date, '-');
  if (parts.size() != 3) throw std::runtime_error(fmt::format("the expiry \"{}\" is no date like 2027-01-31", date));
  const std::chrono::year_month_day day{std::chrono::year(Positive<int32_t>(parts[0], "the year")),
                                        std::chrono::month(Positive<uint32_t>(parts[1], "the month")),
                                        std::chrono::day(Positive<uint32_t>(parts[2], "the day"))};
  // Without this check 2027-02-30 would roll over to 2 March when converted to sys_days.
  if (!day.ok()) throw std::runtime_error(fmt::format("the expiry \"{}\" is no day of the calendar", date));
  // The last day counts in full: 2027-01-31 becomes 2027-02-01 00:00 UTC, which is 1801440000000
  // milliseconds.
  const auto next = std::chrono::sys_days(day) + std::chrono::days(1);
  return std::chrono::duration_cast<std::chrono::milliseconds>(next.time_since_epoch()).count();
}

GiftCodeRow ParseRow(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() != 4 && words.size() != 5) {
    throw std::runtime_error("a row is a code, a batch, an expiry, rewards and maybe a platform");
  }
  // Code and Platform are copied into strings because the words are views into the text, which
  // Load drops on return.
  GiftCodeRow row{.Code = std::string(words[0]),
                  .Batch = Positive<int32_t>(words[1], "the batch"),
                  .ExpiresAt = EndOfDay(words[2]),
                  .Platform = words.size() == 5 ? std::string(words[4]) : std::string()};
  for (const std::string_view reward : Split(words[3], ';')) {
    const std::vector<std::string_view> parts = Split(reward, ',');
    if (parts.size() != 2) throw std::runtime_error(fmt::format("the reward \"{}\" is no item,count", reward));
    row.Rewards.push_back({Positive<int32_t>(parts[0], "the item"), Positive<int32_t>(parts[1], "the count")});
  }
  return row;
}

}  // namespace

GiftCodeTable GiftCodeTable::Parse(std::string_view text) {
  GiftCodeTable table;
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    // Without a "#", find gives npos and the whole line stays. A line with only a comment becomes
    // empty and is skipped below, yet it was counted, so line numbers in errors match the file.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    // Words does not split at "\r", so with Windows line ends it would stick to the last word, the
    // rewards or the platform.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      GiftCodeRow row = ParseRow(line);
      // Find returns the first match, so a second row with the same code could never be reached.
      if (table.Find(row.Code)) throw std::runtime_error(fmt::format("the code {} comes twice", row.Code));
      table.m_rows.push_back(std::move(row));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
    }
  }
  return table;
}

GiftCodeTable GiftCodeTable::Load(const std::filesystem::path& file) {
  try {
    const auto text = files::Read(file);
    if (!text) throw std::runtime_error("it cannot be read");
    return Parse(*text);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot load {}: {}", file.string(), error.what()));
  }
}

// The match is exact, case included. The pointer leads into m_rows, so a later Add may invalidate
// it.
const GiftCodeRow* GiftCodeTable::Find(std::string_view code) const {
  const auto found = std::ranges::find(m_rows, code, &GiftCodeRow::Code);
  return found == m_rows.end() ? nullptr : &*found;
}

}  // namespace emberwick::simserver::gift_codes
