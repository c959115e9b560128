#pragma once

#include <string>

struct SpiralState;

// What the plot shows, in a sentence for screen readers (UTF-8): nothing yet, the axes, the spiral
// drawn so far or complete, or that the plot is hidden. `shown` is whether the plot area is
// visible, `drawn` whether anything has been drawn into it.
std::string plotDescription(const SpiralState &state, bool shown, bool drawn);

// The name offered for saving the plot's picture, after the values of the last OK:
// spirala-800-20.png.
std::string pictureFileName(const SpiralState &state);
