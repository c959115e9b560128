#pragma once

#include "plotoverlay.h"
#include "textadvances.h"

#include <cstdint>
#include <string>
#include <vector>

// What a front end paints over the plot's picture, in the plot's own pixels, in order, those under
// the picture first: the overlay resolved into circles, lines, dots, texts and boxes, so that every
// front end paints the same overlay and a new one costs no front end any code. A front end only
// paints these, antialiased, and draws no line thinner than the overlay's thinnestLine device
// pixels. Every text is sized to show at LeastTextSize logical pixels or more, and every dot at its
// own size or more, at the overlay's displayScale.
struct OverlayShape
{
    enum Kind : std::uint8_t { Circle, Line, Dot, Text, Box } kind = Line;
    // Under the picture's own drawing: painted only where the picture is lighter than the shape's
    // colour (a darkening blend), so that the spiral and the axes lie over it.
    bool underPicture = false;
    std::uint32_t colour = 0; // 0xRRGGBB
    // A circle's or a line's stroke.
    float width = 1;
    // A line's dashes: the lengths of its strokes and gaps in turn, in plot pixels, from its start;
    // none for a solid line. A dashed line has flat ends.
    std::vector<float> dashes;
    // A line's points, joined in order; a circle's or a dot's centre; a text's middle, or the top
    // left corner of the box behind it; a box's top left and bottom right corners.
    std::vector<PlotPoint> points;
    // A circle's or a dot's.
    float radius = 0;
    std::string text; // UTF-8
    // The text's height in the plot's pixels; it is set in the front end's own sans-serif face.
    float textSize = 0;
    // The text's advance in that face, as the front end measured it (TextAdvances).
    float advance = 0;
    // A text without a box is centred on its point. A text with one starts `boxPadding` inside the
    // box, which is the text's advance plus twice that padding wide and BoxLineHeight times the
    // text's size high, the text in its middle. A box is filled as a text's box is.
    bool boxed = false;
    std::uint32_t boxColour = 0;
    float boxOpacity = 1;
    float boxPadding = 0;
    bool operator==(const OverlayShape &) const = default;
};

// The mark's dot, in the tip's red, as both are read off the spiral.
inline constexpr std::uint32_t MarkColour = TipColour;
inline constexpr double MarkDotRadius = 4;

// The height of a text's box for each pixel of the text's size.
inline constexpr float BoxLineHeight = 1.4f;

// The overlay's shapes, its texts measured by `advances`. No text lies over another: the grid's
// labels keep clear of the boxes over the plot (the read-out and its lines, the legend, the mark
// and the distances of the turns), moving in along their rays where they can and left out where
// they cannot, and the distances keep clear of each other.
std::vector<OverlayShape> overlayShapes(const PlotOverlay &overlay, TextAdvances &advances);

// The read-out's lines where they show outside the plot, one a line, for the front end's line under
// it; empty where they show over the plot, or there are none.
std::string outsideReadout(const PlotOverlay &overlay);

// The rectangle a text covers, in plot pixels: its box, or one as high round its middle.
struct TextBox
{
    float left;
    float top;
    float right;
    float bottom;
    bool overlaps(const TextBox &other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};
TextBox textBox(const OverlayShape &text);
