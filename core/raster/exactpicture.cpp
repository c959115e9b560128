#include "exactpicture.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

using Long = long long;
// Coordinates reach about 2^31 pixels either way; scaled to 1/64 or 1/65536 of a pixel and
// multiplied together they need more than 64 bits, never more than 110.
__extension__ typedef __int128 Wide;

Wide floorDiv(Wide a, Wide b)
{
    const Wide q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Walks a 1-pixel line along its longer axis u, from its end with the smaller u, (u0, v0), towards
// (u1, v1), as the desktop's rasteriser does: the position on the other axis in 16.16 fixed point,
// taken half a step in when v grows with u, advanced each step by the slope cut towards zero.
// Calls visit(u, v) for each u in [u0, u1) that is also in [lo, hi). A line that starts more than
// a step before lo is taken up a step before it, at its exact position there (where the desktop
// cuts a line in floating point): walked from a far point, the slope's error would add up to
// many pixels.
template<typename Visit>
void walk(Long u0, Long v0, Long u1, Long v1, Long lo, Long hi, Visit visit)
{
    const Long du = u1 - u0;
    const Long dv = v1 - v0;
    const Long slope = Long(Wide(dv) * 65536 / du);
    const Long half = slope > 0 ? 1 : 0;
    const Long start = std::max(u0, lo - 1);
    const Wide v = floorDiv(
        Wide(v0) * 131072 * du + Wide(65536) * (2 * (start - u0) + half) * dv, Wide(2) * du);
    for (Long u = std::max(start, lo); u < std::min(u1, hi); ++u)
        visit(u, Long((v + Wide(u - start) * slope) >> 16));
}

// Whether k sqrt(n) < t, exactly.
bool scaledRootBelow(Long k, Wide n, Wide t)
{
    if (k <= 0 && t >= 0)
        return !(k == 0 && t == 0);
    if (k >= 0 && t <= 0)
        return false;
    const Wide kk = Wide(k) * k * n;
    return k > 0 ? kk < t * t : kk > t * t;
}

// A coordinate of a wide pen's half width across a line, in 1/64 of a pixel: c / sqrt(len2) of
// half the width, to the nearest whole number. It is never a half: either sqrt(len2) is
// irrational, or the line's direction is a Pythagorean one, whose coordinates over its length have
// odd denominators.
Long penOffset(Long c, Wide len2, int width)
{
    const Wide target = Wide(64) * width * c;
    // The smallest m with (2m + 1) sqrt(len2) >= target; the offset lies within 32 * width.
    Long lo = -32 * Long(width);
    Long hi = 32 * Long(width);
    while (lo < hi) {
        const Long m = lo + (hi - lo) / 2;
        if (scaledRootBelow(2 * m + 1, len2, target))
            lo = m + 1;
        else
            hi = m;
    }
    return lo;
}

// One side of a wide line's outline, from p to q in 26.6 fixed point, as the desktop's scan
// converter takes it: the rows whose middles it crosses, from the picture's top row at the
// earliest, and the crossing of each row in 16.16, half a pixel on so that the first pixel whose
// middle lies beyond it is the whole part. The crossings step by the slope cut towards zero from
// the first row's, which the scan converter reckons from the side's upper end by that slope too;
// from an end more than `near` rows above the picture, where the desktop has cut the line short in
// floating point, the first row's crossing is exact instead, as the slope's error would add up to
// many pixels.
struct OutlineSide
{
    Long px, py, qx, qy;
    bool crossesRows = false;
    Long top = 0;
    Long bottom = -1;
    Wide x = 0;
    Wide slope = 0;

    OutlineSide(Long px, Long py, Long qx, Long qy, Long near)
        : px(px)
        , py(py)
        , qx(qx)
        , qy(qy)
    {
        Long ax = px, ay = py, bx = qx, by = qy;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        if (ay == by)
            return;
        const Long firstRow = Long(floorDiv(ay + 32, 64));
        top = std::max<Long>(0, firstRow);
        bottom = Long(floorDiv(by - 32, 64));
        crossesRows = top <= bottom;
        const Wide start = 32768 + Wide(ax) * 1024;
        if (bx == ax) {
            x = start;
            return;
        }
        slope = Wide(bx - ax) * 65536 / (by - ay);
        const Wide down = Wide(top) * 65536 + 32768 - Wide(ay) * 1024;
        x = start
            + (firstRow >= -near ? floorDiv(slope * down, 65536)
                                 : floorDiv(Wide(bx - ax) * down, by - ay));
    }

    bool crosses(Long row) const { return crossesRows && row >= top && row <= bottom; }
    // The first column whose middle lies beyond the side in `row`; beyond the rows it crosses,
    // where the line it lies on would cross. Held within 2^40 columns either way, far off the
    // picture still.
    Long crossing(Long row) const
    {
        const Wide limit = Wide(1) << 40;
        return Long(std::clamp((x + Wide(row - top) * slope) >> 16, -limit, limit));
    }
    // Which side of the line through p and q a point in 26.6 lies on, by the sign.
    Wide sideOf(Wide cx, Wide cy) const
    {
        return Wide(qx - px) * (cy - py) - Wide(qy - py) * (cx - px);
    }
};

} // namespace

