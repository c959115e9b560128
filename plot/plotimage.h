#pragma once

#include "plotcanvas.h"
#include "plotsurface.h"

#include <QWidget>

#include <memory>

// The plot area: shows its bitmap, which is made white the first time the canvas is asked for.
// Until then the control paints nothing and the window shows through.
//
// The picture is drawn in the plot's own pixels (561 x 577 as designed), at as many device pixels
// for each as the screen has: its device pixel ratio, times the layout's scale where the whole
// window is scaled for a font density other than 96 dpi. A move to a screen of another ratio draws
// the picture again at that ratio.
class PlotImage : public QWidget, public PlotSurface
{
    Q_OBJECT

public:
    explicit PlotImage(QWidget *parent = nullptr);
    ~PlotImage() override;

    PlotCanvas &canvas();
    bool hasBitmap() const { return m_canvas != nullptr; }

    // The plot's size in its own pixels: the control's size, read afresh each time, over the
    // layout's scale.
    PixelSize clientSize() const override;
    void setPen(Colour colour, int width) override;
    void setBrush(Colour colour) override;
    void moveTo(PixelPoint to) override;
    void lineTo(PixelPoint to) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    void refresh() override { repaint(); }

    // How many of the control's pixels make one of the plot's: 1 unless the window is laid out
    // for another font density.
    void setLayoutScale(qreal scale) { m_layoutScale = scale; }
    // Device pixels for each of the plot's pixels.
    qreal ratio() const { return devicePixelRatioF() * m_layoutScale; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<PlotCanvas> m_canvas;
    qreal m_layoutScale = 1;
};
