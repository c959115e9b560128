#pragma once

#include "clipsegment.h"
#include "keptdrawing.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <functional>

// The density the window and its plot were designed at: a logical pixel is a 96th of an inch.
inline constexpr int DesignedDpi = 96;

// The plot bitmap with a pen, a brush and a current position, in logical pixels: the program draws
// with whole-pixel coordinates on a picture of the plot area's size, whatever the screen.
//
// At one device pixel per logical pixel the lines follow the program's pixel rules rather than
// QPainter's defaults: a 1-pixel line paints its start pixel and never its end pixel, whichever way
// it runs; a wider pen has round ends and joins that cover both end points. Anything outside the
// bitmap is clipped.
//
// At a higher ratio the same picture is drawn at device resolution, antialiased: a logical pixel
// (x, y) is the square from (x, y) to (x + 1, y + 1), a 1-pixel line is the band over the pixels it
// would paint, and a wider line is centred on the grid points it joins, as it is at ratio 1.
class PlotCanvas
{
public:
    // `size` in logical pixels, drawn at `ratio` device pixels for each.
    explicit PlotCanvas(QSize size, qreal ratio = 1);

    QSize size() const { return m_size; }
    qreal ratio() const { return m_ratio; }
    // Draws the picture again at another ratio: sharp from the drawing kept, or, when there was
    // too much of it to keep, the current bitmap rescaled.
    void setRatio(qreal ratio);

    void setPenColor(const QColor &color) { m_penColor = color; }
    void setPenWidth(int width) { m_penWidth = width; }
    void setBrushColor(const QColor &color) { m_brushColor = color; }
    QPoint penPos() const { return m_pos; }

    void moveTo(QPoint to) { m_pos = to; }
    void lineTo(QPoint to);
    // Right and bottom edges exclusive, no outline.
    void fillRect(int left, int top, int right, int bottom);

    // The bitmap in device pixels; its devicePixelRatio() is the canvas's ratio.
    const QImage &image() const { return m_image; }

    // Called with the area, in logical pixels, that a drawing operation may have changed.
    void setChangedHandler(std::function<void(const QRect &)> handler)
    {
        m_changed = std::move(handler);
    }

    // The drawing kept to draw the picture again at another ratio: everything since the last fill
    // of the whole area, up to a bound.
    static constexpr qsizetype HistoryLimit = KeptDrawing::Limit;
    bool keepsWholeHistory() const { return m_kept.whole(); }

private:
    bool draw(const PlotOperation &op);
    bool drawExactLine(const PlotOperation &op);
    bool drawDeviceLine(const PlotOperation &op);
    bool drawFill(const PlotOperation &op);
    bool clipNearBitmap(Segment &line, int penWidth) const;
    void changed(QPoint from, QPoint to, int margin);

    QSize m_size;
    qreal m_ratio;
    QImage m_image;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_brushColor = Qt::white;
    QPoint m_pos;
    std::function<void(const QRect &)> m_changed;
    KeptDrawing m_kept;
};
