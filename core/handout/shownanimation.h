#pragma once

#include "drawing.h"
#include "inputcommands.h"
#include "keptspiral.h"
#include "spiralanimation.h"

#include <cstdint>
#include <memory>
#include <vector>

// What paints a drawing: the front end, which alone has the face its texts are set in.
class DrawingRaster
{
public:
    // The drawing painted into an image of its size, one unit a pixel: its pixels row after row,
    // 0xRRGGBB.
    virtual std::vector<std::uint32_t> paintedPixels(const Drawing &drawing) = 0;

protected:
    ~DrawingRaster() = default;
};

// What the animation as shown carries over the picture besides the grid.
struct ShownLooks
{
    bool position = false;
    bool radians = false;
    std::shared_ptr<const std::vector<KeptSpiral>> kept;
};

// The animation of that OK as the plot shows it: each frame the picture as shown at the designed
// size (shownPicture at one image pixel a plot pixel) after OK and after each tick, with the grid,
// the tip's position and the radians where `looks` shows them, the kept spirals with their legend,
// and the caption of a and the angle drawn, painted by `raster`; its ticks, delays and ends as the
// designed animation's. Its colours are those the first frame's shapes name, exactly, and for the
// rest, the edges a painter antialiases, the nearest of six levels of red, green and blue.
SpiralAnimation shownAnimation(
    const OkTexts &texts, const ShownLooks &looks, DrawingRaster &raster);
