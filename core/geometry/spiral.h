#pragma once

#include "extended.h"

#include <cstdint>

// 6 degrees in radians: the double nearest to pi / 30. Dividing the double pi by 30 gives the next
// lower double, which would shift the far end of a long spiral by a pixel.
inline constexpr double StepAngle = 0.10471975511965978;
static_assert(__builtin_bit_cast(std::uint64_t, StepAngle) == 0x3FBACEE9F37BEBD6);

// Degrees the tip turns per piece.
inline constexpr int StepDegrees = 6;

// The spiral being drawn: the angle to reach in degrees, the coefficient in pixels per radian and
// the number of 6-degree pieces drawn so far (a whole number).
struct SpiralState
{
    double fi = 0;
    double a = 0;
    double step = 0;
};

struct PixelPoint
{
    int x;
    int y;
};

// Offsets from the centre are held within this bound, far outside any plot area, so that a huge or
// infinite coefficient still gives a point the canvas can clip to its edge.
inline constexpr int OffsetBound = 1 << 30;

// The tip's angle after n pieces, n StepAngle, and its r for coefficient a, (a n) StepAngle, in
// extended arithmetic: finite for every finite a, negative for a negative a, infinite for an
// infinite a, and NaN for an infinite a at the centre.
Extended tipAngle(double n);
Extended tipRadius(double n, double a);

// The tip of the spiral after n pieces, for coefficient a, around the centre (cx, cy). The
// arithmetic is extended: cos(tipAngle) times tipRadius, each offset cut towards zero, so a point
// never lies further from the centre than the true one.
PixelPoint SpiralPoint(double n, double a, int cx, int cy);

// Whether the spiral has pieces still to draw: fi / 6 > step, compared in extended precision.
bool piecesRemain(const SpiralState &state);

// The tick's decision: one more piece while pieces remain. Returns whether step advanced.
bool advanceStep(SpiralState &state);
