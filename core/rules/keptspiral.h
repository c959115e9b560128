#pragma once

#include "plotoperation.h"

#include <cstdint>
#include <string>
#include <vector>

// Spirals kept over the plot to compare with the one drawn now: each as replay draws its OK, in a
// colour and a line style of its own.

// At most this many are kept; another takes the place of the oldest, and its look.
inline constexpr int KeptSpiralLimit = 4;

// A kept spiral's look: a colour that viewers with any of the common colour blindnesses tell from
// the others, from the palette of Okabe and Ito (blue, vermillion, bluish green, reddish purple:
// its four that read on white at 3 : 1 or more), and a line style that still tells them apart in
// greyscale: solid, dashed, dotted, dash-dot. The dashes are the lengths of strokes and gaps in
// turn, in plot pixels; zeros end them.
struct KeptLook
{
    std::uint32_t colour;
    float dashes[4];
};
inline constexpr KeptLook KeptLooks[KeptSpiralLimit] = {
    {0x0072B2, {0, 0, 0, 0}},
    {0xD55E00, {8, 4, 0, 0}},
    {0x009E73, {2, 3, 0, 0}},
    {0xCC79A7, {9, 3, 2, 3}},
};
// The dashes of a look, none for a solid line.
inline std::vector<float> dashesOf(const KeptLook &look)
{
    std::vector<float> dashes;
    for (const float length : look.dashes) {
        if (length > 0)
            dashes.push_back(length);
    }
    return dashes;
}
// The pen of a kept spiral, as wide as the spiral's own.
inline constexpr float KeptSpiralWidth = 2;

struct KeptSpiral
{
    // The pieces replay draws for the OK near the plot, in plot pixels, joined into lines where
    // one ends at the next one's start. They run through the grid points that the spiral's pen of
    // two pixels is centred on, so that a kept spiral lies exactly on the same spiral drawn again.
    std::vector<std::vector<PlotPoint>> lines;
    // Its entry in the legend: "a = 20, φ = 800°".
    std::string legend;
    // Its look, of KeptLooks.
    int look = 0;
    bool operator==(const KeptSpiral &) const = default;
};
