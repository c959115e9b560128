#pragma once

#include <string>
#include <string_view>

struct SpiralState;

// What the plot shows, in a sentence for screen readers (UTF-8): nothing yet, the axes, the spiral
// drawn so far or complete, or that the plot is hidden. `shown` is whether the plot area is
// visible, `drawn` whether anything has been drawn into it.
std::string plotDescription(const SpiralState &state, bool shown, bool drawn);

struct PlotOverlay;

// What a screen reader hears of the overlay besides the tip's position, after the description: the
// mark's read-out, the lines of the turns' spacing and the legend of the kept spirals.
std::string overlayDescription(const PlotOverlay &overlay);
