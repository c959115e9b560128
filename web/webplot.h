#pragma once

#include "keptdrawing.h"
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

    const std::vector<PlotOperation> &keptDrawing() const { return m_kept.operations(); }

private:
    void ensureBitmap();
    bool draw(const PlotOperation &op) const;
    bool drawThinLine(const PlotOperation &op) const;
    bool drawWideLine(const PlotOperation &op) const;

    double m_ratio = 1;
    bool m_hasBitmap = false;
    bool m_shown = true;
    Colour m_penColour = clBlack;
    int m_penWidth = 1;
    Colour m_brushColour = clWhite;
    PixelPoint m_pos{0, 0};
    KeptDrawing m_kept;
};
