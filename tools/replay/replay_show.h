#pragma once

#include <ostream>

#include "replay/replay.h"
#include "replay/replay_text.h"

namespace zandrel {

// The header, every text escaped for the terminal, then one row per level: the ticks it took,
// the score and the power at its end.
void PrintReplay(std::ostream& out, const Replay& replay);

}  // namespace zandrel