PixelRect &PixelRect::operator|=(const PixelRect &other)
{
    if (other.empty())
        return *this;
    if (empty())
        return *this = other;
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
    return *this;
}

ExactPicture::Index ExactPicture::indexOf(Colour colour)
{
    return colour == clWhite ? White : colour == clYellow ? Yellow : Black;
}

Colour ExactPicture::colourOf(Index index)
{
    return index == White ? clWhite : index == Yellow ? clYellow : clBlack;
}

ExactPicture::ExactPicture(PixelSize size)
    : m_size{std::max(size.width, 0), std::max(size.height, 0)}
    , m_pixels(std::size_t(m_size.width) * std::size_t(m_size.height), White)
{ }

PixelRect ExactPicture::line(PixelPoint from, PixelPoint to, int width, Colour colour)
{
    if (from.x == to.x && from.y == to.y)
        return {};
    m_ink = indexOf(colour);
    m_call = {};
    if (width <= 1)
        thinLine(from, to);
    else
        wideLine(from, to, width);
    return m_call;
}

PixelRect ExactPicture::fill(int left, int top, int right, int bottom, Colour colour)
{
    m_ink = indexOf(colour);
    m_call = {};
    for (int y = std::max(top, 0); y < std::min(bottom, m_size.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, m_size.width); ++x)
            paint(x, y);
    return m_call;
}

void ExactPicture::paint(long long x, long long y)
{
    if (x < 0 || y < 0 || x >= m_size.width || y >= m_size.height)
        return;
    std::uint8_t &pixel = m_pixels[std::size_t(y) * m_size.width + std::size_t(x)];
    if (pixel == m_ink)
        return;
    pixel = m_ink;
    m_call |= PixelRect{int(x), int(y), int(x) + 1, int(y) + 1};
}

// Along the longer axis, from the start's row or column to the end's, without the end's; the
// start pixel itself whichever way the line runs (the walk goes from the top or left end).
void ExactPicture::thinLine(PixelPoint from, PixelPoint to)
{
    const Long dx = Long(to.x) - from.x;
    const Long dy = Long(to.y) - from.y;
    if (std::abs(dx) < std::abs(dy)) {
        const PixelPoint top = dy > 0 ? from : to;
        const PixelPoint bottom = dy > 0 ? to : from;
        walk(top.y, top.x, bottom.y, bottom.x, 0, m_size.height, [&](Long y, Long x) {
            if (y != to.y)
                paint(x, y);
        });
    } else {
        const PixelPoint left = dx > 0 ? from : to;
        const PixelPoint right = dx > 0 ? to : from;
        walk(left.x, left.y, right.x, right.y, 0, m_size.width, [&](Long x, Long y) {
            if (x != to.x)
                paint(x, y);
        });
    }
    paint(from.x, from.y);
}

