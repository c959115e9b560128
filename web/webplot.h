#pragma once

#include "plotarea.h"

#include <cstdint>
#include <vector>

// The page's plot area: a canvas that shows the plot's bitmap in the plot's own pixels (561 x 577
// as designed), at as many device pixels for each as the page shows it with, which the page tells
// the core as the canvas's size in device pixels. At one device pixel per plot pixel it holds the
// core's exact picture; at any other ratio each operation is painted in the shape the core gives
// it, at device resolution, antialiased.
class WebPlot : public PlotDevice
{
public:
    // The plot is shown at this size in device pixels, `cssWidth` CSS pixels wide.
    void shownAt(int deviceWidth, int deviceHeight, double cssWidth);

    PixelSize clientSize() const override;
    double ratio() const override { return m_shownRatio; }
    double displayScale() const override { return m_displayScale; }
    void makeBitmap(PixelSize size, double ratio, bool rescale) override;
    void showPicture(const ExactPicture &picture, PixelRect changed) override;
    void paint(const PlotOperation &op, double thinnest) override;
    void setVisible(bool visible) override;
    // The canvas shows every change at the next frame by itself.
    void refresh() override { }

private:
    double m_shownRatio = 1;
    double m_displayScale = 1;
    PixelSize m_shown{0, 0};
    // The ratio of the bitmap the canvas holds, which may be lower than the shown one.
    double m_bitmapRatio = 1;
    // The changed pixels as the canvas takes them, 0xAABBGGRR.
    std::vector<std::uint32_t> m_pixels;
};
