// The engine's console: three channels of text lines, written to standard error unless something captures them.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::console {

enum class Channel { Normal, Warning, Error };

void Write(Channel channel, std::string_view text);
inline void Log(std::string_view text) { Write(Channel::Normal, text); }
inline void Warning(std::string_view text) { Write(Channel::Warning, text); }
inline void Error(std::string_view text) { Write(Channel::Error, text); }
void Exception(std::string_view context, const std::exception& error);

// Runs `action`; a failure is logged and goes no further. Returns whether it ran to its end.
template <class Action>
bool Guard(std::string_view context, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Exception(context, error);
    return false;
  }
}

// Collects the console's lines in place of standard error for as long as it exists. Captures nest.
class Capture {
 public:
  struct Line {
    Channel channel;
    std::string text;
  };

  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<std::string> Lines(Channel channel) const;
  std::vector<std::string> Errors() const { return Lines(Channel::Error); }
  // Hands over what was collected so far.
  std::vector<Line> Take();

 private:
  friend void Write(Channel channel, std::string_view text);

  Capture* m_outer;
  std::vector<Line> m_lines;
};

}  // namespace emberwick::console
