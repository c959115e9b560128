#include "plotimage.h"

#include <QPaintEvent>
#include <QPainter>

PlotImage::PlotImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
}

PlotImage::~PlotImage() = default;

QSize PlotImage::clientSize() const
{
    return {qRound(width() / m_layoutScale), qRound(height() / m_layoutScale)};
}

PlotCanvas &PlotImage::canvas()
{
    if (!m_canvas) {
        m_canvas = std::make_unique<PlotCanvas>(clientSize(), ratio());
        m_canvas->setChangedHandler([this](const QRect &area) {
            const QRectF scaled(area.topLeft() * m_layoutScale, area.size() * m_layoutScale);
            update(scaled.toAlignedRect());
        });
        update();
    }
    return *m_canvas;
}

// Qt 6.4 tells the widgets of a window that has moved to another screen with this event.
bool PlotImage::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        followRatio();
    return QWidget::event(event);
}

void PlotImage::followRatio()
{
    if (m_canvas)
        m_canvas->setRatio(ratio());
}

// The bitmap's device pixels go one to one onto the screen's.
void PlotImage::paintEvent(QPaintEvent *)
{
    if (!m_canvas)
        return;
    const QImage &image = m_canvas->image();
    QPainter painter(this);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) / devicePixelRatioF()), image);
}
