#pragma once

struct Segment
{
    double x0, y0, x1, y1;
};

// Cuts a segment to the part inside the rectangle from (left, top) to (right, bottom) (Liang and
// Barsky). False when none of it is inside. The plot's front ends draw only the part near their
// bitmap: their rasterisers work in fixed point, which far points would overflow.
bool clipSegment(Segment &s, double left, double top, double right, double bottom);
