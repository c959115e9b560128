#pragma once

#include "clipsegment.h"

#include <cstdint>

// Colours as 0xRRGGBB, by their names in the designed form.
enum Colour : std::uint32_t { clBlack = 0x000000, clYellow = 0xFFFF00, clWhite = 0xFFFFFF };

struct PixelSize
{
    int width;
    int height;
    bool operator==(const PixelSize &) const = default;
};

// A point in the plot's own pixels: whole numbers, except where a line was cut short in the
// margin round the bitmap.
struct PlotPoint
{
    float x;
    float y;
    bool operator==(const PlotPoint &) const = default;
};

// One finished drawing operation on the plot's bitmap, as a front end paints it: a line from
// `from` to `to` with a pen of `width` pixels, or a fill whose top left is `from` and bottom right,
// exclusive, `to`. A line paints its start pixel; a 1-pixel line never its end pixel, a wider one
// has round ends and joins that cover both.
struct PlotOperation
{
    enum Kind : std::uint8_t { Line, Fill } kind;
    std::uint8_t width;
    Colour colour;
    PlotPoint from;
    PlotPoint to;
};

// The band a 1-pixel line covers, to be stroked one plot pixel wide with flat ends at any
// resolution: from the far edge of its start pixel to the near edge of its end pixel, along the
// line through the pixels' middles. At one device pixel per plot pixel it covers the pixels the
// line paints; an axis-parallel band is exactly their rectangle.
Segment thinLineBand(const PlotOperation &line);

// What a front end paints for an operation at a ratio other than one, in plot pixels, antialiased:
// a rectangle filled (`from` its top left, `to` its bottom right), or a line `width` wide stroked
// with flat or with round ends and joins. A 1-pixel line is its band, stroked flat; an
// axis-parallel band is filled as its rectangle, whose edges then fall on whole device pixels at a
// whole ratio. A wider line is centred on the grid points it joins.
struct PlotShape
{
    enum Kind : std::uint8_t { Rectangle, FlatLine, RoundLine } kind;
    Colour colour;
    float width;
    PlotPoint from;
    PlotPoint to;
};
// With `thinnest`, no line is thinner than that many plot pixels: a band or a rectangle of a
// 1-pixel line widens about its middle.
PlotShape plotShape(const PlotOperation &op, double thinnest = 0);
