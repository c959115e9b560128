#include "plotoperation.h"

#include <algorithm>
#include <cmath>

// Half a pixel back along the longer axis at both ends, and to the pixels' middles.
Segment thinLineBand(const PlotOperation &line)
{
    const double dx = double(line.to.x) - line.from.x;
    const double dy = double(line.to.y) - line.from.y;
    const double longer = 2 * std::max(std::abs(dx), std::abs(dy));
    const double shiftX = longer > 0 ? 0.5 - dx / longer : 0.5;
    const double shiftY = longer > 0 ? 0.5 - dy / longer : 0.5;
    return {line.from.x + shiftX, line.from.y + shiftY, line.to.x + shiftX, line.to.y + shiftY};
}
