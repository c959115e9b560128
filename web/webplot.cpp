#include "webplot.h"

#include "formdesign.h"
#include "pagecalls.h"

#include <algorithm>
#include <cmath>

void WebPlot::shownAt(int deviceWidth)
{
    if (deviceWidth > 0)
        m_shownRatio = double(deviceWidth) / plotDesign().geometry.width;
}

PixelSize WebPlot::clientSize() const
{
    return {plotDesign().geometry.width, plotDesign().geometry.height};
}

// Pixels partly covered count.
void WebPlot::makeBitmap(PixelSize size, double ratio, bool rescale)
{
    m_bitmapRatio = ratio;
    page_make_bitmap(
        int(std::ceil(size.width * ratio)), int(std::ceil(size.height * ratio)), rescale);
}

void WebPlot::paint(const PlotOperation &op)
{
    const double r = m_bitmapRatio;
    if (op.kind == PlotOperation::Fill) {
        page_fill(op.from.x * r, op.from.y * r, (op.to.x - op.from.x) * r,
            (op.to.y - op.from.y) * r, op.colour);
        return;
    }
    if (op.width > 1) {
        page_stroke(
            op.from.x * r, op.from.y * r, op.to.x * r, op.to.y * r, op.width * r, false, op.colour);
        return;
    }
    const Segment band = thinLineBand(op);
    // The canvas fills a rectangle with whole device pixels where a stroke along it might blur
    // its ends: an axis-parallel band is filled.
    if (band.y0 == band.y1) {
        page_fill(std::min(band.x0, band.x1) * r, (band.y0 - 0.5) * r,
            std::abs(band.x1 - band.x0) * r, r, op.colour);
        return;
    }
    if (band.x0 == band.x1) {
        page_fill((band.x0 - 0.5) * r, std::min(band.y0, band.y1) * r, r,
            std::abs(band.y1 - band.y0) * r, op.colour);
        return;
    }
    page_stroke(band.x0 * r, band.y0 * r, band.x1 * r, band.y1 * r, r, true, op.colour);
}

void WebPlot::setVisible(bool visible)
{
    page_set_plot_visible(visible);
}
