/*
 * Fits the form to a screen with separate scales for the controls and the plot, so that the plot
 * can outgrow the controls. A screen at least as wide as it is high keeps them side by side; an
 * upright one stacks them. Each branch sets both scales, the total size and the plot's offset,
 * from which the end centres the whole.
 */
#include "presentation.h"

#include <QRectF>

#include <algorithm>

namespace {

// In the form's pixels, as everything else.
constexpr qreal Margin = 8;
constexpr qreal PlotShareOfHeight = 0.84;
constexpr qreal MostPlotShareUpright = 2.0 / 3;

QRectF rectOf(const DesignedRect &r)
{
    return {qreal(r.left), qreal(r.top), qreal(r.width), qreal(r.height)};
}

} // namespace

// In the form's pixels throughout, until the scales are handed out in the window's.
FormScale presentationScale(QSizeF area, qreal layoutScale)
{
    const QSizeF screen = area / layoutScale;
    const qreal width = screen.width() - 2 * Margin;
    const QRectF form = rectOf(formExtent());
    const QRectF plot = rectOf(plotDesign().geometry);
    // The controls left of the plot.
    const qreal column = plot.left() - form.left();

    qreal controls, plotScale;
    QSizeF shown;
    QPointF plotAt;
    if (screen.width() >= screen.height()) {
        const qreal height = screen.height() - 2 * Margin;
        const qreal fit = std::min(width / form.width(), height / form.height());
        // On a screen 1080 high the plot gets at least 0.84 * 1080 = 907.2, within the 1064
        // between the margins.
        plotScale
            = std::max(fit, std::min(PlotShareOfHeight * screen.height(), height) / plot.height());
        controls = std::min(plotScale, (width - plot.width() * plotScale) / column);
        shown = {column * controls + plot.width() * plotScale,
            std::max(form.height() * controls, plot.height() * plotScale)};
        plotAt = {column * controls, (plot.top() - form.top()) * controls};
    } else {
        // The third margin separates controls and plot: 1920 leaves 1896, of which the plot takes
        // at most 1264.
        const qreal height = screen.height() - 3 * Margin;
        plotScale = std::min(width / plot.width(), height * MostPlotShareUpright / plot.height());
        controls = std::min(width / column, (height - plot.height() * plotScale) / form.height());
        shown = {std::max(column * controls, plot.width() * plotScale),
            form.height() * controls + Margin + plot.height() * plotScale};
        plotAt = {0, form.height() * controls + Margin};
    }
    // Where the form's extent starts, the whole centred on the screen.
    const QPointF corner(
        (screen.width() - shown.width()) / 2, (screen.height() - shown.height()) / 2);
    // Subtracting the scaled top left puts the form's extent, not the design's origin, at the
    // corner. The last value omits layoutScale, since point sizes already grow with the font
    // density.
    return {controls * layoutScale, (corner - form.topLeft() * controls) * layoutScale,
        plotScale * layoutScale, (corner + plotAt) * layoutScale, controls};
}
