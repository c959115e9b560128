#pragma once

#include "plotarea.h"

// The page's plot area: a canvas that shows the plot's bitmap in the plot's own pixels (561 x 577
// as designed), at as many device pixels for each as the page shows it with.
//
// A plot pixel (x, y) is the square from (x, y) to (x + 1, y + 1), drawn at device resolution,
// antialiased. A 1-pixel line is the band over the pixels it paints; an axis-parallel one is the
// exact rectangle of its pixels, as the program's axes are, so that at one device pixel per plot
// pixel they are exact. A wider pen has round ends and joins and is centred on the grid points it
// joins.
class WebPlot : public PlotDevice
{
public:
    PixelSize clientSize() const override;
    double ratio() const override;
    void makeBitmap(PixelSize size, double ratio, bool rescale) override;
    void paint(const PlotOperation &op) override;
    void setVisible(bool visible) override;
    // The canvas shows every change at the next frame by itself.
    void refresh() override { }
};
