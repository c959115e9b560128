#include "turnspacing.h"

#include "extended_trig.h"
#include "numbertext.h"
#include "plotoverlay.h"
#include "texts.h"

#include <cmath>

namespace {

// A whole turn in pieces: 360 / 6.
constexpr int PiecesPerTurn = 360 / StepDegrees;
// The crossings' angles that the line for a negative a names before it goes on with "…".
constexpr int NamedAngles = 3;

} // namespace

// The point of angle φ lies at r = a φ in the direction φ, or, for a negative a, opposite it, in
// the direction φ + 180°. The ray in the direction of the vertex of n pieces therefore crosses the
// spiral at the angles φ = (n + 60 k) 6°, k whole, from φ > 0 up to the angle drawn: at vertices,
// |a| φ from the centre, 2π |a| apart.
TurnSpacing turnSpacing(const SpiralState &state, double n, PixelSize size)
{
    TurnSpacing spacing;
    const double a = state.a;
    if (a == 0) {
        spacing.lines.emplace_back(SpacingNoTurns);
        return spacing;
    }
    const Extended turn = tipRadius(PiecesPerTurn, std::abs(a));
    spacing.lines.push_back(fillIn(
        a < 0 ? SpacingReadoutNegative : SpacingReadout, {czechNumber(a), czechFixed(turn, 1)}));

    const SinCos direction = sinCos(tipAngle(n));
    const double sign = a < 0 ? -1 : 1;
    const double dx = sign * direction.cos.toDouble();
    const double dy = sign * direction.sin.toDouble();
    const PlotPoint centre{float(size.width / 2), float(size.height / 2)};
    spacing.ray = true;
    spacing.end = edgePoint(centre, dx, dy, size);
    const double ex = spacing.end.x - centre.x;
    const double ey = spacing.end.y - centre.y;
    const double length = std::sqrt(ex * ex + ey * ey);

    // The first crossing beyond the centre, and each a turn further.
    const double first
        = std::fmod(n, PiecesPerTurn) == 0 ? PiecesPerTurn : std::fmod(n, PiecesPerTurn);
    // The crossings inside the plot, where the turns are far enough apart to be marked. Each is
    // further out than the last by a turn's distance, so that few lie inside.
    if (turn >= CrossingsSpacingLeast) {
        Extended previous = 0;
        for (double m = first; m <= state.step; m += PiecesPerTurn) {
            const Extended r = tipRadius(m, std::abs(a));
            if (!(r <= length))
                break;
            const PlotPoint at{
                float(centre.x + r.toDouble() * dx), float(centre.y - r.toDouble() * dy)};
            if (!spacing.crossings.empty()) {
                const PlotPoint before = spacing.crossings.back();
                spacing.middles.push_back({(before.x + at.x) / 2, (before.y + at.y) / 2});
                spacing.distances.push_back(fillIn(SpacingDistance, {czechFixed(r - previous, 1)}));
            }
            spacing.crossings.push_back(at);
            previous = r;
        }
    }
    if (a < 0) {
        // The first few crossings of the spiral drawn, inside the plot or beyond it.
        std::string list;
        int named = 0;
        for (double m = first; m <= state.step; m += PiecesPerTurn, ++named) {
            if (named == NamedAngles) {
                list += ", " + std::string(ListGoesOn);
                break;
            }
            list += (list.empty() ? "" : ", ") + czechDegrees(m * StepDegrees);
        }
        const std::string ray = czechDegrees(std::fmod(n * StepDegrees + 180, 360));
        spacing.lines.emplace_back(SpacingOpposite);
        spacing.lines.push_back(list.empty() ? fillIn(SpacingNoCrossing, {ray})
                                             : fillIn(SpacingCrossings, {ray, list}));
    }
    return spacing;
}
