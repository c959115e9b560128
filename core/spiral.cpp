#include "spiral.h"

#include <cmath>

namespace {

// Truncation towards zero. An offset beyond the bound (from a coefficient of about 1e9 or more) is
// held at the bound, and a NaN offset (an infinite coefficient at step 0) counts as 0: converting
// either to int directly would be undefined.
int truncOffset(long double offset)
{
    if (std::isnan(offset))
        return 0;
    if (offset >= OffsetBound)
        return OffsetBound;
    if (offset <= -OffsetBound)
        return -OffsetBound;
    return static_cast<int>(offset);
}

} // namespace

PixelPoint SpiralPoint(double n, double a, int cx, int cy)
{
    const long double angle = static_cast<long double>(n) * StepAngle;
    const long double radius = (static_cast<long double>(a) * n) * StepAngle;
    return {cx + truncOffset(std::cos(angle) * radius), cy - truncOffset(std::sin(angle) * radius)};
}

bool piecesRemain(const SpiralState &state)
{
    return static_cast<long double>(state.fi) / StepDegrees > state.step;
}

bool advanceStep(SpiralState &state)
{
    if (!piecesRemain(state))
        return false;
    state.step += 1;
    return true;
}
