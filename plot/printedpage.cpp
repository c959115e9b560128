#include "printedpage.h"

#include "drawingpainter.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr qreal MmPerInch = 25.4;
// The PDF's resolution: a thousandth of its largest line's width would still be a whole unit.
constexpr int PdfDpi = 1200;

} // namespace

bool printPage(QPagedPaintDevice &device, const Drawing &page)
{
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the printable area's corner, which a printer's margins move in
    // from the paper's.
    const qreal dotsPerMm = device.logicalDpiX() / MmPerInch;
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    painter.translate(paper.topLeft() - printable.topLeft());
    painter.scale(dotsPerMm, dotsPerMm);
    paintDrawing(painter, page);
    return painter.end();
}

QByteArray pageAsPdf(const Drawing &page, const QString &title)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfDpi);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Spirála"));
        if (!printPage(writer, page))
            return {};
    }
    return pdf;
}
