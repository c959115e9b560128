#pragma once

#include "plotoperation.h"

#include <cstdint>
#include <string>
#include <vector>

// One shape of a drawing the core composes whole and a front end only paints, in the drawing's own
// units (millimetres on a printed page, pixels in an image), antialiased, in order, each over what
// is painted before it.
struct DrawingShape
{
    // A rectangle from its first point (top left) to its second (bottom right); a line joining its
    // points in order; a circle round its point; a text on its point.
    enum Kind : std::uint8_t { Rectangle, Line, Circle, Text } kind = Line;
    std::uint32_t colour = 0; // 0xRRGGBB
    float opacity = 1;
    // Painted only where what is under it is lighter than its colour (a darkening blend).
    bool darken = false;
    // Cut to the drawing's clip rectangle.
    bool clipped = false;
    // A rectangle or a circle is filled, or stroked `width` wide; a line is always stroked.
    bool filled = false;
    float width = 0;
    // A line's ends and joins round, or its ends flat and its joins mitred.
    bool roundEnds = true;
    // A line's dashes: the lengths of its strokes and gaps in turn, from its start; none for a
    // solid line.
    std::vector<float> dashes;
    std::vector<PlotPoint> points;
    float radius = 0;
    // A text's UTF-8, its size (the height of its em), set in the front end's sans-serif face,
    // regular or bold, with its baseline through its point, and starting, centred or ending there.
    std::string text;
    float textSize = 0;
    bool bold = false;
    enum Anchor : std::uint8_t { Start, Middle, End } anchor = Start;
    bool operator==(const DrawingShape &) const = default;
};

struct Drawing
{
    // Its extent in its units, from (0, 0).
    float width = 0;
    float height = 0;
    // What the shapes marked `clipped` are cut to: left, top, right, bottom.
    float clip[4] = {0, 0, 0, 0};
    std::vector<DrawingShape> shapes;
    bool operator==(const Drawing &) const = default;
};
