#include "webplot.h"

#include "formdesign.h"
#include "pagecalls.h"
#include "pixelcopy.h"

#include <cmath>

void WebPlot::shownAt(int deviceWidth, int deviceHeight, double cssWidth)
{
    if (deviceWidth <= 0 || deviceHeight <= 0)
        return;
    m_shown = {deviceWidth, deviceHeight};
    m_shownRatio = double(deviceWidth) / plotDesign().geometry.width;
    if (cssWidth > 0)
        m_displayScale = cssWidth / plotDesign().geometry.width;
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
    const int width = changed.right - changed.left;
    m_pixels.resize(std::size_t(width) * std::size_t(changed.bottom - changed.top));
    copyPicture(picture, changed, PixelFormat::Rgba8888,
        reinterpret_cast<std::uint8_t *>(m_pixels.data()), std::ptrdiff_t(width) * 4);
    page_put_pixels(
        m_pixels.data(), changed.left, changed.top, width, changed.bottom - changed.top);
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
