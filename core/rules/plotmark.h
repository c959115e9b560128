#pragma once

#include "plotoperation.h"
#include "spiral.h"

#include <string>

// A mark on the spiral drawn so far, at one of its vertices, where the user points: its angle and
// radius read off as the tip's are.

// The vertex of the spiral drawn so far (step pieces of the coefficient a, round `centre`) nearest
// to the point `at` in plot pixels, by the number of pieces up to it; of two as near, the later.
// Where every vertex is the centre (a = 0, or the spiral drawn within a pixel), the tip.
double nearestVertex(const SpiralState &state, PixelPoint centre, PlotPoint at);

struct OverlayMark
{
    // The vertex, at the grid point the spiral's pen is centred on, and what it reads.
    PlotPoint at{0, 0};
    std::string readout; // UTF-8
    bool operator==(const OverlayMark &) const = default;
};

// The mark at the vertex after n pieces, on a plot of `size`.
OverlayMark plotMark(const SpiralState &state, double n, PixelSize size);