// The outline the desktop strokes: the two sides, the line moved by the pen's half width either
// way, cut to 1/64 of a pixel, and a round end of the pen's width round each end point. A pixel is
// painted where its middle lies within. Between the ends the sides decide, row by row, as the scan
// converter sees them; round the ends the pixels whose middles lie within half the width of the end
// point: for the 2-pixel pen the four round it, whose middles lie far from the edge of the round
// end, which the desktop draws as a polygon. A wider pen, which the program never takes, gets
// ends that are exactly round.
void ExactPicture::wideLine(PixelPoint from, PixelPoint to, int width)
{
    const Long x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
    const Long dx = x1 - x0;
    const Long dy = y1 - y0;
    const Wide len2 = Wide(dx) * dx + Wide(dy) * dy;
    const Long nx = penOffset(dy, len2, width);
    const Long ny = penOffset(-dx, len2, width);
    // The plot area hands the desktop the lines whose end points lie within the pen's width and
    // one pixel more round the picture as they are; the outline reaches half the width further.
    const Long near = width + 1 + (width + 1) / 2;
    const OutlineSide first(64 * x0 + nx, 64 * y0 + ny, 64 * x1 + nx, 64 * y1 + ny, near);
    const OutlineSide second(64 * x1 - nx, 64 * y1 - ny, 64 * x0 - nx, 64 * y0 - ny, near);
    // The first side bounds the row on the left when the line runs up, the second when it runs
    // down; seen from a side, the inside lies where the line's own points lie.
    const Wide firstInside = first.sideOf(Wide(64) * x0, Wide(64) * y0);
    const Wide secondInside = second.sideOf(Wide(64) * x0, Wide(64) * y0);
    auto within = [](const OutlineSide &side, bool leftSide, Wide inside, Long col, Long row) {
        if (side.crosses(row)) {
            const Long crossing = side.crossing(row);
            return leftSide ? col >= crossing : col < crossing;
        }
        const Wide at = side.sideOf(Wide(64) * col + 32, Wide(64) * row + 32);
        return at != 0 && (at > 0) == (inside > 0);
    };

    const Long reach = width;
    const Long rowFirst = std::max<Long>(0, std::min(y0, y1) - reach);
    const Long rowLast = std::min<Long>(m_size.height - 1, std::max(y0, y1) + reach);
    for (Long row = rowFirst; row <= rowLast; ++row) {
        Long colFirst = std::max<Long>(0, std::min(x0, x1) - reach);
        Long colLast = std::min<Long>(m_size.width - 1, std::max(x0, x1) + reach);
        if (dy != 0) {
            const Long a = first.crossing(row);
            const Long b = second.crossing(row);
            colFirst = std::max(colFirst, std::min(a, b) - 1);
            colLast = std::min(colLast, std::max(a, b) + 1);
        }
        for (Long col = colFirst; col <= colLast; ++col) {
            // Between the ends: the middle's projection on the line, in doubled coordinates.
            const Wide along = Wide(2 * col + 1 - 2 * x0) * dx + Wide(2 * row + 1 - 2 * y0) * dy;
            if (along >= 0 && along <= 2 * len2 && within(first, dy < 0, firstInside, col, row)
                && within(second, dy > 0, secondInside, col, row))
                paint(col, row);
        }
    }
    const Long radius = width / 2 + 1;
    for (const PixelPoint end : {from, to}) {
        for (Long row = Long(end.y) - radius; row <= Long(end.y) + radius; ++row) {
            for (Long col = Long(end.x) - radius; col <= Long(end.x) + radius; ++col) {
                const Long ex = 2 * (col - end.x) + 1;
                const Long ey = 2 * (row - end.y) + 1;
                if (ex * ex + ey * ey < Long(width) * width)
                    paint(col, row);
            }
        }
    }
}
