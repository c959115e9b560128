#include "spiraltick.h"

#include "plotimage.h"
#include "spiral.h"

void spiralTick(SpiralState &state, PlotImage &image)
{
    if (!(state.fi > 0))
        return;
    PlotCanvas &canvas = image.canvas();
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(2);
    const QPoint centre = image.centre();
    // The tip at the current step, recomputed with the current a.
    auto tip = [&] {
        const PixelPoint p = SpiralPoint(state.step, state.a, centre.x(), centre.y());
        return QPoint(p.x, p.y);
    };
    canvas.moveTo(tip());
    advanceStep(state);
    canvas.lineTo(tip());
}
