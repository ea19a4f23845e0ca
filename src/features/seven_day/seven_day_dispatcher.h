// The pushes that bring the seven-day event.
#pragma once

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::seven_day {

void RegisterSevenDayPushHandlers(game::PushHandlers& handlers);

}  // namespace emberwick::seven_day
