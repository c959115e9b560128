#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect centredOuterRect(QSize outer, const QRect &area, const QRect &available)
{
    const QSize size = outer.boundedTo(available.size());
    QPoint topLeft(area.left() + std::max(0, (area.width() - size.width()) / 2),
        area.top() + std::max(0, (area.height() - size.height()) / 2));
    topLeft.setX(std::clamp(topLeft.x(), available.left(), available.right() + 1 - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), available.top(), available.bottom() + 1 - size.height()));
    return {topLeft, size};
}

void placeCentred(QWidget &window, const QRect &area, QSize outer, QMarginsF frame)
{
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = window.screen();
    const QRect rect = centredOuterRect(outer, area, screen->availableGeometry());
    const QSizeF inner = QSizeF(rect.size()).shrunkBy(frame);
    window.resize(int(inner.width()), int(inner.height()));
    // The frame's own position: the window manager puts the frame's corner there whether or not
    // it has told the program yet how wide the frame is.
    if (QWindow *handle = window.windowHandle())
        handle->setFramePosition(rect.topLeft());
    else
        window.move(rect.topLeft());
}
