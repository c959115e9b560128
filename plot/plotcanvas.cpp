#include "plotcanvas.h"

#include <QLineF>
#include <QPainter>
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

// Cuts a line to the part inside `rect` (Liang and Barsky). False when none of it is inside.
bool clipLine(QLineF &line, const QRectF &rect)
{
    const QPointF d = line.p2() - line.p1();
    qreal t0 = 0;
    qreal t1 = 1;
    const qreal p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const qreal q[] = {line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
        rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    line = QLineF(line.pointAt(t0), line.pointAt(t1));
    return true;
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
    if (m_historyWhole) {
        for (const Operation &op : std::as_const(m_history))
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
    const Operation op{
        Operation::Line, quint8(std::clamp(m_penWidth, 1, 255)), m_penColor.rgb(), m_pos, to};
    m_pos = to;
    if (draw(op)) {
        record(op);
        changed(op.from, op.to, op.width);
    }
}

void PlotCanvas::fillRect(int left, int top, int right, int bottom)
{
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect({}, m_size);
    if (area.isEmpty())
        return;
    const Operation op{
        Operation::Fill, 0, m_brushColor.rgb(), area.topLeft(), area.bottomRight() + QPoint(1, 1)};
    if (area == QRect({}, m_size)) {
        // Whatever was drawn before is covered: the picture starts again from here.
        m_history.clear();
        m_historyWhole = true;
    }
    draw(op);
    record(op);
    if (m_changed)
        m_changed(area);
}

// Draws one operation into the bitmap at the current ratio; false when it painted nothing.
bool PlotCanvas::draw(const Operation &op)
{
    if (op.kind == Operation::Fill)
        return drawFill(op);
    // Nothing to paint: a thin line never paints its end pixel, and QPainter gives a wide
    // zero-length line no dot.
    if (op.from == op.to)
        return false;
    return m_ratio == 1 ? drawExactLine(op) : drawDeviceLine(op);
}

// The bitmap's area with room for a pen's width, and for the half-pixel shift of a thin line.
QRectF PlotCanvas::nearBitmap(int penWidth) const
{
    const qreal margin = penWidth + 1;
    return QRectF(QPointF(0, 0), m_size).adjusted(-margin, -margin, margin, margin);
}

bool PlotCanvas::drawExactLine(const Operation &op)
{
    // A line that passes nowhere near the bitmap paints nothing and is not kept.
    QLineF near(op.from, op.to);
    if (!clipLine(near, nearBitmap(op.width)))
        return false;
    const bool thin = op.width <= 1;
    const QColor color = QColor::fromRgb(op.color);
    // QPainter leaves out whichever end of a thin line comes last in its own drawing order, which
    // is the start when the line runs left or up. Paint the start, and give the end back its
    // colour.
    const QRect bounds = m_image.rect();
    const bool endInside = thin && bounds.contains(op.to);
    const QRgb endColor = endInside ? m_image.pixel(op.to) : 0;
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(color, op.width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
        // Floating-point coordinates: far points would overflow integer line arithmetic.
        painter.drawLine(QLineF(op.from, op.to));
    }
    if (thin && bounds.contains(op.from))
        m_image.setPixel(op.from, color.rgb());
    if (endInside)
        m_image.setPixel(op.to, endColor);
    return true;
}

bool PlotCanvas::drawDeviceLine(const Operation &op)
{
    const bool thin = op.width <= 1;
    QLineF line(op.from, op.to);
    if (thin) {
        // From the far edge of the start pixel to the near edge of the end pixel, along the line
        // through the pixels' middles: half a pixel back along the longer axis at both ends.
        const QPointF d = line.p2() - line.p1();
        const QPointF back = d / (2 * std::max(std::abs(d.x()), std::abs(d.y())));
        line.translate(QPointF(0.5, 0.5) - back);
    }
    // Only the part near the bitmap is drawn: the rasteriser works in fixed point, which far
    // points would overflow. A line that passes nowhere near it is not kept.
    if (!clipLine(line, nearBitmap(op.width)))
        return false;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor::fromRgb(op.color), op.width, Qt::SolidLine,
        thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    return true;
}

bool PlotCanvas::drawFill(const Operation &op)
{
    QPainter(&m_image).fillRect(QRect(op.from, op.to - QPoint(1, 1)), QColor::fromRgb(op.color));
    return true;
}

void PlotCanvas::record(const Operation &op)
{
    if (!m_historyWhole)
        return;
    if (m_history.size() == HistoryLimit) {
        m_history.clear();
        m_history.squeeze();
        m_historyWhole = false;
        return;
    }
    m_history.append(op);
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
