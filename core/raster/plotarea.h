#pragma once

#include "exactpicture.h"
#include "keptdrawing.h"
#include "plotoperation.h"
#include "spiral.h"

#include <optional>

// What a front end does for the plot area: it owns the bitmap and the control that shows it, and
// shows what the plot area hands it: at one device pixel per plot pixel the core's exact picture,
// at any other ratio each operation painted sharp at the device's resolution.
class PlotDevice
{
public:
    // The control's client size in plot pixels, read afresh each time.
    virtual PixelSize clientSize() const = 0;
    // Device pixels for each plot pixel, as the control is shown now.
    virtual double ratio() const = 0;
    // Logical pixels (CSS pixels on a page) for each plot pixel, as the control is shown now: what
    // the texts over the plot are sized by.
    virtual double displayScale() const { return 1; }
    // Makes the bitmap of `size` plot pixels at `ratio`: what it holds is painted over at once,
    // or with `rescale` it holds the picture the old one held, scaled to the new resolution.
    virtual void makeBitmap(PixelSize size, double ratio, bool rescale) = 0;
    // At a ratio of one: the picture's pixels within `changed` go into the bitmap as they are.
    virtual void showPicture(const ExactPicture &picture, PixelRect changed) = 0;
    // At any other ratio: paints one operation into the bitmap, in the shape plotShape(op,
    // thinnest) gives it, no line thinner than `thinnest` plot pixels, and shows the change.
    virtual void paint(const PlotOperation &op, double thinnest) = 0;
    virtual void setVisible(bool visible) = 0;
    // Repaints the control at once, before returning.
    virtual void refresh() = 0;

protected:
    ~PlotDevice() = default;
};

// The most device pixels a plot's bitmap holds: 8 megapixels, 32 MB at four bytes each, and as much
// again while it is rescaled; within what the browsers of phones and tablets allow a canvas. A plot
// shown at a higher ratio is drawn at the highest ratio within this, and shown enlarged.
inline constexpr double MaxBitmapPixels = 1 << 23;

// The plot area as the program's rules draw on it: a bitmap of the control's client size with a
// pen, a brush and a current position. The bitmap is made, and painted white, the first time a
// drawing call needs it, at the control's size then, and is never resized.
//
// Every call becomes finished operations for the device: the pen's width held to 1 ... 255, a
// zero-length line dropped (a 1-pixel line never paints its end pixel, and a wider one leaves no
// dot), a line cut to the part near the bitmap, a fill cut to the bitmap. What was drawn since the
// last fill of the whole area is kept, so that the picture can be drawn again, sharp, when the
// device's ratio changes.
class PlotArea
{
public:
    explicit PlotArea(PlotDevice &device);

    PixelSize clientSize() const { return m_device.clientSize(); }
    double displayScale() const { return m_device.displayScale(); }
    void setPen(Colour colour, int width);
    void setBrush(Colour colour);
    void moveTo(PixelPoint to);
    void lineTo(PixelPoint to);
    // Right and bottom edges exclusive, no outline.
    void fillRect(int left, int top, int right, int bottom);
    void setVisible(bool visible);
    void refresh();

    // Draws the picture again where the device's ratio has changed since the bitmap was drawn.
    void followRatio();
    // The ratio the bitmap is drawn at: the device's, held within MaxBitmapPixels.
    double bitmapRatio() const { return m_ratio; }
    // No line is drawn thinner than this many device pixels: 2 in the presentation view, where the
    // 1-pixel axes would fade from the back of a room. The picture is drawn again for it; at one
    // device pixel per plot pixel it is then drawn from the operations, not the exact picture.
    void setThinnestLine(double devicePixels);

    // The picture at one device pixel per plot pixel, drawn from the rules' own integer points
    // before any cutting, whatever ratio the device shows it at; made with the bitmap.
    const ExactPicture &picture() const { return *m_picture; }

    bool hasBitmap() const { return m_picture.has_value(); }
    // What was drawn since the last fill of the whole area, while there was not too much of it.
    const KeptDrawing &keptDrawing() const { return m_kept; }
    bool isShown() const { return m_shown; }

private:
    void ensureBitmap();
    void redraw();
    void makeWhiteBitmap();
    // Whether the device shows the exact picture: at one device pixel per plot pixel, where no
    // line has to be drawn thicker than it is.
    bool exact() const { return m_ratio == 1 && m_thinnestLine <= 1; }
    // The thinnest line in plot pixels, for the device.
    double thinnest() const { return m_thinnestLine > 1 ? m_thinnestLine / m_ratio : 0; }
    void show(PixelRect changed);
    double boundedRatio() const;
    void draw(const PlotOperation &op);

    PlotDevice &m_device;
    PixelSize m_size{0, 0};
    double m_ratio = 1;
    double m_thinnestLine = 0;
    bool m_shown = true;
    Colour m_penColour = clBlack;
    int m_penWidth = 1;
    Colour m_brushColour = clWhite;
    PixelPoint m_pos{0, 0};
    KeptDrawing m_kept;
    std::optional<ExactPicture> m_picture;
};

// The plot's centre: half its client width and height, cut towards zero.
inline PixelPoint plotCentre(const PlotArea &plot)
{
    const PixelSize size = plot.clientSize();
    return {size.width / 2, size.height / 2};
}
