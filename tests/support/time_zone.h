// The process's time zone for the length of a scope: the zone before comes back however the scope ends, also when an
// assertion leaves a test early, so that one test's zone never reaches the next.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace emberwick {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) m_before = before;
    Set(zone);
  }
  ~ScopedTimeZone() {
    if (m_before) {
      setenv("TZ", m_before->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  // Another zone, within the same scope.
  void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> m_before;
};

}  // namespace emberwick
