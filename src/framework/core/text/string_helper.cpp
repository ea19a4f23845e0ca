/*
 * Turns seconds into short texts with localised unit words, and measures text for display. The
 * unit words are static strings that UpdateLocalized refills whenever a language load or change is
 * signalled. The formatting methods only read them, so Init has to come first: before it the units
 * are empty.
 */
#include "framework/core/text/string_helper.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::framework {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// Not quite a day: the last few minutes below one read as 0 days and 23 hours.
constexpr int kShowDaysAbove = 86000;

// Copies of one delegate compare equal, which is how Dispose finds it again.
const Delegate<void()>& Listener() {
  static const auto listener = Delegate<void()>::Unowned(&StringHelper::UpdateLocalized);
  return listener;
}

}  // namespace

// Removing the listener first keeps a repeated Init from adding it twice. The words are fetched at
// once because a table loaded earlier does not signal again.
void StringHelper::Init() {
  Dispose();
  UpdateLocalized();
  LocalizationManager::Instance().LoadLanguageComplate.Add(Listener());
}

void StringHelper::Dispose() { LocalizationManager::Instance().LoadLanguageComplate.Remove(Listener()); }

void StringHelper::UpdateLocalized() {
  const LocalizationManager& texts = LocalizationManager::Instance();
  DayStr = texts.GetValue("common_day_small");
  HourStr = texts.GetValue("common_hour_small");
  MinStr = texts.GetValue("common_min_small");
  SecondStr = texts.GetValue("common_second_small");
}

std::string StringHelper::ShowShortTimeDes(int seconds) {
  if (seconds < kMinute) return fmt::format("{}{}", seconds % kMinute, SecondStr);
  if (seconds < kHour) return ShowMinsSecond(seconds);
  return fmt::format("{}:{}:{}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string StringHelper::ShowTimeDes(int seconds) {
  // 86000 itself is not above the limit and still reads 23h53m, while 86001 reads 0d23h.
  if (seconds > kShowDaysAbove) return fmt::format("{}{}{}{}", seconds / kDay, DayStr, seconds % kDay / kHour, HourStr);
  return seconds >= kHour ? ShowMinsSecond(seconds) : ShowShortTimeDes(seconds);
}

std::string StringHelper::ShowMinsSecond(int seconds) {
  // Minutes past the full hour: for 3725, 3725 % 3600 is 125, which gives 2.
  const int minutes = seconds % kHour / kMinute;
  if (seconds >= kHour) return fmt::format("{}{}{}{}", seconds / kHour, HourStr, minutes, MinStr);
  return fmt::format("{:02}{}{:02}{}", minutes, MinStr, seconds % kMinute, SecondStr);
}

// For example, "Hi?" counts 1 + 1 + 2 = 4, as much as a single character beyond U+FFFF.
int StringHelper::GetStringLength(std::string_view text) {
  int length = 0;
  for (const char32_t letter : DecodeUtf8(text)) {
    // Beyond U+FFFF a character is two UTF-16 units, and each counts.
    length += letter > 0xFFFF ? 4 : letter > 0x7F || letter == '?' ? 2 : 1;
  }
  return length;
}

}  // namespace emberwick::framework
