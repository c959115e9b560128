#pragma once

#include <QString>

struct SpiralState;

// What the plot shows, in a sentence for screen readers: nothing yet, the axes, the spiral drawn
// so far or complete, or that the plot is hidden. `shown` is whether the plot area is visible,
// `drawn` whether anything has been drawn into it.
QString plotDescription(const SpiralState &state, bool shown, bool drawn);
