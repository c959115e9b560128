/*
 * Turns the plot's bitmap or a drawing into an image that records its print density, and encodes
 * images as PNG in memory.
 */
#include "plotpicture.h"

#include "drawingpainter.h"
#include "plotcanvas.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QtMath>

namespace {

constexpr double metresPerInch = 0.0254;

void recordRatio(QImage &picture, qreal ratio)
{
    // QImage keeps density per metre: at a ratio of 1, 96 / 0.0254 = 3779.5, rounded to 3780.
    const int dotsPerMetre = qRound(DesignedDpi * ratio / metresPerInch);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
}

} // namespace

QImage plotPicture(const PlotCanvas &canvas)
{
    QImage picture = canvas.image().copy();
    recordRatio(picture, canvas.ratio());
    return picture;
}

QImage drawingPicture(const Drawing &drawing, qreal ratio)
{
    // Rounded up so that a fractional edge still fits: 100.2 gives 101.
    QImage picture(qCeil(drawing.width), qCeil(drawing.height), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        paintDrawing(painter, drawing);
    }
    recordRatio(picture, ratio);
    return picture;
}

QByteArray pictureAsPng(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A failed write may leave partial bytes in `png`, so they are dropped.
    if (!QImageWriter(&buffer, "png").write(picture))
        return {};
    return png;
}
