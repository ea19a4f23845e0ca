/*
 * Sends each line either to standard error or to the innermost live capture, with one mutex
 * guarding both the pointer to that capture and the collected lines. Captures form a chain through
 * m_outer, so they must be destroyed in the reverse order of their making.
 */
#include "engine/base/console.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace emberwick::console {
namespace {

std::mutex mutex;
Capture* innermost = nullptr;

std::string_view Prefix(Channel channel) {
  switch (channel) {
    case Channel::Warning: return "warning: ";
    case Channel::Error: return "error: ";
    case Channel::Normal: break;
  }
  return "";
}

}  // namespace

void Write(Channel channel, std::string_view text) {
  const std::lock_guard lock(mutex);
  // Only the innermost capture gets the line, whichever thread writes it, and without the prefix,
  // since the channel is stored beside the text.
  if (innermost) return innermost->m_lines.push_back({channel, std::string(text)});
  const std::string line = fmt::format("{}{}\n", Prefix(channel), text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Exception(std::string_view context, const std::exception& error) {
  Error(fmt::format("{}: {}", context, error.what()));
}

Capture::Capture() {
  const std::lock_guard lock(mutex);
  m_outer = std::exchange(innermost, this);
}

Capture::~Capture() {
  const std::lock_guard lock(mutex);
  innermost = m_outer;
}

std::vector<std::string> Capture::Lines(Channel channel) const {
  const std::lock_guard lock(mutex);
  std::vector<std::string> texts;
  for (const Line& line : m_lines) {
    if (line.channel == channel) texts.push_back(line.text);
  }
  return texts;
}

std::vector<Capture::Line> Capture::Take() {
  const std::lock_guard lock(mutex);
  return std::exchange(m_lines, {});
}

}  // namespace emberwick::console
