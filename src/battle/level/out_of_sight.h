// Work that a blow on a crowd leaves where nobody can see it done: the number over a unit beyond the edge of the
// screen, the spark where it was hit, the drops that leap out of it there. Such work waits for the next frames, a share
// in each, so that the frame in which the crowd falls does only what is seen and what the rules decide.
#pragma once

#include "engine/base/delegate.h"
#include "engine/base/maths.h"

namespace emberwick::battle::out_of_sight {

// Whether the point lies so far beyond what the camera shows that nothing drawn there for a blow can be seen.
bool Hides(const Vec3& point);

// Runs `work` in a later frame before its updates, unless its owner has gone by then, with the seconds of game time
// that updates of the frames in between covered: what `work` makes can take up its count from there.
void Later(Delegate<void(float waited)> work);

}  // namespace emberwick::battle::out_of_sight
