#include "plotoverlay.h"

#include "numbertext.h"
#include "texts.h"

#include <cmath>

namespace {

// Cosine and sine of the multiples of 30 degrees, exact to the double, the same on every target.
constexpr double Root3Half = 0.8660254037844386;
constexpr double Cos30[12]
    = {1, Root3Half, 0.5, 0, -0.5, -Root3Half, -1, -Root3Half, -0.5, 0, 0.5, Root3Half};

double sinOfStep(int k)
{
    return Cos30[(k + 9) % 12];
}

} // namespace

PlotPoint edgePoint(PlotPoint centre, double dx, double dy, PixelSize size)
{
    double t = 1e9;
    if (dx > 0)
        t = std::min(t, (size.width - centre.x) / dx);
    if (dx < 0)
        t = std::min(t, -centre.x / dx);
    if (dy > 0)
        t = std::min(t, centre.y / dy);
    if (dy < 0)
        t = std::min(t, (centre.y - size.height) / dy);
    return {float(centre.x + t * dx), float(centre.y - t * dy)};
}

std::string vertexReadout(double n, double a)
{
    return fillIn(PositionReadout,
        {czechNumber(n * StepDegrees), czechFixed(tipAngle(n), 2), czechNumber(a),
            czechFixed(tipRadius(n, a), 1)});
}

std::string positionReadout(const SpiralState &state)
{
    std::string text = vertexReadout(state.step, state.a);
    if (std::isinf(state.fi) && piecesRemain(state))
        text = fillIn(PositionEndless, {text});
    return text;
}

PlotOverlay plotOverlay(const SpiralState &state, PixelSize size, bool grid, bool position)
{
    PlotOverlay overlay;
    const PixelPoint centre{size.width / 2, size.height / 2};
    overlay.size = size;
    overlay.centre = {float(centre.x), float(centre.y)};
    overlay.grid = grid;
    if (grid) {
        const double farthest = std::hypot(
            std::max(centre.x, size.width - centre.x), std::max(centre.y, size.height - centre.y));
        for (int r = GridRadiusStep; r <= farthest; r += GridRadiusStep) {
            overlay.circles.push_back(float(r));
            // Along the ray of 0 degrees, just above it.
            overlay.labels.push_back({{float(centre.x + r), float(centre.y - GridLabelSize)},
                fillIn(GridRadiusLabel, {czechNumber(r)})});
        }
        for (int k = 0; k < 360 / GridAngleStep; ++k) {
            const double dx = Cos30[k];
            const double dy = sinOfStep(k);
            overlay.rays.push_back(edgePoint(overlay.centre, dx, dy, size));
            if (k == 0)
                continue;
            // Inside the plot's edge, where the ray meets it; beside the vertical axis rather than
            // on it, where the read-out over the top left corner may reach.
            const PlotPoint end = overlay.rays.back();
            const double inset = 2.2 * GridLabelSize;
            const double beside = dx == 0 ? 1.8 * GridLabelSize : 0;
            overlay.labels.push_back(
                {{float(end.x - dx * inset + beside), float(end.y + dy * inset)},
                    fillIn(GridAngleLabel, {czechNumber(k * GridAngleStep)}), true});
        }
    }
    overlay.position = position;
    if (position) {
        const PixelPoint tip = SpiralPoint(state.step, state.a, centre.x, centre.y);
        overlay.tip = {float(tip.x), float(tip.y)};
        overlay.readout = positionReadout(state);
    }
    return overlay;
}
