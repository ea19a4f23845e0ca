// What the list benchmarks measure of a screen: its slowest frame while it opens, and its mean frame while its list
// scrolls from the top to the end and back.
#pragma once

#include <string>

#include "drive/game_run.h"
#include "engine/ui/widgets/scroll_list.h"

namespace emberwick::bench {

// Boots the game and logs a keeper past the guides in on that account.
void EnterAsKeeper(drive::GameRun& run, const std::string& account);
// Steps `frames` frames and gives the slowest, in milliseconds.
double SlowestFrame(drive::GameRun& run, int frames);
// The mean of `frames` frames, in milliseconds, half of them on the way down; halfway, the cell of `lastIndex` must be
// in view.
double MeanScrollFrame(drive::GameRun& run, engine::ScrollList& list, int frames, int lastIndex);

}  // namespace emberwick::bench
