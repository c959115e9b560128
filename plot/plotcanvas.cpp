#include "plotcanvas.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// 16 bits a pixel hold white, yellow and black exactly, in half the memory of 32.
QImage whiteBitmap(QSize size, qreal ratio)
{
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB16);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QPoint qPoint(PixelPoint p)
{
    return {p.x, p.y};
}

PixelPoint pixelPoint(QPoint p)
{
    return {p.x(), p.y()};
}

Colour colour(const QColor &color)
{
    return Colour(color.rgb() & 0xFFFFFF);
}

} // namespace

PlotCanvas::PlotCanvas(QSize size, qreal ratio)
    : m_size(size)
    , m_ratio(ratio)
    , m_image(whiteBitmap(size, ratio))
{ }

void PlotCanvas::setRatio(qreal ratio)
{
    if (ratio == m_ratio)
        return;
    const QImage before = m_image;
    m_ratio = ratio;
    m_image = whiteBitmap(m_size, ratio);
    if (m_kept.whole()) {
        for (const PlotOperation &op : m_kept.operations())
            draw(op);
    } else {
        m_image = before.scaled(m_image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB16);
        m_image.setDevicePixelRatio(ratio);
    }
    if (m_changed)
        m_changed(QRect(QPoint(0, 0), m_size));
}

void PlotCanvas::lineTo(QPoint to)
{
    const PlotOperation op{PlotOperation::Line, quint8(std::clamp(m_penWidth, 1, 255)),
        colour(m_penColor), pixelPoint(m_pos), pixelPoint(to)};
    m_pos = to;
    if (draw(op)) {
        m_kept.record(op);
        changed(qPoint(op.from), qPoint(op.to), op.width);
    }
}

void PlotCanvas::fillRect(int left, int top, int right, int bottom)
{
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect({}, m_size);
    if (area.isEmpty())
        return;
    const PlotOperation op{PlotOperation::Fill, 0, colour(m_brushColor), pixelPoint(area.topLeft()),
        pixelPoint(area.bottomRight() + QPoint(1, 1))};
    if (area == QRect({}, m_size))
        m_kept.restart();
    draw(op);
    m_kept.record(op);
    if (m_changed)
        m_changed(area);
}

// Draws one operation into the bitmap at the current ratio; false when it painted nothing.
bool PlotCanvas::draw(const PlotOperation &op)
{
    if (op.kind == PlotOperation::Fill)
        return drawFill(op);
    // Nothing to paint: a thin line never paints its end pixel, and QPainter gives a wide
    // zero-length line no dot.
    if (op.from.x == op.to.x && op.from.y == op.to.y)
        return false;
    return m_ratio == 1 ? drawExactLine(op) : drawDeviceLine(op);
}

// Cuts a line to the bitmap's area with room for a pen's width, and for the half-pixel shift of a
// thin line. False when none of it is near.
bool PlotCanvas::clipNearBitmap(Segment &line, int penWidth) const
{
    const double margin = penWidth + 1;
    return clipSegment(line, -margin, -margin, m_size.width() + margin, m_size.height() + margin);
}

bool PlotCanvas::drawExactLine(const PlotOperation &op)
{
    // A line that passes nowhere near the bitmap paints nothing and is not kept.
    Segment near{double(op.from.x), double(op.from.y), double(op.to.x), double(op.to.y)};
    if (!clipNearBitmap(near, op.width))
        return false;
    const bool thin = op.width <= 1;
    const QColor color = QColor::fromRgb(op.colour);
    const QPoint from = qPoint(op.from);
    const QPoint to = qPoint(op.to);
    // QPainter leaves out whichever end of a thin line comes last in its own drawing order, which
    // is the start when the line runs left or up. Paint the start, and give the end back its
    // colour.
    const QRect bounds = m_image.rect();
    const bool endInside = thin && bounds.contains(to);
    const QRgb endColor = endInside ? m_image.pixel(to) : 0;
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(color, op.width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
        // Floating-point coordinates: far points would overflow integer line arithmetic.
        painter.drawLine(QLineF(from, to));
    }
    if (thin && bounds.contains(from))
        m_image.setPixel(from, color.rgb());
    if (endInside)
        m_image.setPixel(to, endColor);
    return true;
}

bool PlotCanvas::drawDeviceLine(const PlotOperation &op)
{
    const bool thin = op.width <= 1;
    Segment line{double(op.from.x), double(op.from.y), double(op.to.x), double(op.to.y)};
    if (thin) {
        // From the far edge of the start pixel to the near edge of the end pixel, along the line
        // through the pixels' middles: half a pixel back along the longer axis at both ends.
        const double dx = line.x1 - line.x0;
        const double dy = line.y1 - line.y0;
        const double longer = 2 * std::max(std::abs(dx), std::abs(dy));
        const double shiftX = 0.5 - dx / longer;
        const double shiftY = 0.5 - dy / longer;
        line = {line.x0 + shiftX, line.y0 + shiftY, line.x1 + shiftX, line.y1 + shiftY};
    }
    // Only the part near the bitmap is drawn. A line that passes nowhere near it is not kept.
    if (!clipNearBitmap(line, op.width))
        return false;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor::fromRgb(op.colour), op.width, Qt::SolidLine,
        thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QLineF(line.x0, line.y0, line.x1, line.y1));
    return true;
}

bool PlotCanvas::drawFill(const PlotOperation &op)
{
    QPainter(&m_image).fillRect(
        QRect(qPoint(op.from), qPoint(op.to) - QPoint(1, 1)), QColor::fromRgb(op.colour));
    return true;
}

void PlotCanvas::changed(QPoint from, QPoint to, int margin)
{
    if (!m_changed)
        return;
    // Clamp first: the span between two far points does not fit QRect's integer width.
    const QRect image({}, m_size);
    const QRect limit = image.adjusted(-margin, -margin, margin, margin);
    auto clamp = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), limit.left(), limit.right()),
            std::clamp(p.y(), limit.top(), limit.bottom()));
    };
    const QPoint a = clamp(from);
    const QPoint b = clamp(to);
    const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
        QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .adjusted(-margin, -margin, margin, margin);
    const QRect area = box & image;
    if (!area.isEmpty())
        m_changed(area);
}
