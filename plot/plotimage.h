#pragma once

#include "plotcanvas.h"

#include <QWidget>

#include <memory>

// The plot area: shows its bitmap, which is made white at the control's size the first time the
// canvas is asked for. Until then the control paints nothing and the window shows through.
class PlotImage : public QWidget
{
    Q_OBJECT

public:
    explicit PlotImage(QWidget *parent = nullptr);
    ~PlotImage() override;

    PlotCanvas &canvas();
    // The centre of the plot, read afresh from the control's size each time: half the width and
    // half the height, cut towards zero.
    QPoint centre() const { return {width() / 2, height() / 2}; }
    bool hasBitmap() const { return m_canvas != nullptr; }
    // Repaints at once, before returning.
    void refresh() { repaint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<PlotCanvas> m_canvas;
};
