#pragma once

#include "drawing.h"
#include "plotoverlay.h"

#include <string>

class PlotArea;

// The picture as the plot shows it, for a slide: the picture's own drawing at twice its resolution
// with what shows over it, the grid always among it, and a band under it with a caption of a and
// the angle drawn. The core composes it whole, in the image's pixels, and a front end only paints
// it into an image of its size.
inline constexpr int ShownPictureScale = 2;
// The caption's band under the picture, in the image's pixels, and its text's size.
inline constexpr float CaptionBand = 80;
inline constexpr float CaptionSize = 32;

// What shows over the picture besides the grid: the tip's position, the grid's angles in radians.
struct ShownOverlay
{
    bool position = false;
    bool radians = false;
};

// Of the spiral `state` drawn on `plot`, with its overlay laid out for the plot's designed size.
Drawing shownPicture(const SpiralState &state, const PlotArea &plot, ShownOverlay shown);

// The caption: "a = 20, φ = 804°".
std::string shownCaption(const SpiralState &state);
