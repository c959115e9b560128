#pragma once

#include "commands.h"

// What the Windows program has of what the core's commands need: its own devices, the whole screen
// for the presentation view and a window for the table of values. The commands that need more (an
// address to link to, a share sheet) are not offered at all.
inline bool windowsOffers(Needs needs)
{
    return needs == Needs::Nothing || needs == Needs::FullScreen || needs == Needs::TableWindow;
}
