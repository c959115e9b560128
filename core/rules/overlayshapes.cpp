#include "overlayshapes.h"

#include "overlaylayout.h"

namespace {

// The centre of a plot pixel: lines and circles round the centre run through the middle of its
// pixel, as the picture's own lines do.
PlotPoint middleOf(PlotPoint p)
{
    return {p.x + 0.5f, p.y + 0.5f};
}

OverlayShape line(std::vector<PlotPoint> points, std::uint32_t colour, float width = 1)
{
    OverlayShape shape;
    shape.kind = OverlayShape::Line;
    shape.colour = colour;
    shape.width = width;
    shape.points = std::move(points);
    return shape;
}

OverlayShape dot(PlotPoint at, std::uint32_t colour, double radius)
{
    OverlayShape shape;
    shape.kind = OverlayShape::Dot;
    shape.colour = colour;
    shape.points = {at};
    shape.radius = float(radius);
    return shape;
}

} // namespace

TextBox textBox(const OverlayShape &text)
{
    const PlotPoint at = text.points.front();
    const float height = BoxLineHeight * text.textSize;
    if (text.boxed)
        return {at.x, at.y, at.x + text.advance + 2 * text.boxPadding, at.y + height};
    return {at.x - text.advance / 2, at.y - height / 2, at.x + text.advance / 2, at.y + height / 2};
}

// Laid out first, painted in order: under the picture the grid and the kept spirals, then the
// grid's labels where they keep clear of the boxes; over it the tip, the ray of the turns and the
// mark, then the boxes of texts, the legend last.
std::vector<OverlayShape> overlayShapes(const PlotOverlay &overlay, TextAdvances &advances)
{
    std::vector<OverlayShape> shapes;
    OverlayLayout layout(overlay, advances);
    layout.placeBoxes(overlay);
    const PlotPoint centre = middleOf(overlay.centre);
    const auto legible = [&](double radius) { return legibleRadius(radius, overlay.displayScale); };
    if (overlay.grid) {
        for (const float r : overlay.circles) {
            OverlayShape circle;
            circle.kind = OverlayShape::Circle;
            circle.underPicture = true;
            circle.colour = GridColour;
            circle.points = {centre};
            circle.radius = r;
            shapes.push_back(std::move(circle));
        }
        for (const PlotPoint &end : overlay.rays) {
            shapes.push_back(line({centre, end}, GridColour));
            shapes.back().underPicture = true;
        }
    }
    if (overlay.kept) {
        for (const KeptSpiral &kept : *overlay.kept) {
            for (const std::vector<PlotPoint> &points : kept.lines) {
                shapes.push_back(line(points, KeptLooks[kept.look].colour, KeptSpiralWidth));
                shapes.back().underPicture = true;
                shapes.back().dashes = dashesOf(KeptLooks[kept.look]);
            }
        }
    }
    if (overlay.grid) {
        for (OverlayShape &label : layout.gridLabels(overlay))
            shapes.push_back(std::move(label));
    }
    if (overlay.position) {
        const PlotPoint tip = middleOf(overlay.tip);
        shapes.push_back(line({centre, tip}, TipColour));
        shapes.push_back(dot(tip, TipColour, legible(TipDotRadius)));
    }
    if (overlay.spacing && overlay.spacing->ray) {
        shapes.push_back(line({overlay.centre, overlay.spacing->end}, SpacingColour, SpacingWidth));
        for (const PlotPoint &crossing : overlay.spacing->crossings)
            shapes.push_back(dot(crossing, SpacingColour, legible(CrossingDotRadius)));
    }
    if (overlay.mark)
        shapes.push_back(dot(overlay.mark->at, MarkColour, legible(MarkDotRadius)));
    layout.appendBoxes(shapes);
    return shapes;
}

std::string outsideReadout(const PlotOverlay &overlay)
{
    std::string text;
    if (!OverlayLayout::readoutOutside(overlay))
        return text;
    for (const std::string &line : OverlayLayout::readoutLines(overlay)) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}
