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
// The caption's band under the picture, in the image's pixels at that scale, and its text's size.
inline constexpr float CaptionBand = 80;
inline constexpr float CaptionSize = 32;

// The overlay of the spiral `state` on a plot of `size` as the picture shows it: the grid always,
// the tip's position and the angles in radians where they show, laid out for the plot's designed
// size. The kept spirals, the mark and the spacing of the turns go into it where they show.
PlotOverlay shownOverlay(const SpiralState &state, PixelSize size, bool position, bool radians);

// Of the spiral `state` drawn on `plot`, with `overlay` over it (of shownOverlay), its texts set by
// the program's sans-serif face's own advances, at `scale` image pixels a plot pixel.
Drawing shownPicture(const SpiralState &state, const PlotArea &plot, const PlotOverlay &overlay,
    float scale = ShownPictureScale);

// The caption: "a = 20, φ = 804°".
std::string shownCaption(const SpiralState &state);
