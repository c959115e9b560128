#pragma once

#include "extended.h"

// The program's own sine and cosine of an extended argument, the same on every target: within one
// unit in the last place of the exact value everywhere, and correctly rounded in practice (the
// series is evaluated with twice the extended precision and rounded once). The argument is
// reduced modulo pi/2 with the bits of 2/pi, exactly enough for every finite extended value.
// sin(-x) = -sin(x), sin(+-0) = +-0; an infinite or NaN argument gives the x87's default NaN.
struct SinCos
{
    Extended sin;
    Extended cos;
};

SinCos sinCos(Extended x);
