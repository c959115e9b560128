#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace {

QRect centredOuterRect(QSize outer, const QRect &area, const QRect &available)
{
    const QSize size = outer.boundedTo(available.size());
    QPoint topLeft(area.left() + std::max(0, (area.width() - size.width()) / 2),
        area.top() + std::max(0, (area.height() - size.height()) / 2));
    topLeft.setX(std::clamp(topLeft.x(), available.left(), available.right() + 1 - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), available.top(), available.bottom() + 1 - size.height()));
    return {topLeft, size};
}

} // namespace

void placeCentred(QWidget &window, const QRect &area, QSize outer, QMarginsF frame)
{
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = window.screen();
    const QRect rect = centredOuterRect(outer, area, screen->availableGeometry());
    // The window's own geometry, inside the frame: Qt keeps that one, whereas a frame position it
    // would later overwrite with its own, older idea of where the window is. The window starts at
    // a whole logical pixel, which a frame of odd device pixels may push right or down.
    const QPoint offset(qCeil(frame.left()), qCeil(frame.top()));
    const QSize inner(qFloor(rect.width() - offset.x() - frame.right()),
        qFloor(rect.height() - offset.y() - frame.bottom()));
    window.setGeometry(QRect(rect.topLeft() + offset, inner));
}
