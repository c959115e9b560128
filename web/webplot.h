#pragma once

#include "plotsurface.h"

#include <cstdint>
#include <vector>

// The page's plot area: a canvas that the program's rules draw on in the plot's own pixels (561 x
// 577 as designed), at as many device pixels for each as the page shows it with.
//
// A plot pixel (x, y) is the square from (x, y) to (x + 1, y + 1), drawn at device resolution. A
// 1-pixel line is the band over the pixels it paints, its start pixel and not its end pixel: for
// the axis-parallel lines the program draws, exactly that rectangle of pixels, so that at one
// device pixel per plot pixel they are exact. A wider pen has round ends and joins and is centred
// on the grid points it joins, antialiased. Anything outside the bitmap is clipped; a zero-length
// line paints nothing.
//
// The drawing since the last fill of the whole area is kept, so that a change of ratio draws the
// picture again sharp.
class WebPlot : public PlotSurface
{
public:
    // Device pixels for each plot pixel; a change draws the picture again.
    void setRatio(double ratio);
    bool hasBitmap() const { return m_hasBitmap; }
    bool isShown() const { return m_shown; }

    PixelSize clientSize() const override;
    void setPen(Colour colour, int width) override;
    void setBrush(Colour colour) override;
    void moveTo(PixelPoint to) override { m_pos = to; }
    void lineTo(PixelPoint to) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void setVisible(bool visible) override;
    void refresh() override;

    // One drawing operation as kept: a line from `from` to `to`, or a fill whose top left is `from`
    // and bottom right, exclusive, `to`.
    struct Operation
    {
        enum Kind : std::uint8_t { Line, Fill } kind;
        std::uint8_t width;
        Colour colour;
        PixelPoint from;
        PixelPoint to;
    };
    const std::vector<Operation> &keptDrawing() const { return m_history; }

    // At most this many operations are kept (768 KiB); beyond that the drawing is dropped and a
    // change of ratio rescales the bitmap instead. An endless spiral keeps only the pieces that
    // show, a few hundred for a = 20.
    static constexpr std::size_t HistoryLimit = 1 << 15;

private:
    void ensureBitmap();
    bool draw(const Operation &op) const;
    bool drawThinLine(const Operation &op) const;
    bool drawWideLine(const Operation &op) const;
    void record(const Operation &op);

    double m_ratio = 1;
    bool m_hasBitmap = false;
    bool m_shown = true;
    Colour m_penColour = clBlack;
    int m_penWidth = 1;
    Colour m_brushColour = clWhite;
    PixelPoint m_pos{0, 0};
    std::vector<Operation> m_history;
    bool m_historyWhole = true;
};
