/*
 * Turns log calls into text for a sink. EngineLogger hands its messages to the console, where
 * trace, info and debug share one plain call. StackOf renders a source location as the one-line
 * stack that WithStack puts beneath a message and TracedError stores when it is made.
 */
#include "framework/core/log/klog.h"

#include "engine/base/console.h"

namespace emberwick::framework {
namespace {

std::string StackOf(std::source_location where) {
  const std::string_view path = where.file_name();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  return fmt::format("  at {} ({}:{})", where.function_name(), path.substr(path.rfind('/') + 1), where.line());
}

}  // namespace

void EngineLogger::Trace(std::string_view message) { console::Log(message); }
void EngineLogger::Warning(std::string_view message) { console::Warning(message); }
void EngineLogger::Info(std::string_view message) { console::Log(message); }
void EngineLogger::Debug(std::string_view message) { console::Log(message); }
void EngineLogger::Error(std::string_view message) { console::Error(message); }

TracedError::TracedError(LogMessage message)
    : std::runtime_error(std::string(message.text)), m_stackTrace(StackOf(message.where)) {}

void Logger::TraceInfo(LogMessage message) {
  if (CheckLogLevel(kInfoLevel)) m_sink->Trace(WithStack(message.text, message.where));
}

void Logger::Error(const std::exception& error) {
  // Other exceptions carry no place, so only their what() is written.
  const auto* traced = dynamic_cast<const TracedError*>(&error);
  m_sink->Error(traced ? traced->StackTrace() + "\n" + error.what() : error.what());
}

std::string Logger::WithStack(std::string_view text, std::source_location where) {
  return fmt::format("{}\n{}", text, StackOf(where));
}

}  // namespace emberwick::framework
