#pragma once

#include "spiral.h"

#include <cstdint>

// Colours as 0xRRGGBB, by their names in the designed form.
enum Colour : std::uint32_t { clBlack = 0x000000, clYellow = 0xFFFF00, clWhite = 0xFFFFFF };

struct PixelSize
{
    int width;
    int height;
};

// The plot area as the program's rules draw on it: a bitmap of the control's client size with a
// pen, a brush and a current position, and the control that shows it. The bitmap is made, white,
// the first time a drawing call needs it. A 1-pixel line paints its start pixel but not its end
// pixel; a wider pen has round ends that cover both. FillRect's right and bottom edges are
// exclusive. Whatever lies outside the bitmap is clipped.
class PlotSurface
{
public:
    virtual PixelSize clientSize() const = 0;
    virtual void setPen(Colour colour, int width) = 0;
    virtual void setBrush(Colour colour) = 0;
    virtual void moveTo(PixelPoint to) = 0;
    virtual void lineTo(PixelPoint to) = 0;
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    virtual void setVisible(bool visible) = 0;
    // Repaints the control at once, before returning.
    virtual void refresh() = 0;

protected:
    ~PlotSurface() = default;
};

// The plot's centre: half its client width and height, cut towards zero.
inline PixelPoint plotCentre(const PlotSurface &plot)
{
    const PixelSize size = plot.clientSize();
    return {size.width / 2, size.height / 2};
}
