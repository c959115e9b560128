#pragma once

#include "plotarea.h"

// The page's plot area: a canvas that shows the plot's bitmap in the plot's own pixels (561 x 577
// as designed), at as many device pixels for each as the page shows it with, which the page tells
// the core as the canvas's size in device pixels.
//
// A plot pixel (x, y) is the square from (x, y) to (x + 1, y + 1), drawn at device resolution,
// antialiased. A 1-pixel line is the band over the pixels it paints; an axis-parallel one is the
// exact rectangle of its pixels, as the program's axes are, so that at one device pixel per plot
// pixel they are exact. A wider pen has round ends and joins and is centred on the grid points it
// joins.
class WebPlot : public PlotDevice
{
public:
    // The plot is shown `deviceWidth` device pixels wide.
    void shownAt(int deviceWidth);

    PixelSize clientSize() const override;
    double ratio() const override { return m_shownRatio; }
    void makeBitmap(PixelSize size, double ratio, bool rescale) override;
    void paint(const PlotOperation &op) override;
    void setVisible(bool visible) override;
    // The canvas shows every change at the next frame by itself.
    void refresh() override { }

private:
    double m_shownRatio = 1;
    // The ratio of the bitmap the canvas holds, which may be lower than the shown one.
    double m_bitmapRatio = 1;
};
