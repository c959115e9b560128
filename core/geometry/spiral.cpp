#include "spiral.h"

#include "extended_trig.h"

namespace {

// Truncation towards zero. An offset beyond the bound (from a coefficient of about 1e9 or more) is
// held at the bound, and a NaN offset (an infinite coefficient at step 0) counts as 0: converting
// either to int directly would be undefined.
int truncOffset(Extended offset)
{
    if (isnan(offset))
        return 0;
    if (offset >= OffsetBound)
        return OffsetBound;
    if (offset <= -OffsetBound)
        return -OffsetBound;
    return static_cast<int>(offset.truncate());
}

} // namespace

Extended tipAngle(double n)
{
    return Extended(n) * StepAngle;
}

Extended tipRadius(double n, double a)
{
    return (Extended(a) * n) * StepAngle;
}

PixelPoint SpiralPoint(double n, double a, int cx, int cy)
{
    const Extended radius = tipRadius(n, a);
    const SinCos tip = sinCos(tipAngle(n));
    return {cx + truncOffset(tip.cos * radius), cy - truncOffset(tip.sin * radius)};
}

bool piecesRemain(const SpiralState &state)
{
    return Extended(state.fi) / StepDegrees > state.step;
}

bool advanceStep(SpiralState &state)
{
    if (!piecesRemain(state))
        return false;
    state.step += 1;
    return true;
}
