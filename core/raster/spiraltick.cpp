#include "spiraltick.h"

#include "plotarea.h"
#include "spiral.h"

void spiralTick(SpiralState &state, PlotArea &plot)
{
    if (!(state.fi > 0))
        return;
    plot.setPen(clBlack, 2);
    const PixelPoint centre = plotCentre(plot);
    // The tip at the current step, recomputed with the current a. Once the spiral is complete the
    // line ends where it starts, at the same tip.
    const PixelPoint tip = SpiralPoint(state.step, state.a, centre.x, centre.y);
    plot.moveTo(tip);
    plot.lineTo(advanceStep(state) ? SpiralPoint(state.step, state.a, centre.x, centre.y) : tip);
}
