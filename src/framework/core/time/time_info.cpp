/*
 * Reads the main clock, as UTC milliseconds for the time services and shifted by the device's
 * offset for DateTimeNow.
 */
#include "framework/core/time/time_info.h"

#include "engine/base/clock.h"

namespace emberwick::framework {

int64_t TimeService::ClientNow() const { return Clock::Main().UtcMilliseconds(); }

DateTime TimeHelper::DateTimeNow() {
  return DateTime(std::chrono::milliseconds(ClientNow()) + std::chrono::seconds(Clock::Main().UtcOffsetSeconds()));
}

}  // namespace emberwick::framework
