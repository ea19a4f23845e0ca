// Readying the card for the screens that the game may open next.
#pragma once

namespace emberwick::engine {

// From now on, every window draws ahead, a few a frame and into a target of its own, each combination of states that
// the screens' quads are drawn with, so that a screen opened later finds them ready. To be called once the first screen
// of the game stands, when frames have time to spare.
void WarmDrawingAhead();

}  // namespace emberwick::engine
