// The log front: KLog::Warning("no row {0}", id). Without arguments a message is written as it stands.
#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

// Where the messages that pass the threshold go.
class ILog {
 public:
  virtual ~ILog() = default;
  virtual void Trace(std::string_view message) = 0;
  virtual void Warning(std::string_view message) = 0;
  virtual void Info(std::string_view message) = 0;
  virtual void Debug(std::string_view message) = 0;
  virtual void Error(std::string_view message) = 0;
};

// Writes to the engine's console.
class EngineLogger : public ILog {
 public:
  void Trace(std::string_view message) override;
  void Warning(std::string_view message) override;
  void Info(std::string_view message) override;
  void Debug(std::string_view message) override;
  void Error(std::string_view message) override;
};

// A text and the place that it was written at. That place serves as the stack trace, and costs nothing to take.
struct LogMessage {
  template <std::convertible_to<std::string_view> Text>
  LogMessage(const Text& text, std::source_location where = std::source_location::current())
      : text(text), where(where) {}

  std::string_view text;
  std::source_location where;
};

// An error that remembers where it was raised, for when it is logged far from there.
class TracedError : public std::runtime_error {
 public:
  explicit TracedError(LogMessage message);
  const std::string& StackTrace() const { return m_stackTrace; }

 private:
  std::string m_stackTrace;
};

class Logger : public Singleton<Logger> {
 public:
  static constexpr int kTraceLevel = 1;
  static constexpr int kDebugLevel = 2;
  static constexpr int kInfoLevel = 3;
  static constexpr int kWarningLevel = 4;

  // An EngineLogger until another is set.
  void SetILog(std::unique_ptr<ILog> sink) { m_sink = std::move(sink); }
  void SetLogLevel(int level) { m_logLevel = level; }
  bool CheckLogLevel(int level) const { return m_logLevel <= level; }

  template <class... Args>
  void Trace(LogMessage message, const Args&... args) {
    if (!CheckLogLevel(sizeof...(Args) > 0 ? kTraceLevel : kDebugLevel)) return;
    m_sink->Trace(WithStack(Text(message, args...), message.where));
  }
  void TraceInfo(LogMessage message);
  template <class... Args>
  void Debug(LogMessage message, const Args&... args) {
    if (CheckLogLevel(kDebugLevel)) m_sink->Debug(Text(message, args...));
  }
  template <class... Args>
  void Info(LogMessage message, const Args&... args) {
    if (CheckLogLevel(kInfoLevel)) m_sink->Info(Text(message, args...));
  }
  template <class... Args>
  void Warning(LogMessage message, const Args&... args) {
    if (CheckLogLevel(kWarningLevel)) m_sink->Warning(Text(message, args...));
  }
  template <class... Args>
  void Error(LogMessage message, const Args&... args) {
    m_sink->Error(WithStack(Text(message, args...), message.where));
  }
  void Error(const std::exception& error);

 private:
  static std::string Text(LogMessage message) { return std::string(message.text); }
  template <class... Args>
  static std::string Text(LogMessage message, const Args&... args) {
    return Format(message.text, args...);
  }
  static std::string WithStack(std::string_view text, std::source_location where);

  std::unique_ptr<ILog> m_sink = std::make_unique<EngineLogger>();
  int m_logLevel = 0;
};

// Errors are always written; the rest only from the threshold up.
struct KLog {
  static void SetLogLevel(int level) { Logger::Instance().SetLogLevel(level); }

  static void Trace(LogMessage message) { Logger::Instance().Trace(message); }
  static void TraceInfo(LogMessage message) { Logger::Instance().Trace(message); }
  template <class... Args>
  static void Debug(LogMessage message, const Args&... args) {
    Logger::Instance().Debug(message, args...);
  }
  template <class... Args>
  static void Info(LogMessage message, const Args&... args) {
    Logger::Instance().Info(message, args...);
  }
  template <class... Args>
  static void Warning(LogMessage message, const Args&... args) {
    Logger::Instance().Warning(message, args...);
  }
  template <class... Args>
  static void Error(LogMessage message, const Args&... args) {
    Logger::Instance().Error(message, args...);
  }
  static void Error(const std::exception& error) { Logger::Instance().Error(error); }
};

}  // namespace emberwick::framework
