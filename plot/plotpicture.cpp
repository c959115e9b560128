#include "plotpicture.h"

#include "plotcanvas.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

constexpr double metresPerInch = 0.0254;

} // namespace

QImage plotPicture(const PlotCanvas &canvas)
{
    QImage picture = canvas.image().copy();
    const int dotsPerMetre = qRound(DesignedDpi * canvas.ratio() / metresPerInch);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

QByteArray pictureAsPng(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return {};
    return png;
}
