#include "plotoperation.h"

#include <algorithm>
#include <cmath>

// Half a pixel back along the longer axis at both ends, and to the pixels' middles.
Segment thinLineBand(const PlotOperation &line)
{
    const double dx = double(line.to.x) - line.from.x;
    const double dy = double(line.to.y) - line.from.y;
    const double longer = 2 * std::max(std::abs(dx), std::abs(dy));
    const double shiftX = longer > 0 ? 0.5 - dx / longer : 0.5;
    const double shiftY = longer > 0 ? 0.5 - dy / longer : 0.5;
    return {line.from.x + shiftX, line.from.y + shiftY, line.to.x + shiftX, line.to.y + shiftY};
}

PlotShape plotShape(const PlotOperation &op, double thinnest)
{
    if (op.kind == PlotOperation::Fill)
        return {PlotShape::Rectangle, op.colour, 0, op.from, op.to};
    if (op.width > 1) {
        return {PlotShape::RoundLine, op.colour, float(std::max<double>(op.width, thinnest)),
            op.from, op.to};
    }
    const Segment band = thinLineBand(op);
    const double half = std::max(1.0, thinnest) / 2;
    const auto point = [](double x, double y) { return PlotPoint{float(x), float(y)}; };
    if (band.y0 == band.y1) {
        return {PlotShape::Rectangle, op.colour, 0,
            point(std::min(band.x0, band.x1), band.y0 - half),
            point(std::max(band.x0, band.x1), band.y0 + half)};
    }
    if (band.x0 == band.x1) {
        return {PlotShape::Rectangle, op.colour, 0,
            point(band.x0 - half, std::min(band.y0, band.y1)),
            point(band.x0 + half, std::max(band.y0, band.y1))};
    }
    return {PlotShape::FlatLine, op.colour, float(2 * half), point(band.x0, band.y0),
        point(band.x1, band.y1)};
}
