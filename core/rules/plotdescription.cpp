/*
 * Puts the plot and its overlay into words, from the templates in the texts. plotDescription()
 * returns at the first state that fits, so the order of its tests matters; overlayDescription()
 * joins a part for each thing the overlay holds.
 */
#include "plotdescription.h"

#include "numbertext.h"
#include "plotoverlay.h"
#include "spiral.h"
#include "texts.h"

#include <cmath>

std::string plotDescription(const SpiralState &state, bool shown, bool drawn)
{
    if (!shown)
        return std::string(PlotHidden);
    if (!drawn)
        return std::string(PlotEmpty);
    if (state.step == 0)
        return std::string(PlotAxes);
    const std::string reached = czechDegrees(state.step * StepDegrees);
    if (!piecesRemain(state))
        return fillIn(PlotComplete, {reached});
    // Must come before the last return, which writes out `fi` as a number of degrees.
    if (std::isinf(state.fi))
        return fillIn(PlotEndless, {reached});
    return fillIn(PlotDrawing, {reached, czechDegrees(state.fi)});
}

std::string overlayDescription(const PlotOverlay &overlay)
{
    std::string text;
    // Puts a space before each part but the first.
    const auto add = [&](std::string_view part) {
        text += text.empty() ? "" : " ";
        text += part;
    };
    if (overlay.mark)
        add(fillIn(MarkNote, {overlay.mark->readout}));
    if (overlay.spacing) {
        for (const std::string &line : overlay.spacing->lines)
            add(line);
    }
    if (overlay.kept) {
        std::string legend;
        for (const KeptSpiral &kept : *overlay.kept)
            legend += (legend.empty() ? "" : "; ") + kept.legend;
        add(fillIn(ComparedDescription, {legend}));
    }
    return text;
}
