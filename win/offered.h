#pragma once

#include "commands.h"

// What the Windows program has of what the core's commands need: its own devices, and the whole
// screen for the presentation view. The commands that need more are not offered at all.
inline bool windowsOffers(Needs needs)
{
    return needs == Needs::Nothing || needs == Needs::FullScreen;
}
