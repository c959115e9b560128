#include "plotcanvas.h"

#include "pixelcopy.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QScopeGuard>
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

void PlotCanvas::show(const ExactPicture &picture, PixelRect changed)
{
    copyPicture(picture, changed, PixelFormat::Rgb565,
        m_image.scanLine(changed.top) + changed.left * bytesPerPixel(PixelFormat::Rgb565),
        m_image.bytesPerLine());
}

// In the plot's pixels, scaled to the bitmap's by the painter itself: QPainter scales by an image's
// own ratio only where that is above 1, and a plot shown smaller than designed has one below.
QRect PlotCanvas::paint(const PlotOperation &op, double thinnest)
{
    const PlotShape shape = plotShape(op, thinnest);
    const QColor colour = QColor::fromRgb(shape.colour);
    const QRectF ends = QRectF(point(shape.from), point(shape.to)).normalized();
    const qreal ratio = m_image.devicePixelRatio();
    m_image.setDevicePixelRatio(1);
    const auto restore = qScopeGuard([&] { m_image.setDevicePixelRatio(ratio); });
    QPainter painter(&m_image);
    painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (shape.kind == PlotShape::Rectangle) {
        painter.fillRect(ends, colour);
        return ends.toAlignedRect();
    }
    const bool flat = shape.kind == PlotShape::FlatLine;
    painter.setPen(
        QPen(colour, shape.width, Qt::SolidLine, flat ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QLineF(point(shape.from), point(shape.to)));
    // The pen reaches its width beyond the ends.
    const qreal margin = shape.width;
    return ends.adjusted(-margin, -margin, margin, margin).toAlignedRect()
        & QRect(QPoint(0, 0), m_size);
}
