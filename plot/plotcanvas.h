#pragma once

#include "plotoperation.h"

#include <QImage>
#include <QRect>
#include <QSize>

// The density the window and its plot were designed at: a logical pixel is a 96th of an inch.
inline constexpr int DesignedDpi = 96;

// The plot's bitmap: a picture of the plot area's size in its own pixels, at `ratio` device
// pixels for each, that paints the plot's finished operations.
//
// At one device pixel per plot pixel the lines follow the program's pixel rules rather than
// QPainter's defaults: a 1-pixel line paints its start pixel and never its end pixel, whichever way
// it runs; a wider pen has round ends and joins that cover both end points.
//
// At a higher ratio the same picture is drawn at device resolution, antialiased: a plot pixel
// (x, y) is the square from (x, y) to (x + 1, y + 1), a 1-pixel line is the band over the pixels
// it would paint, and a wider line is centred on the grid points it joins, as it is at ratio 1.
class PlotCanvas
{
public:
    // `size` in plot pixels at `ratio` device pixels for each, to be painted over whole first.
    explicit PlotCanvas(QSize size, qreal ratio = 1);

    QSize size() const { return m_size; }
    qreal ratio() const { return m_image.devicePixelRatio(); }
    // The picture it holds, scaled to another ratio.
    void rescale(qreal ratio);

    // Paints one operation. Returns the area, in plot pixels, that it may have changed.
    QRect paint(const PlotOperation &op);

    // The bitmap in device pixels; its devicePixelRatio() is the canvas's ratio.
    const QImage &image() const { return m_image; }

private:
    void paintExactLine(const PlotOperation &op);
    void paintDeviceLine(const PlotOperation &op);

    QSize m_size;
    QImage m_image;
};
