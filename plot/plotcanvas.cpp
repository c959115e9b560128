#include "plotcanvas.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>

// 16 bits a pixel hold white, yellow and black exactly, in half the memory of 32.
PlotCanvas::PlotCanvas(QSize size)
    : m_image(size, QImage::Format_RGB16)
{
    m_image.fill(Qt::white);
}

void PlotCanvas::lineTo(QPoint to)
{
    const QPoint from = m_pos;
    m_pos = to;
    const bool thin = m_penWidth <= 1;
    // Nothing to paint: a thin line never paints its end pixel, and QPainter gives a wide
    // zero-length line no dot.
    if (from == to)
        return;

    // QPainter leaves out whichever end of a thin line comes last in its own drawing order, which
    // is the start when the line runs left or up. Paint the start, and give the end back its
    // colour.
    const QRect bounds = m_image.rect();
    const bool endInside = thin && bounds.contains(to);
    const QRgb endColor = endInside ? m_image.pixel(to) : 0;
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(m_penColor, std::max(m_penWidth, 1), Qt::SolidLine,
            thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
        // Floating-point coordinates: far points would overflow integer line arithmetic.
        painter.drawLine(QLineF(from, to));
    }
    if (thin && bounds.contains(from))
        m_image.setPixel(from, m_penColor.rgb());
    if (endInside)
        m_image.setPixel(to, endColor);
    changed(from, to, m_penWidth);
}

void PlotCanvas::fillRect(int left, int top, int right, int bottom)
{
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & m_image.rect();
    if (area.isEmpty())
        return;
    QPainter(&m_image).fillRect(area, m_brushColor);
    if (m_changed)
        m_changed(area);
}

void PlotCanvas::changed(QPoint from, QPoint to, int margin)
{
    if (!m_changed)
        return;
    // Clamp first: the span between two far points does not fit QRect's integer width.
    const QRect limit = m_image.rect().adjusted(-margin, -margin, margin, margin);
    auto clamp = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), limit.left(), limit.right()),
            std::clamp(p.y(), limit.top(), limit.bottom()));
    };
    const QPoint a = clamp(from);
    const QPoint b = clamp(to);
    const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .adjusted(-margin, -margin, margin, margin);
    const QRect area = box & m_image.rect();
    if (!area.isEmpty())
        m_changed(area);
}
