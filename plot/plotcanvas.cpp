#include "plotcanvas.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>

namespace {

// Pixels partly covered count.
QSize deviceSize(QSize size, qreal ratio)
{
    return {qCeil(size.width() * ratio), qCeil(size.height() * ratio)};
}

// 16 bits a pixel hold white, yellow and black exactly, in half the memory of 32. What it holds is
// painted over at once.
QImage newBitmap(QSize size, qreal ratio)
{
    QImage image(deviceSize(size, ratio), QImage::Format_RGB16);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPointF point(PlotPoint p)
{
    return {p.x, p.y};
}

QPen pen(const PlotOperation &op)
{
    const bool thin = op.width <= 1;
    return QPen(QColor::fromRgb(op.colour), op.width, Qt::SolidLine,
        thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

PlotCanvas::PlotCanvas(QSize size, qreal ratio)
    : m_size(size)
    , m_image(newBitmap(size, ratio))
{ }

void PlotCanvas::rescale(qreal ratio)
{
    m_image
        = m_image.scaled(deviceSize(m_size, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB16);
    m_image.setDevicePixelRatio(ratio);
}

QRect PlotCanvas::paint(const PlotOperation &op)
{
    const QRectF ends = QRectF(point(op.from), point(op.to)).normalized();
    if (op.kind == PlotOperation::Fill) {
        QPainter(&m_image).fillRect(ends, QColor::fromRgb(op.colour));
        return ends.toAlignedRect();
    }
    if (ratio() == 1)
        paintExactLine(op);
    else
        paintDeviceLine(op);
    // The pen reaches its width beyond the ends; a thin line's band is shifted by up to a pixel.
    const qreal margin = op.width;
    return ends.adjusted(-margin, -margin, margin, margin).toAlignedRect()
        & QRect(QPoint(0, 0), m_size);
}

void PlotCanvas::paintExactLine(const PlotOperation &op)
{
    const bool thin = op.width <= 1;
    const QColor color = QColor::fromRgb(op.colour);
    // QPainter leaves out whichever end of a thin line comes last in its own drawing order, which
    // is the start when the line runs left or up. Paint the start, and give the end back its
    // colour. An end cut short in the margin lies outside the bitmap and whole pixels are not in
    // question there.
    const QRect bounds = m_image.rect();
    const QPoint from = point(op.from).toPoint();
    const QPoint to = point(op.to).toPoint();
    const bool endInside = thin && bounds.contains(to);
    const QRgb endColor = endInside ? m_image.pixel(to) : 0;
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen(op));
        painter.drawLine(QLineF(point(op.from), point(op.to)));
    }
    if (thin && bounds.contains(from))
        m_image.setPixel(from, color.rgb());
    if (endInside)
        m_image.setPixel(to, endColor);
}

void PlotCanvas::paintDeviceLine(const PlotOperation &op)
{
    const Segment line
        = op.width <= 1 ? thinLineBand(op) : Segment{op.from.x, op.from.y, op.to.x, op.to.y};
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen(op));
    painter.drawLine(QLineF(line.x0, line.y0, line.x1, line.y1));
}
