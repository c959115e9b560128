#include "presentation.h"

#include <algorithm>

namespace {

// In the form's pixels, as everything else.
constexpr double Margin = 8;
constexpr double PlotShareOfHeight = 0.84;
constexpr double MostPlotShareUpright = 2.0 / 3;

} // namespace

// In the form's pixels throughout, until the scales and places are handed out in logical pixels.
PresentationLayout presentationLayout(double areaWidth, double areaHeight, double layoutScale)
{
    const double screenWidth = areaWidth / layoutScale;
    const double screenHeight = areaHeight / layoutScale;
    const double width = screenWidth - 2 * Margin;
    const DesignedRect form = formExtent();
    const DesignedRect plot = plotDesign().geometry;
    // The controls left of the plot.
    const double column = plot.left - form.left;

    double controls, plotScale;
    // What the view shows, from where the form's extent starts, and where the plot is within it.
    double shownWidth, shownHeight, plotLeft, plotTop;
    if (screenWidth >= screenHeight) {
        const double height = screenHeight - 2 * Margin;
        const double fit = std::min(width / form.width, height / form.height);
        plotScale = std::max(fit, std::min(PlotShareOfHeight * screenHeight, height) / plot.height);
        controls = std::min(plotScale, (width - plot.width * plotScale) / column);
        shownWidth = column * controls + plot.width * plotScale;
        shownHeight = std::max(form.height * controls, plot.height * plotScale);
        plotLeft = column * controls;
        plotTop = (plot.top - form.top) * controls;
    } else {
        const double height = screenHeight - 3 * Margin;
        plotScale = std::min(width / plot.width, height * MostPlotShareUpright / plot.height);
        controls = std::min(width / column, (height - plot.height * plotScale) / form.height);
        shownWidth = std::max(column * controls, plot.width * plotScale);
        shownHeight = form.height * controls + Margin + plot.height * plotScale;
        plotLeft = 0;
        plotTop = form.height * controls + Margin;
    }
    // Where the form's extent starts, the whole centred on the screen.
    const double cornerX = (screenWidth - shownWidth) / 2;
    const double cornerY = (screenHeight - shownHeight) / 2;
    const double scaled = controls * layoutScale;
    const LogicalPoint origin{(cornerX - form.left * controls) * layoutScale,
        (cornerY - form.top * controls) * layoutScale};
    const double plotScaled = plotScale * layoutScale;
    PresentationLayout view{scaled, origin, plotScaled,
        {(cornerX + plotLeft) * layoutScale, (cornerY + plotTop) * layoutScale,
            plot.width * plotScaled, plot.height * plotScaled},
        controls, {}};
    view.endPlace = view.place(EndPresentationPlace);
    return view;
}
