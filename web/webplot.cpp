#include "webplot.h"

#include "formdesign.h"
#include "pagecalls.h"

#include <cmath>

void WebPlot::shownAt(int deviceWidth, int deviceHeight)
{
    if (deviceWidth <= 0 || deviceHeight <= 0)
        return;
    m_shown = {deviceWidth, deviceHeight};
    m_shownRatio = double(deviceWidth) / plotDesign().geometry.width;
}

PixelSize WebPlot::clientSize() const
{
    return {plotDesign().geometry.width, plotDesign().geometry.height};
}

// As many device pixels as the plot shows with; at one device pixel per plot pixel, or at a
// ratio held lower, those of the plot, pixels partly covered counted.
void WebPlot::makeBitmap(PixelSize size, double ratio, bool rescale)
{
    m_bitmapRatio = ratio;
    if (ratio == m_shownRatio && ratio != 1 && m_shown.width > 0)
        page_make_bitmap(m_shown.width, m_shown.height, rescale);
    else
        page_make_bitmap(
            int(std::ceil(size.width * ratio)), int(std::ceil(size.height * ratio)), rescale);
}

void WebPlot::showPicture(const ExactPicture &picture, PixelRect changed)
{
    std::uint32_t colours[3];
    for (int i = 0; i < 3; ++i) {
        const Colour c = ExactPicture::colourOf(ExactPicture::Index(i));
        colours[i] = 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }
    m_pixels.clear();
    for (int y = changed.top; y < changed.bottom; ++y)
        for (int x = changed.left; x < changed.right; ++x)
            m_pixels.push_back(colours[picture.pixel(x, y)]);
    page_put_pixels(m_pixels.data(), changed.left, changed.top, changed.right - changed.left,
        changed.bottom - changed.top);
}

void WebPlot::paint(const PlotOperation &op, double thinnest)
{
    const double r = m_bitmapRatio;
    const PlotShape shape = plotShape(op, thinnest);
    if (shape.kind == PlotShape::Rectangle) {
        page_fill(shape.from.x * r, shape.from.y * r, (shape.to.x - shape.from.x) * r,
            (shape.to.y - shape.from.y) * r, shape.colour);
        return;
    }
    page_stroke(shape.from.x * r, shape.from.y * r, shape.to.x * r, shape.to.y * r, shape.width * r,
        shape.kind == PlotShape::FlatLine, shape.colour);
}

void WebPlot::setVisible(bool visible)
{
    page_set_plot_visible(visible);
}
