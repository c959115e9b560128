#pragma once

#include "plotarea.h"
#include "plotimage.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRect>

#include <cmath>

// The window's plot control, at a ratio the test sets, with the program's plot area drawing on it:
// what the rules draw, shown as the window shows it. The ratio is set as a layout for another font
// density sets it, which draws exactly as a screen of that ratio does. The control shows, off the
// screen, so that its repaints can be followed; the bitmap is made at once.
struct CanvasPlot : QObject
{
    QSize size;
    PlotImage control;
    PlotArea area{control};
    // The area, in plot pixels, that the control has repainted since the test last cleared it.
    QRect changed;

    explicit CanvasPlot(QSize size = {561, 577}, qreal ratio = 1)
        : size(size)
    {
        scaleTo(ratio);
        control.installEventFilter(this);
        control.show();
        area.moveTo({0, 0});
        repainted();
        changed = {};
    }

    const QImage &image() const { return control.canvas().image(); }

    // Takes a new ratio as a move to another screen does, and repaints.
    void setRatio(qreal ratio)
    {
        scaleTo(ratio);
        area.followRatio();
        repainted();
    }

    // A line from `from` to `to` with the pen given, and the repaint it asks for.
    void drawLine(Colour colour, int width, PixelPoint from, PixelPoint to)
    {
        area.setPen(colour, width);
        area.moveTo(from);
        area.lineTo(to);
        repainted();
    }

    // The repaints asked for so far, done.
    void repainted() { QApplication::processEvents(); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRect device = static_cast<QPaintEvent *>(event)->rect();
            const qreal scale = control.ratio();
            changed |= QRect(
                QPoint(std::floor(device.left() / scale), std::floor(device.top() / scale)),
                QPoint(std::ceil((device.right() + 1) / scale) - 1,
                    std::ceil((device.bottom() + 1) / scale) - 1));
        }
        return false;
    }

private:
    void scaleTo(qreal ratio)
    {
        control.setLayoutScale(ratio);
        control.resize(qRound(size.width() * ratio), qRound(size.height() * ratio));
    }
};
