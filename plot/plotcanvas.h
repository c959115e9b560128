#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

// The plot bitmap with a pen, a brush and a current position. Lines follow the program's pixel
// rules rather than QPainter's defaults: a 1-pixel line paints its start pixel and never its end
// pixel, whichever way it runs; a wider pen has round ends and joins that cover both end points.
// Anything outside the bitmap is clipped.
class PlotCanvas
{
public:
    explicit PlotCanvas(QSize size);

    void setPenColor(const QColor &color) { m_penColor = color; }
    void setPenWidth(int width) { m_penWidth = width; }
    void setBrushColor(const QColor &color) { m_brushColor = color; }
    QPoint penPos() const { return m_pos; }

    void moveTo(QPoint to) { m_pos = to; }
    void lineTo(QPoint to);
    // Right and bottom edges exclusive, no outline.
    void fillRect(int left, int top, int right, int bottom);

    const QImage &image() const { return m_image; }

    // Called with the bitmap area that a drawing operation may have changed.
    void setChangedHandler(std::function<void(const QRect &)> handler)
    {
        m_changed = std::move(handler);
    }

private:
    void changed(QPoint from, QPoint to, int margin);

    QImage m_image;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_brushColor = Qt::white;
    QPoint m_pos;
    std::function<void(const QRect &)> m_changed;
};
