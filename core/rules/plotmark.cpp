#include "plotmark.h"

#include "plotoverlay.h"

#include <algorithm>
#include <cmath>

// The true vertex after n pieces lies s n from the centre, s = |a| StepAngle, and the drawn one
// less than a pixel from it on each axis. A vertex whose true radius differs from the point's by
// more than the best distance found and two pixels is therefore further away: from the pieces whose
// radius is the point's, the search goes both ways until that holds, over about a turn and a half.
double nearestVertex(const SpiralState &state, PixelPoint centre, PlotPoint at)
{
    const double last = state.step;
    const double slope = std::abs(state.a) * StepAngle;
    // Every vertex is the centre: a = 0, or truncation keeps each offset below a pixel.
    if (!(slope * last >= 1))
        return last;
    // An infinite a puts every vertex but the centre beyond any plot.
    if (!std::isfinite(slope))
        return 0;
    const double dx = at.x - double(centre.x);
    const double dy = at.y - double(centre.y);
    const double radius = std::sqrt(dx * dx + dy * dy);
    double best = std::clamp(std::floor(radius / slope), 0.0, last);
    double bestSquare = 0;
    const auto distanceSquare = [&](double n) {
        const PixelPoint v = SpiralPoint(n, state.a, centre.x, centre.y);
        const double vx = double(v.x) - at.x;
        const double vy = double(v.y) - at.y;
        return vx * vx + vy * vy;
    };
    bestSquare = distanceSquare(best);
    const auto consider = [&](double n) {
        const double d = distanceSquare(n);
        if (d < bestSquare || (d == bestSquare && n > best)) {
            bestSquare = d;
            best = n;
        }
    };
    const double middle = best;
    bool outwards = true;
    bool inwards = true;
    for (double k = 1; outwards || inwards; ++k) {
        const double reach = std::sqrt(bestSquare) + 2;
        outwards = outwards && middle + k <= last && slope * (middle + k) - radius <= reach;
        inwards = inwards && middle - k >= 0 && radius - slope * (middle - k) <= reach;
        if (outwards)
            consider(middle + k);
        if (inwards)
            consider(middle - k);
    }
    return best;
}

OverlayMark plotMark(const SpiralState &state, double n, PixelSize size)
{
    const PixelPoint v = SpiralPoint(n, state.a, size.width / 2, size.height / 2);
    return {{float(v.x), float(v.y)}, vertexReadout(n, state.a)};
}
