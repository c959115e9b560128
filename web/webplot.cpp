#include "webplot.h"

#include "pagecalls.h"

#include <algorithm>
#include <cmath>

PixelSize WebPlot::clientSize() const
{
    return {page_plot_width(), page_plot_height()};
}

double WebPlot::ratio() const
{
    return page_plot_ratio();
}

void WebPlot::makeBitmap(PixelSize size, double ratio, bool rescale)
{
    page_make_bitmap(size.width, size.height, ratio, rescale);
}

void WebPlot::paint(const PlotOperation &op)
{
    if (op.kind == PlotOperation::Fill) {
        page_fill(op.from.x, op.from.y, op.to.x - op.from.x, op.to.y - op.from.y, op.colour);
        return;
    }
    if (op.width > 1) {
        page_stroke(op.from.x, op.from.y, op.to.x, op.to.y, op.width, false, op.colour);
        return;
    }
    const Segment band = thinLineBand(op);
    // The canvas fills a rectangle with whole device pixels where a stroke along it might blur
    // its ends: an axis-parallel band is filled.
    if (band.y0 == band.y1) {
        page_fill(
            std::min(band.x0, band.x1), band.y0 - 0.5, std::abs(band.x1 - band.x0), 1, op.colour);
        return;
    }
    if (band.x0 == band.x1) {
        page_fill(
            band.x0 - 0.5, std::min(band.y0, band.y1), 1, std::abs(band.y1 - band.y0), op.colour);
        return;
    }
    page_stroke(band.x0, band.y0, band.x1, band.y1, 1, true, op.colour);
}

void WebPlot::setVisible(bool visible)
{
    page_set_plot_visible(visible);
}
