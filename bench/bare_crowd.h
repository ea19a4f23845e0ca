// The floor for a horde's cost: a crowd that does nothing but keep apart and chase a point.
#pragma once

namespace emberwick::bench {

// The mean of one update, on a flat mesh.
double BareCrowdMilliseconds(int agents, int warmUpFrames, int frames);

}  // namespace emberwick::bench
