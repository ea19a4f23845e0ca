// Durations as short localised text, and the display length of names and chat lines.
#pragma once

#include <string>
#include <string_view>

namespace emberwick::framework {

class StringHelper {
 public:
  // Loads the unit words, and keeps them in the current language until Dispose.
  static void Init();
  static void Dispose();
  static void UpdateLocalized();

  // 45s, 02m05s, 1:2:5
  static std::string ShowShortTimeDes(int seconds);
  // As the short form below an hour, then 1h2m, then 1d1h.
  static std::string ShowTimeDes(int seconds);
  // 00m07s, then 1h2m.
  static std::string ShowMinsSecond(int seconds);

  // A question mark and whatever is not ASCII count 2, everything else 1.
  static int GetStringLength(std::string_view text);

  static inline std::string DayStr;
  static inline std::string HourStr;
  static inline std::string MinStr;
  static inline std::string SecondStr;
};

}  // namespace emberwick::framework
