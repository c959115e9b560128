#include "plotimage.h"

#include <QPaintEvent>
#include <QPainter>

PlotImage::PlotImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
}

PlotImage::~PlotImage() = default;

PlotCanvas &PlotImage::canvas()
{
    if (!m_canvas) {
        m_canvas = std::make_unique<PlotCanvas>(size());
        m_canvas->setChangedHandler([this](const QRect &area) { update(area); });
        update();
    }
    return *m_canvas;
}

void PlotImage::paintEvent(QPaintEvent *event)
{
    if (!m_canvas)
        return;
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, m_canvas->image(), dirty);
}
