#include "spiraltick.h"

#include "plotsurface.h"
#include "spiral.h"

void spiralTick(SpiralState &state, PlotSurface &plot)
{
    if (!(state.fi > 0))
        return;
    plot.setPen(clBlack, 2);
    const PixelPoint centre = plotCentre(plot);
    // The tip at the current step, recomputed with the current a.
    plot.moveTo(SpiralPoint(state.step, state.a, centre.x, centre.y));
    advanceStep(state);
    plot.lineTo(SpiralPoint(state.step, state.a, centre.x, centre.y));
}
