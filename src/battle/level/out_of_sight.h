// Work that a blow on a crowd leaves where nobody can see it done, such as the number over a unit beyond the edge of
// the screen. Such work waits for the next frames, a share in each, so that the frame in which the crowd falls does
// only what is seen and what the rules decide. Whatever the work draws from the game's random source is drawn in the
// blow's own frame all the same, so that the run goes on as it would have. What takes a turn in the frames' order when
// it is made, as a drop does, or the next of the world's particle seeds, as an effect does, does not wait.
#pragma once

#include "engine/base/delegate.h"
#include "engine/base/maths.h"

namespace emberwick::battle::out_of_sight {

// Whether the point lies so far beyond what the camera shows that nothing drawn there for a blow can be seen.
bool Hides(const Vec3& point);

// Runs `work` in a later frame, before its updates, unless its owner has gone by then.
void Later(Delegate<> work);

}  // namespace emberwick::battle::out_of_sight
