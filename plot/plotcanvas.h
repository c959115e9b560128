#pragma once

#include "exactpicture.h"
#include "plotoperation.h"

#include <QImage>
#include <QRect>
#include <QSize>

// The density the window and its plot were designed at: a logical pixel is a 96th of an inch.
inline constexpr int DesignedDpi = 96;

// The plot's bitmap: a picture of the plot area's size in its own pixels, at `ratio` device pixels
// for each. At one device pixel per plot pixel it holds the core's exact picture as it is; at any
// other ratio it paints the core's operations at device resolution, antialiased, each in the shape
// the core gives it.
class PlotCanvas
{
public:
    // `size` in plot pixels at `ratio` device pixels for each, to be painted over whole first.
    explicit PlotCanvas(QSize size, qreal ratio = 1);

    QSize size() const { return m_size; }
    qreal ratio() const { return m_image.devicePixelRatio(); }
    // The picture it holds, scaled to another ratio.
    void rescale(qreal ratio);

    // The exact picture's pixels within `changed`, at a ratio of one.
    void show(const ExactPicture &picture, PixelRect changed);
    // Paints one operation. Returns the area, in plot pixels, that it may have changed.
    QRect paint(const PlotOperation &op, double thinnest = 0);

    // The bitmap in device pixels; its devicePixelRatio() is the canvas's ratio.
    const QImage &image() const { return m_image; }

private:
    QSize m_size;
    QImage m_image;
};
