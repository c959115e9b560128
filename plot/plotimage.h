#pragma once

#include "overlayshapes.h"
#include "plotarea.h"
#include "plotcanvas.h"
#include "plotoverlay.h"

#include <QWidget>

class QPainter;

#include <memory>

// The plot area's control: the device the program's plot area draws on. It shows the bitmap once
// the rules have asked for it; until then it paints nothing and the window shows through.
//
// The picture is drawn in the plot's own pixels (561 x 577 as designed), at as many device pixels
// for each as the screen has: its device pixel ratio, times the layout's scale where the whole
// window is scaled for a font density other than 96 dpi. Where that changes, the plot area that
// draws on it draws the picture again at the new ratio, told by aboutToPaint().
class PlotImage : public QWidget, public PlotDevice
{
    Q_OBJECT

public:
    explicit PlotImage(QWidget *parent = nullptr);
    ~PlotImage() override;

    // The bitmap, once the rules have made it.
    bool hasBitmap() const { return m_canvas != nullptr; }
    const PlotCanvas &canvas() const { return *m_canvas; }

    // The plot's size in its own pixels: the control's size, read afresh each time, over the
    // layout's scale.
    PixelSize clientSize() const override;
    double ratio() const override { return devicePixelRatioF() * m_layoutScale; }
    double displayScale() const override { return m_layoutScale; }
    void makeBitmap(PixelSize size, double ratio, bool rescale) override;
    void showPicture(const ExactPicture &picture, PixelRect changed) override;
    void paint(const PlotOperation &op, double thinnest) override;
    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    void refresh() override { repaint(); }

    // How many of the control's pixels make one of the plot's: 1 unless the window is laid out
    // for another font density or shown in the presentation view. The picture is drawn again for
    // it before it next shows.
    void setLayoutScale(qreal scale);

    // What shows over the picture and never in it: the polar grid, the tip's position, the kept
    // spirals, the mark and the spacing of the turns; and the shapes it is painted in.
    void setOverlay(const PlotOverlay &overlay);
    const PlotOverlay &overlay() const { return m_overlay; }
    const std::vector<OverlayShape> &overlayShapes() const { return m_shapes; }
    // The face the overlay's texts are set in, `size` plot pixels high.
    QFont textFont(double size) const;

signals:
    // Before each paint, when the screen's ratio may no longer be the bitmap's: the plot area
    // then draws the picture again (PlotArea::followRatio), before it is painted.
    void aboutToPaint();
    // The plot was clicked or tapped at this point, in its own pixels.
    void pressedAt(PlotPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updatePlot(const QRect &area);
    void paintOverlay(QPainter &painter);
    const QImage &underLayer();
    void paintShapes(QPainter &painter, std::vector<OverlayShape>::const_iterator first,
        std::vector<OverlayShape>::const_iterator last) const;
    void paintShape(QPainter &painter, const OverlayShape &shape, qreal thinnest) const;
    void paintText(QPainter &painter, const OverlayShape &shape) const;
    std::unique_ptr<PlotCanvas> m_canvas;
    qreal m_layoutScale = 1;
    // The overlay's texts measured in the face they are painted in.
    class Advances final : public TextAdvances
    {
    public:
        explicit Advances(const PlotImage &image)
            : m_image(image)
        { }

    protected:
        double measure(std::string_view text, double size) override;

    private:
        const PlotImage &m_image;
    };
    PlotOverlay m_overlay;
    Advances m_advances{*this};
    std::vector<OverlayShape> m_shapes;
    // The shapes under the picture, drawn at the screen's resolution, while they are current.
    QImage m_under;
    bool m_underDrawn = false;
};
