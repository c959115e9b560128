#include "plotarea.h"

#include <algorithm>
#include <cmath>

static_assert(sizeof(PlotOperation) == 24, "the kept drawing's bound is reckoned at 24 bytes each");

PlotArea::PlotArea(PlotDevice &device)
    : m_device(device)
{ }

void PlotArea::setPen(Colour colour, int width)
{
    ensureBitmap();
    m_penColour = colour;
    m_penWidth = width;
}

void PlotArea::setBrush(Colour colour)
{
    ensureBitmap();
    m_brushColour = colour;
}

void PlotArea::moveTo(PixelPoint to)
{
    ensureBitmap();
    m_pos = to;
}

void PlotArea::lineTo(PixelPoint to)
{
    ensureBitmap();
    const PixelPoint from = m_pos;
    m_pos = to;
    if (from.x == to.x && from.y == to.y)
        return;
    const int width = std::clamp(m_penWidth, 1, 255);
    show(m_picture->line(from, to, width, m_penColour));
    // Only the part near the bitmap is painted, with room for the pen and for the half-pixel
    // shift of a thin line: rasterisers work in fixed point, which far points would overflow. A
    // line that passes nowhere near the bitmap paints nothing and is not kept.
    const double margin = width + 1;
    Segment near{double(from.x), double(from.y), double(to.x), double(to.y)};
    if (!clipSegment(near, -margin, -margin, m_size.width + margin, m_size.height + margin))
        return;
    draw({PlotOperation::Line, std::uint8_t(width), m_penColour, {float(near.x0), float(near.y0)},
        {float(near.x1), float(near.y1)}});
}

void PlotArea::fillRect(int left, int top, int right, int bottom)
{
    ensureBitmap();
    show(m_picture->fill(left, top, right, bottom, m_brushColour));
    const int l = std::max(left, 0);
    const int t = std::max(top, 0);
    const int r = std::min(right, m_size.width);
    const int b = std::min(bottom, m_size.height);
    if (r <= l || b <= t)
        return;
    // A fill of the whole area covers whatever was drawn before: the kept picture starts again.
    if (l == 0 && t == 0 && r == m_size.width && b == m_size.height)
        m_kept.restart();
    draw({PlotOperation::Fill, 0, m_brushColour, {float(l), float(t)}, {float(r), float(b)}});
}

void PlotArea::setVisible(bool visible)
{
    m_shown = visible;
    m_device.setVisible(visible);
}

void PlotArea::refresh()
{
    m_device.refresh();
}

// At one device pixel per plot pixel the picture itself; at another ratio sharp from the kept
// drawing, or, when there was too much of it to keep, the bitmap rescaled.
void PlotArea::followRatio()
{
    const double ratio = boundedRatio();
    if (!hasBitmap() || ratio == m_ratio)
        return;
    m_ratio = ratio;
    redraw();
}

// The bitmap made again for the ratio and the thinnest line as they are now.
void PlotArea::redraw()
{
    if (!exact() && !m_kept.whole()) {
        m_device.makeBitmap(m_size, m_ratio, true);
        return;
    }
    makeWhiteBitmap();
    if (exact())
        return;
    for (const PlotOperation &op : m_kept.operations())
        m_device.paint(op, thinnest());
}

void PlotArea::ensureBitmap()
{
    if (hasBitmap())
        return;
    m_size = m_device.clientSize();
    m_ratio = boundedRatio();
    m_picture.emplace(m_size);
    makeWhiteBitmap();
}

// A new bitmap holds nothing yet, whatever the device made it of: at one device pixel per plot
// pixel it takes the whole picture, at another ratio the plot's white is painted first, no part of
// the drawing kept. The white reaches a plot pixel beyond the right and bottom edges, so that the
// device pixels there that the plot covers only in part are white too.
void PlotArea::makeWhiteBitmap()
{
    m_device.makeBitmap(m_size, m_ratio, false);
    if (exact()) {
        m_device.showPicture(*m_picture, {0, 0, m_size.width, m_size.height});
        return;
    }
    m_device.paint({PlotOperation::Fill, 0, clWhite, {0, 0},
                       {float(m_size.width + 1), float(m_size.height + 1)}},
        0);
}

// What a drawing call changed in the picture, shown where the device shows the picture itself.
void PlotArea::show(PixelRect changed)
{
    if (exact() && !changed.empty())
        m_device.showPicture(*m_picture, changed);
}

void PlotArea::setThinnestLine(double devicePixels)
{
    if (devicePixels == m_thinnestLine)
        return;
    m_thinnestLine = devicePixels;
    if (hasBitmap())
        redraw();
}

// A device without a ratio yet draws at one device pixel per plot pixel.
double PlotArea::boundedRatio() const
{
    const double ratio = m_device.ratio();
    if (!(ratio > 0))
        return hasBitmap() ? m_ratio : 1;
    // A bitmap of w x h plot pixels at a ratio r >= 1 takes at most (w + 1) r x (h + 1) r device
    // pixels, partly covered ones counted.
    const PixelSize size = hasBitmap() ? m_size : m_device.clientSize();
    const double pixels = (size.width + 1.0) * (size.height + 1.0);
    return std::min(ratio, std::max(1.0, std::sqrt(MaxBitmapPixels / pixels)));
}

// Kept whatever the ratio, to draw the picture again at another.
void PlotArea::draw(const PlotOperation &op)
{
    if (!exact())
        m_device.paint(op, thinnest());
    m_kept.record(op);
}
