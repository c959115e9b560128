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
    // The picture's colours in the bitmap's 16 bits: five of red, six of green, five of blue.
    quint16 colours[3];
    for (int i = 0; i < 3; ++i) {
        const Colour c = ExactPicture::colourOf(ExactPicture::Index(i));
        colours[i] = quint16((c >> 19 & 0x1F) << 11 | (c >> 10 & 0x3F) << 5 | (c >> 3 & 0x1F));
    }
    for (int y = changed.top; y < changed.bottom; ++y) {
        auto *row = reinterpret_cast<quint16 *>(m_image.scanLine(y));
        for (int x = changed.left; x < changed.right; ++x)
            row[x] = colours[picture.pixel(x, y)];
    }
}

QRect PlotCanvas::paint(const PlotOperation &op, double thinnest)
{
    const PlotShape shape = plotShape(op, thinnest);
    const QColor colour = QColor::fromRgb(shape.colour);
    const QRectF ends = QRectF(point(shape.from), point(shape.to)).normalized();
    QPainter painter(&m_image);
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
