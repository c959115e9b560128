#pragma once

#include "overlayshapes.h"

#include <vector>

// Where the overlay's texts go: the boxes over the plot first (the read-out and the lines of the
// turns' spacing down from its top left corner, the distances beside their ray, the mark's read-out
// beside it, the legend in the bottom right corner), each clear of those before it, then the grid's
// labels, clear of them all. Every text is set at its legible size for the plot's display scale and
// measured at it, and the boxes' paddings and gaps grow with their texts.
class OverlayLayout
{
public:
    OverlayLayout(const PlotOverlay &overlay, TextAdvances &advances);

    // The read-out's lines: the tip's, then the turns' spacing. They stack down from the plot's top
    // left corner; where the plot shows smaller than designed, where they would cover much of it,
    // they show outside it instead.
    static std::vector<std::string> readoutLines(const PlotOverlay &overlay);
    static bool readoutOutside(const PlotOverlay &overlay);

    // Lays out the boxes; appendBoxes() then appends their shapes, in the order they are painted.
    void placeBoxes(const PlotOverlay &overlay);
    void appendBoxes(std::vector<OverlayShape> &shapes);
    // The grid's labels that keep clear of the boxes, a ray's moved in along it where it must.
    std::vector<OverlayShape> gridLabels(const PlotOverlay &overlay);

private:
    OverlayShape boxedText(const std::string &text, PlotPoint topLeft);
    OverlayShape text(const std::string &text, PlotPoint middle, float size, std::uint32_t colour);
    // Inside the plot and over none of the boxes taken.
    bool clear(const TextBox &box) const;
    bool overTaken(const TextBox &box) const;
    void placeDistances(
        const TurnSpacing &spacing, PlotPoint centre, std::vector<OverlayShape> &shapes);
    void placeMark(const OverlayMark &mark, std::vector<OverlayShape> &shapes);
    void placeLegend(const std::vector<KeptSpiral> &kept, std::vector<OverlayShape> &shapes);

    PixelSize m_size;
    TextAdvances &m_advances;
    // The size of the boxes' texts and of the grid's labels, and how much the boxes' texts, and so
    // their paddings and gaps, are larger than designed; the mark's dot.
    float m_boxText;
    float m_labelText;
    float m_grow;
    float m_markRadius;
    std::vector<TextBox> m_taken;
    std::vector<OverlayShape> m_boxes;
};
