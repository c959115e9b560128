#include "overlayshapes.h"

namespace {

// The centre of a plot pixel: lines and circles round the centre run through the middle of its
// pixel, as the picture's own lines do.
PlotPoint middleOf(PlotPoint p)
{
    return {p.x + 0.5f, p.y + 0.5f};
}

// Every text at least LeastTextSize logical pixels as the plot shows, its box grown with it, and
// every dot at least its own size as the plot shows.
void makeLegible(std::vector<OverlayShape> &shapes, double displayScale)
{
    for (OverlayShape &shape : shapes) {
        if (shape.kind == OverlayShape::Text) {
            const float size = float(legibleSize(shape.textSize, displayScale));
            shape.boxPadding *= size / shape.textSize;
            shape.textSize = size;
        } else if (shape.kind == OverlayShape::Dot && displayScale > 0 && displayScale < 1) {
            shape.radius /= float(displayScale);
        }
    }
}

} // namespace

std::vector<OverlayShape> overlayShapes(const PlotOverlay &overlay)
{
    std::vector<OverlayShape> shapes;
    const PlotPoint centre = middleOf(overlay.centre);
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
            OverlayShape ray;
            ray.kind = OverlayShape::Line;
            ray.underPicture = true;
            ray.colour = GridColour;
            ray.points = {centre, end};
            shapes.push_back(std::move(ray));
        }
        for (const OverlayLabel &label : overlay.labels) {
            OverlayShape text;
            text.kind = OverlayShape::Text;
            text.underPicture = true;
            text.colour = GridLabelColour;
            text.points = {label.at};
            text.text = label.text;
            text.textSize = float(GridLabelSize);
            shapes.push_back(std::move(text));
        }
    }
    if (overlay.position) {
        const PlotPoint tip = middleOf(overlay.tip);
        OverlayShape radius;
        radius.kind = OverlayShape::Line;
        radius.colour = TipColour;
        radius.points = {centre, tip};
        shapes.push_back(std::move(radius));
        OverlayShape dot;
        dot.kind = OverlayShape::Dot;
        dot.colour = TipColour;
        dot.points = {tip};
        dot.radius = float(TipDotRadius);
        shapes.push_back(std::move(dot));
    }
    if (overlay.position && !overlay.readoutOutside) {
        OverlayShape readout;
        readout.kind = OverlayShape::Text;
        readout.colour = ReadoutColour;
        readout.points = {{float(ReadoutMargin), float(ReadoutMargin)}};
        readout.text = overlay.readout;
        readout.textSize = float(ReadoutTextSize);
        readout.boxed = true;
        readout.boxColour = ReadoutBackground;
        readout.boxOpacity = float(ReadoutBackgroundOpacity);
        readout.boxPadding = float(ReadoutMargin);
        shapes.push_back(std::move(readout));
    }
    makeLegible(shapes, overlay.displayScale);
    return shapes;
}
