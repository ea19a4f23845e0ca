// The game's init chain: it moves the splash screen's bar, waits for a network and initialises the managers.
#pragma once

#include "app/launcher/init_state.h"

namespace emberwick::app {

// Queues the first step. The last one queues GS_Login.
void StartInitChain(InitStatesMachine& machine);

}  // namespace emberwick::app
