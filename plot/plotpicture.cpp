#include "plotpicture.h"

#include "plotcanvas.h"

#include <QImageWriter>
#include <QSaveFile>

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

std::optional<QString> savePicture(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> saveFile(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
