#include "plotoverlay.h"

#include "numbertext.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Cosine and sine of the multiples of 30 degrees, exact to the double, the same on every target.
constexpr double Root3Half = 0.8660254037844386;
constexpr double Cos30[12]
    = {1, Root3Half, 0.5, 0, -0.5, -Root3Half, -1, -Root3Half, -0.5, 0, 0.5, Root3Half};

double sinOfStep(int k)
{
    return Cos30[(k + 9) % 12];
}

// A circle's label, "250 px", takes about this many times its size across with room beside it.
constexpr double RadiusLabelWidth = 3.6;

// A ray's label: its angle in degrees, or in radians as a fraction of π in its lowest terms.
std::string angleLabel(int k, bool radians)
{
    if (!radians)
        return fillIn(GridAngleLabel, {czechNumber(k * GridAngleStep)});
    if (k == 0)
        return czechNumber(0);
    constexpr int raysInPi = 180 / GridAngleStep;
    const int common = std::gcd(k, raysInPi);
    const std::string numerator = k == common ? "" : czechNumber(k / common);
    if (common == raysInPi)
        return fillIn(GridRadianMultiple, {numerator});
    return fillIn(GridRadianFraction, {numerator, czechNumber(raysInPi / common)});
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

double legibleSize(double size, double displayScale)
{
    return displayScale > 0 ? std::max(size, LeastTextSize / displayScale) : size;
}

double legibleRadius(double radius, double displayScale)
{
    return displayScale > 0 && displayScale < 1 ? radius / displayScale : radius;
}

std::string positionReadout(const SpiralState &state)
{
    std::string text = vertexReadout(state.step, state.a);
    if (std::isinf(state.fi) && piecesRemain(state))
        text = fillIn(PositionEndless, {text});
    return text;
}

PlotOverlay plotOverlay(
    const SpiralState &state, PixelSize size, bool grid, bool position, OverlayView view)
{
    PlotOverlay overlay;
    const PixelPoint centre{size.width / 2, size.height / 2};
    overlay.size = size;
    overlay.centre = {float(centre.x), float(centre.y)};
    overlay.displayScale = view.displayScale;
    overlay.grid = grid;
    if (grid) {
        const double labelSize = legibleSize(GridLabelSize, view.displayScale);
        const double farthest = std::hypot(
            std::max(centre.x, size.width - centre.x), std::max(centre.y, size.height - centre.y));
        // Where the labels would touch, only every second circle (or third...) has one, and
        // none past the plot's edge.
        const int labelled = int(std::ceil(RadiusLabelWidth * labelSize / GridRadiusStep));
        const double lastLabelled = size.width - centre.x - RadiusLabelWidth / 2 * labelSize;
        for (int r = GridRadiusStep; r <= farthest; r += GridRadiusStep) {
            overlay.circles.push_back(float(r));
            // Along the ray of 0 degrees, just above it.
            if (r / GridRadiusStep % labelled == 0 && r <= lastLabelled)
                overlay.labels.push_back({{float(centre.x + r), float(centre.y - labelSize)},
                    fillIn(GridRadiusLabel, {czechNumber(r)})});
        }
        for (int k = 0; k < 360 / GridAngleStep; ++k) {
            const double dx = Cos30[k];
            const double dy = sinOfStep(k);
            overlay.rays.push_back(edgePoint(overlay.centre, dx, dy, size));
            // Inside the plot's edge, where the ray meets it; beside the vertical axis rather than
            // on it, where the read-out over the top left corner may reach; below the ray of 0
            // degrees, whose circles' labels are above it.
            const PlotPoint end = overlay.rays.back();
            const double inset = 2.2 * labelSize;
            const double beside = dx == 0 ? 1.8 * labelSize : 0;
            const double below = k == 0 ? labelSize : 0;
            overlay.labels.push_back(
                {{float(end.x - dx * inset + beside), float(end.y + dy * inset + below)},
                    angleLabel(k, view.radians), true});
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
