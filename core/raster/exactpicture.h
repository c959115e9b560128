#pragma once

#include "plotoperation.h"
#include "spiral.h"

#include <cstdint>
#include <vector>

// A rectangle of pixels from (left, top) to (right, bottom), both exclusive at the far side.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    // The smallest rectangle that holds this one and `other`.
    PixelRect &operator|=(const PixelRect &other);
    bool operator==(const PixelRect &) const = default;
};

inline PixelRect operator|(PixelRect a, const PixelRect &b)
{
    return a |= b;
}

// The plot's picture at one device pixel per plot pixel, drawn by the core: the exact picture,
// because every pixel follows from the rules' own integer points by integer arithmetic alone, so
// that it is the same wherever the core runs, and it is what every front end shows at that ratio.
// One byte a pixel, row after row, each the index of one of the program's three colours.
//
// The pixel rules are those the desktop program drew with through QPainter, in that rasteriser's
// own fixed point: a 1-pixel line steps
// along its longer axis with a slope cut to 1/65536 and paints its start pixel and never its end
// pixel; a wider line is the outline its pen strokes (round ends of the pen's width, the sides cut
// to 1/64 of a pixel) with the pixels whose middles fall inside; a fill leaves its right and bottom
// edges. A line is drawn from its own end points, however far beyond the picture they lie, and only
// the part over the picture is walked.
class ExactPicture
{
public:
    // The palette, in the order of a GIF's colour table.
    enum Index : std::uint8_t { White, Yellow, Black };
    static Index indexOf(Colour colour);
    static Colour colourOf(Index index);

    // White.
    explicit ExactPicture(PixelSize size);

    PixelSize size() const { return m_size; }
    // Row after row, each pixel an Index.
    const std::vector<std::uint8_t> &pixels() const { return m_pixels; }
    Index pixel(int x, int y) const { return Index(m_pixels[std::size_t(y) * m_size.width + x]); }

    // A line from `from` to `to` with a pen of `width` pixels (1 or more); nothing when the two are
    // the same point. Returns the rectangle of the pixels whose colour it changed.
    PixelRect line(PixelPoint from, PixelPoint to, int width, Colour colour);
    // A fill from (left, top) to (right, bottom), exclusive; returns what it changed.
    PixelRect fill(int left, int top, int right, int bottom, Colour colour);

private:
    void paint(long long x, long long y);
    void thinLine(PixelPoint from, PixelPoint to);
    void wideLine(PixelPoint from, PixelPoint to, int width);

    PixelSize m_size;
    std::vector<std::uint8_t> m_pixels;
    // The drawing call under way: its colour and what it changed.
    Index m_ink = Black;
    PixelRect m_call;
};
