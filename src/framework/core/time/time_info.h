// Milliseconds since 1970, and the snapshot of them that everything within one frame shares.
#pragma once

#include <chrono>
#include <cstdint>

#include "framework/core/singleton.h"

namespace emberwick::framework {

// A calendar date and time of day, in whichever zone produced it.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class TimeService : public Object {
 public:
  TimeService() { Update(); }

  // Takes the frame's snapshot.
  void Update() { m_frameTime = ClientNow(); }

  int64_t ClientNow() const;
  int64_t ServerNow() const { return ClientNow() + m_serverMinusClientTime; }
  int64_t FrameTime() const { return m_frameTime; }
  int64_t ClientFrameTime() const { return m_frameTime; }
  int64_t ServerFrameTime() const { return m_frameTime + m_serverMinusClientTime; }
  int64_t ServerMinusClientTime() const { return m_serverMinusClientTime; }
  void SetServerMinusClientTime(int64_t milliseconds) { m_serverMinusClientTime = milliseconds; }

  // Whole hours east of UTC.
  int TimeZone() const { return static_cast<int>(m_timeZone.count()); }
  void SetTimeZone(int hours) { m_timeZone = std::chrono::hours(hours); }
  // A stamp as a date in the time zone, and back.
  DateTime ToDateTime(int64_t timeStamp) const { return DateTime(m_timeZone + std::chrono::milliseconds(timeStamp)); }
  int64_t Transition(DateTime dateTime) const { return (dateTime - DateTime(m_timeZone)).count(); }
  int64_t ClientNowLocal() const { return Transition(DateTime(std::chrono::milliseconds(ClientNow()))); }

 private:
  std::chrono::hours m_timeZone{0};
  int64_t m_serverMinusClientTime = 0;
  int64_t m_frameTime = 0;
};

// The time of battles. It stays in UTC.
class TimeInfo : public Singleton<TimeInfo, TimeService> {};

// The time of everything that the servers stamp: end times, refreshes, dates on screen. Start-up sets its zone.
class ClientTimeInfo : public Singleton<ClientTimeInfo, TimeService> {};

// Shorthand for TimeInfo.
struct TimeHelper {
  static constexpr int64_t kMinute = 60'000;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kOneDay = 24 * kHour;

  static int64_t ClientNow() { return TimeInfo::Instance().ClientNow(); }
  static int64_t ClientNowSeconds() { return ClientNow() / 1000; }
  static int64_t ServerNow() { return TimeInfo::Instance().ServerNow(); }
  static int64_t ClientFrameTime() { return TimeInfo::Instance().ClientFrameTime(); }
  static int64_t ServerFrameTime() { return TimeInfo::Instance().ServerFrameTime(); }
  // In the device's own zone.
  static DateTime DateTimeNow();
};

}  // namespace emberwick::framework
