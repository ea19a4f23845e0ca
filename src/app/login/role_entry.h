// Entering the game as a role: the entry push, server maintenance, and the step into the play state.
#pragma once

namespace emberwick::game {
class PushHandlers;
struct IRoleData;
}  // namespace emberwick::game

namespace emberwick::app {

void RegisterEntryPushHandlers(game::PushHandlers& handlers);

// Loads the role, sends the features' first requests and starts the play state unless it is running.
void EnterGameAs(const game::IRoleData& role);

}  // namespace emberwick::app
