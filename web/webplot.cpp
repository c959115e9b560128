#include "webplot.h"

#include "pagecalls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Segment
{
    double x0, y0, x1, y1;
};

// Cuts a segment to the part inside the rectangle (Liang and Barsky). False when none of it is
// inside.
bool clipSegment(Segment &s, double left, double top, double right, double bottom)
{
    const double dx = s.x1 - s.x0;
    const double dy = s.y1 - s.y0;
    double t0 = 0;
    double t1 = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x0 - left, right - s.x0, s.y0 - top, bottom - s.y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    s = {s.x0 + t0 * dx, s.y0 + t0 * dy, s.x0 + t1 * dx, s.y0 + t1 * dy};
    return true;
}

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
    page::makeBitmap(size.width, size.height, m_ratio, !m_historyWhole);
    if (m_historyWhole) {
        for (const Operation &op : m_history)
            draw(op);
    }
}

PixelSize WebPlot::clientSize() const
{
    return {page::plotWidth(), page::plotHeight()};
}

void WebPlot::ensureBitmap()
{
    if (m_hasBitmap)
        return;
    const PixelSize size = clientSize();
    page::makeBitmap(size.width, size.height, m_ratio, false);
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
    const Operation op{
        Operation::Line, std::uint8_t(std::clamp(m_penWidth, 1, 255)), m_penColour, m_pos, to};
    m_pos = to;
    if (draw(op))
        record(op);
}

void WebPlot::fillRect(int left, int top, int right, int bottom)
{
    ensureBitmap();
    const PixelSize size = clientSize();
    const Operation op{Operation::Fill, 0, m_brushColour, {std::max(left, 0), std::max(top, 0)},
        {std::min(right, size.width), std::min(bottom, size.height)}};
    if (op.to.x <= op.from.x || op.to.y <= op.from.y)
        return;
    if (op.from.x == 0 && op.from.y == 0 && op.to.x == size.width && op.to.y == size.height) {
        // Whatever was drawn before is covered: the picture starts again from here.
        m_history.clear();
        m_historyWhole = true;
    }
    draw(op);
    record(op);
}

void WebPlot::setVisible(bool visible)
{
    m_shown = visible;
    page::setPlotVisible(visible);
}

// The canvas shows every change at the next frame by itself.
void WebPlot::refresh() { }

// Draws one operation at the current ratio; false when it painted nothing.
bool WebPlot::draw(const Operation &op) const
{
    if (op.kind == Operation::Fill) {
        page::fill(op.from.x, op.from.y, op.to.x - op.from.x, op.to.y - op.from.y, op.colour);
        return true;
    }
    if (op.from.x == op.to.x && op.from.y == op.to.y)
        return false;
    return op.width <= 1 ? drawThinLine(op) : drawWideLine(op);
}

bool WebPlot::drawThinLine(const Operation &op) const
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
        page::fill(
            double(left), double(top), double(right - left), double(bottom - top), op.colour);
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
    page::stroke(s.x0, s.y0, s.x1, s.y1, 1, true, op.colour);
    return true;
}

bool WebPlot::drawWideLine(const Operation &op) const
{
    const PixelSize size = clientSize();
    // Only the part near the bitmap is drawn: the canvas has no use for far points, and a line
    // that passes nowhere near it is not kept.
    const double margin = op.width + 1;
    Segment s{double(op.from.x), double(op.from.y), double(op.to.x), double(op.to.y)};
    if (!clipSegment(s, -margin, -margin, size.width + margin, size.height + margin))
        return false;
    page::stroke(s.x0, s.y0, s.x1, s.y1, op.width, false, op.colour);
    return true;
}

void WebPlot::record(const Operation &op)
{
    if (!m_historyWhole)
        return;
    if (m_history.size() == HistoryLimit) {
        m_history.clear();
        m_history.shrink_to_fit();
        m_historyWhole = false;
        return;
    }
    m_history.push_back(op);
}
