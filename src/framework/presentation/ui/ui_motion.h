// The two flourishes that nearly every screen uses.
#pragma once

#include "engine/tween/node_tweens.h"
#include "framework/presentation/ui/ui_common_method.h"

namespace emberwick::framework {

// Both end the node's earlier tweens, and do nothing without a node.

// Grows from nothing to its full size, overshooting a little.
engine::Tween PopIn(MaybeNode node, float seconds, float delay = 0);
// A short wobble, for a number that has changed.
engine::Tween Punch(MaybeNode node);

}  // namespace emberwick::framework
