#pragma once

#include "plotcanvas.h"
#include "spiral.h"

// The axes OK draws on the 561 x 577 plot, drawn as the command draws them.
inline void drawAxes(PlotCanvas &canvas)
{
    canvas.setPenColor(Qt::yellow);
    canvas.setPenWidth(1);
    canvas.moveTo({551, 288});
    canvas.lineTo({10, 288});
    canvas.moveTo({280, 567});
    canvas.lineTo({280, 10});
}

// What OK draws for 800 and 20, and the 134 ticks after it.
inline void drawAxesAndSpiral(PlotCanvas &canvas)
{
    drawAxes(canvas);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(2);
    for (int n = 0; n < 134; ++n) {
        const PixelPoint from = SpiralPoint(n, 20, 280, 288);
        const PixelPoint to = SpiralPoint(n + 1, 20, 280, 288);
        canvas.moveTo({from.x, from.y});
        canvas.lineTo({to.x, to.y});
    }
}
