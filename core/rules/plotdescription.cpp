#include "plotdescription.h"

#include "numbertext.h"
#include "spiral.h"
#include "texts.h"

#include <cmath>

std::string plotDescription(const SpiralState &state, bool shown, bool drawn)
{
    if (!shown)
        return std::string(PlotHidden);
    if (!drawn)
        return std::string(PlotEmpty);
    if (state.step == 0)
        return std::string(PlotAxes);
    const std::string reached = czechDegrees(state.step * StepDegrees);
    if (!piecesRemain(state))
        return fillIn(PlotComplete, {reached});
    if (std::isinf(state.fi))
        return fillIn(PlotEndless, {reached});
    return fillIn(PlotDrawing, {reached, czechDegrees(state.fi)});
}
