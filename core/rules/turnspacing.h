#pragma once

#include "plotoperation.h"
#include "spiral.h"

#include <cstdint>
#include <string>
#include <vector>

// The spacing of the turns: a ray from the centre crosses the spiral r = a φ at distances 2π |a|
// apart, which the overlay shows along the ray through a vertex of the spiral drawn so far.

// Turns closer than this many plot pixels are not marked one by one: they would fill the ray.
inline constexpr double CrossingsSpacingLeast = 4;

// The ray and its crossings: a dark red that reads on white, yellow and the spiral's black.
inline constexpr std::uint32_t SpacingColour = 0x9A0A3C;
inline constexpr float SpacingWidth = 1.5f;
inline constexpr double CrossingDotRadius = 3;

struct TurnSpacing
{
    // The ray from the centre to the plot's edge, where there is one (a spiral with a = 0 has
    // none), through the points of the angles that differ from the vertex's by whole turns.
    bool ray = false;
    PlotPoint end{0, 0};
    // Where it crosses the spiral drawn so far inside the plot, from the centre outwards, each as
    // r = a φ gives it; between each two neighbours, the middle and the text of their distance.
    std::vector<PlotPoint> crossings;
    std::vector<PlotPoint> middles;
    std::vector<std::string> distances; // UTF-8
    // What it says, a line each: "vzdálenost závitů 2π · 20 = 125,7 px", and for a negative a where
    // the ray crosses the spiral.
    std::vector<std::string> lines;
    bool operator==(const TurnSpacing &) const = default;
};

// The spacing along the ray through the vertex after n pieces of the spiral drawn so far (step
// pieces of the coefficient a), on a plot of `size`. The centre is its grid point, where the
// spiral's pen is centred.
TurnSpacing turnSpacing(const SpiralState &state, double n, PixelSize size);
