#pragma once

#include "plotoverlay.h"

#include <cstdint>
#include <string>
#include <vector>

// What a front end paints over the plot's picture, in the plot's own pixels, in order: the overlay
// resolved into circles, lines, dots and texts, so that every front end paints the same overlay
// and a new one costs no front end any code. A front end only paints these, antialiased, and draws
// no line thinner than the overlay's thinnestLine device pixels. Every text is sized to show at
// LeastTextSize logical pixels or more, and every dot at its own size or more, at the overlay's
// displayScale.
struct OverlayShape
{
    enum Kind : std::uint8_t { Circle, Line, Dot, Text } kind = Line;
    // Under the picture's own drawing: painted only where the picture is lighter than the shape's
    // colour (a darkening blend), so that the spiral and the axes lie over it.
    bool underPicture = false;
    std::uint32_t colour = 0; // 0xRRGGBB
    // A circle's or a line's stroke.
    float width = 1;
    // A line's points, joined in order; a circle's or a dot's centre; a text's middle, or the top
    // left corner of the box behind it.
    std::vector<PlotPoint> points;
    // A circle's or a dot's.
    float radius = 0;
    std::string text; // UTF-8
    // The text's height in the plot's pixels; it is set in the front end's own sans-serif face.
    float textSize = 0;
    // A text without a box is centred on its point. A text with one starts `boxPadding` inside the
    // box, which is the text's advance plus twice that padding wide and BoxLineHeight times the
    // text's size high, the text in its middle.
    bool boxed = false;
    std::uint32_t boxColour = 0;
    float boxOpacity = 1;
    float boxPadding = 0;
    bool operator==(const OverlayShape &) const = default;
};

// The height of a text's box for each pixel of the text's size.
inline constexpr float BoxLineHeight = 1.4f;

std::vector<OverlayShape> overlayShapes(const PlotOverlay &overlay);
