#include "webplot.h"

#include "clipsegment.h"
#include "pagecalls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The span of pixels a 1-pixel line covers along one axis: from its start up to, not including,
// its end. Coordinates are held within 2^30 of the centre, so the span fits a long long.
struct Span
{
    long long first;
    long long count;
};

Span pixelSpan(int from, int to)
{
    if (to >= from)
        return {from, (long long)to - from};
    return {(long long)to + 1, (long long)from - to};
}

} // namespace

void WebPlot::setRatio(double ratio)
{
    if (ratio == m_ratio || !(ratio > 0))
        return;
    m_ratio = ratio;
    if (!m_hasBitmap)
        return;
    const PixelSize size = clientSize();
    page_make_bitmap(size.width, size.height, m_ratio, !m_kept.whole());
    if (m_kept.whole()) {
        for (const PlotOperation &op : m_kept.operations())
            draw(op);
    }
}

PixelSize WebPlot::clientSize() const
{
    return {page_plot_width(), page_plot_height()};
}

void WebPlot::ensureBitmap()
{
    if (m_hasBitmap)
        return;
    const PixelSize size = clientSize();
    page_make_bitmap(size.width, size.height, m_ratio, false);
    m_hasBitmap = true;
}

void WebPlot::setPen(Colour colour, int width)
{
    ensureBitmap();
    m_penColour = colour;
    m_penWidth = width;
}

void WebPlot::setBrush(Colour colour)
{
    ensureBitmap();
    m_brushColour = colour;
}

void WebPlot::lineTo(PixelPoint to)
{
    ensureBitmap();
    const PlotOperation op{
        PlotOperation::Line, std::uint8_t(std::clamp(m_penWidth, 1, 255)), m_penColour, m_pos, to};
    m_pos = to;
    if (draw(op))
        m_kept.record(op);
}

void WebPlot::fillRect(int left, int top, int right, int bottom)
{
    ensureBitmap();
    const PixelSize size = clientSize();
    const PlotOperation op{PlotOperation::Fill, 0, m_brushColour,
        {std::max(left, 0), std::max(top, 0)},
        {std::min(right, size.width), std::min(bottom, size.height)}};
    if (op.to.x <= op.from.x || op.to.y <= op.from.y)
        return;
    if (op.from.x == 0 && op.from.y == 0 && op.to.x == size.width && op.to.y == size.height)
        m_kept.restart();
    draw(op);
    m_kept.record(op);
}

void WebPlot::setVisible(bool visible)
{
    m_shown = visible;
    page_set_plot_visible(visible);
}

// The canvas shows every change at the next frame by itself.
void WebPlot::refresh() { }

// Draws one operation at the current ratio; false when it painted nothing.
bool WebPlot::draw(const PlotOperation &op) const
{
    if (op.kind == PlotOperation::Fill) {
        page_fill(op.from.x, op.from.y, op.to.x - op.from.x, op.to.y - op.from.y, op.colour);
        return true;
    }
    if (op.from.x == op.to.x && op.from.y == op.to.y)
        return false;
    return op.width <= 1 ? drawThinLine(op) : drawWideLine(op);
}

bool WebPlot::drawThinLine(const PlotOperation &op) const
{
    const PixelSize size = clientSize();
    const long long dx = (long long)op.to.x - op.from.x;
    const long long dy = (long long)op.to.y - op.from.y;
    // An axis-parallel line is the exact rectangle of its pixels, at any ratio.
    if (dx == 0 || dy == 0) {
        const Span xs = dx == 0 ? Span{op.from.x, 1} : pixelSpan(op.from.x, op.to.x);
        const Span ys = dy == 0 ? Span{op.from.y, 1} : pixelSpan(op.from.y, op.to.y);
        const long long left = std::max(xs.first, 0LL);
        const long long right = std::min(xs.first + xs.count, (long long)size.width);
        const long long top = std::max(ys.first, 0LL);
        const long long bottom = std::min(ys.first + ys.count, (long long)size.height);
        if (left >= right || top >= bottom)
            return false;
        page_fill(double(left), double(top), double(right - left), double(bottom - top), op.colour);
        return true;
    }
    // Any other 1-pixel line (the program draws none) is the band over the pixels it would paint,
    // antialiased: from the far edge of the start pixel to the near edge of the end pixel, along
    // the line through the pixels' middles, half a pixel back along the longer axis at both ends.
    const double longer = double(std::max(std::llabs(dx), std::llabs(dy)));
    const double backX = double(dx) / (2 * longer);
    const double backY = double(dy) / (2 * longer);
    Segment s{op.from.x + 0.5 - backX, op.from.y + 0.5 - backY, op.to.x + 0.5 - backX,
        op.to.y + 0.5 - backY};
    if (!clipSegment(s, -2, -2, size.width + 2, size.height + 2))
        return false;
    page_stroke(s.x0, s.y0, s.x1, s.y1, 1, true, op.colour);
    return true;
}

bool WebPlot::drawWideLine(const PlotOperation &op) const
{
    const PixelSize size = clientSize();
    // Only the part near the bitmap is drawn: the canvas has no use for far points, and a line
    // that passes nowhere near it is not kept.
    const double margin = op.width + 1;
    Segment s{double(op.from.x), double(op.from.y), double(op.to.x), double(op.to.y)};
    if (!clipSegment(s, -margin, -margin, size.width + margin, size.height + margin))
        return false;
    page_stroke(s.x0, s.y0, s.x1, s.y1, op.width, false, op.colour);
    return true;
}
