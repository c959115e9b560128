#include "plotimage.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Screen readers announce the plot as a picture, with its description, rather than as an empty
// pane.
QAccessibleInterface *plotAccessibility(const QString &className, QObject *object)
{
    if (className == QLatin1String("PlotImage") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PlotImage::PlotImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    static const bool installed = (QAccessible::installFactory(plotAccessibility), true);
    Q_UNUSED(installed);
}

PlotImage::~PlotImage() = default;

PixelSize PlotImage::clientSize() const
{
    return {qRound(width() / m_layoutScale), qRound(height() / m_layoutScale)};
}

void PlotImage::makeBitmap(PixelSize size, double ratio, bool rescale)
{
    if (rescale && m_canvas)
        m_canvas->rescale(ratio);
    else
        m_canvas = std::make_unique<PlotCanvas>(QSize(size.width, size.height), ratio);
    update();
}

void PlotImage::showPicture(const ExactPicture &picture, PixelRect changed)
{
    m_canvas->show(picture, changed);
    updatePlot(QRect(
        QPoint(changed.left, changed.top), QPoint(changed.right, changed.bottom) - QPoint(1, 1)));
}

void PlotImage::paint(const PlotOperation &op)
{
    updatePlot(m_canvas->paint(op));
}

// An area of plot pixels repainted where it shows on the control.
void PlotImage::updatePlot(const QRect &area)
{
    const QRectF scaled(area.topLeft() * m_layoutScale, area.size() * m_layoutScale);
    update(scaled.toAlignedRect());
}

// The bitmap's device pixels go one to one onto the screen's. Where the screen's ratio is no
// longer the bitmap's (the window has moved to another screen, or the screen's density has
// changed), the picture is first drawn again at the screen's.
void PlotImage::paintEvent(QPaintEvent *)
{
    emit aboutToPaint();
    if (!m_canvas)
        return;
    const QImage &image = m_canvas->image();
    QPainter painter(this);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / devicePixelRatioF()), image);
}
