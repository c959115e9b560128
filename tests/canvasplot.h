#pragma once

#include "plotarea.h"
#include "plotcanvas.h"

#include <QRect>

#include <optional>

// The program's plot area over the window's bitmap, at a ratio the test sets, without a window:
// what the rules draw, painted as the window paints it. The bitmap is made at once.
struct CanvasPlot : PlotDevice
{
    QSize size;
    qreal deviceRatio;
    std::optional<PlotCanvas> canvas;
    // The area, in plot pixels, that painting may have changed since the test last cleared it.
    QRect changed;
    PlotArea area{*this};

    explicit CanvasPlot(QSize size = {561, 577}, qreal ratio = 1)
        : size(size)
        , deviceRatio(ratio)
    {
        area.moveTo({0, 0});
    }

    const QImage &image() const { return canvas->image(); }

    // Takes a new ratio as a move to another screen does.
    void setRatio(qreal ratio)
    {
        deviceRatio = ratio;
        area.followRatio();
    }

    // A line from `from` to `to` with the pen given.
    void drawLine(Colour colour, int width, PixelPoint from, PixelPoint to)
    {
        area.setPen(colour, width);
        area.moveTo(from);
        area.lineTo(to);
    }

    PixelSize clientSize() const override { return {size.width(), size.height()}; }
    double ratio() const override { return deviceRatio; }
    void makeBitmap(PixelSize s, double r, bool rescale) override
    {
        if (rescale)
            canvas->rescale(r);
        else
            canvas.emplace(QSize(s.width, s.height), r);
        changed |= QRect(0, 0, s.width, s.height);
    }
    void paint(const PlotOperation &op) override { changed |= canvas->paint(op); }
    void setVisible(bool) override { }
    void refresh() override { }
};
