#include "spiraltick.h"

#include "plotimage.h"
#include "spiral.h"

namespace {

QPoint toQPoint(PixelPoint p)
{
    return {p.x, p.y};
}

} // namespace

void spiralTick(SpiralState &state, PlotImage &image)
{
    if (!(state.fi > 0))
        return;
    PlotCanvas &canvas = image.canvas();
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(2);
    // The centre is read from the control every time, never cached.
    const int cx = image.width() / 2;
    const int cy = image.height() / 2;
    canvas.moveTo(toQPoint(SpiralPoint(state.step, state.a, cx, cy)));
    advanceStep(state);
    canvas.lineTo(toQPoint(SpiralPoint(state.step, state.a, cx, cy)));
}
