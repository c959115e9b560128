#pragma once

#include "handles.h"
#include "overlayshapes.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Gdiplus {
class Bitmap;
class Font;
class Graphics;
class RectF;
} // namespace Gdiplus

// What shows over the plot's picture on the screen and never in it: the core's overlay shapes,
// painted antialiased by GDI+ into a copy of the picture, in the plot's pixels scaled as the
// picture is. The shapes under the picture are painted into a layer of their own, which darkens
// the copy only where the picture is lighter; the others go over everything. Texts are set in
// Segoe UI, the system's own sans-serif face.
class OverlayPainter
{
public:
    OverlayPainter();
    ~OverlayPainter();
    OverlayPainter(const OverlayPainter &) = delete;
    OverlayPainter &operator=(const OverlayPainter &) = delete;

    // The picture's bitmap is `size` device pixels now, at `scale` of them to a plot pixel.
    void resize(PixelSize size, double scale);
    // The overlay to show from now on; the areas of the bitmap, in device pixels, that then show
    // otherwise.
    std::vector<RECT> show(const PlotOverlay &overlay);
    bool empty() const { return m_under.empty() && m_over.empty(); }

    // The picture's pixels (0x00RRGGBB, row after row, the bitmap's size) within `area`, with the
    // overlay over them: the device context that holds them, at the same place.
    HDC compose(const std::uint32_t *picture, const RECT &area);

private:
    struct Bounded
    {
        OverlayShape shape;
        RECT bounds;
    };

    void paint(Gdiplus::Graphics &graphics, const OverlayShape &shape);
    void paintText(Gdiplus::Graphics &graphics, const OverlayShape &shape);
    RECT boundsOf(const OverlayShape &shape);
    float lineWidth(const OverlayShape &shape) const;
    Gdiplus::Font &font(float textSize);
    // The layer of the shapes under the picture, painted where it is stale.
    void paintLayer();
    void makeCopy();

    // The texts measured in the face they are painted in, in plot pixels, with no rounding to
    // the device's pixels, so that one measure holds at every scale.
    class Advances final : public TextAdvances
    {
    protected:
        double measure(std::string_view utf8, double size) override;
    };

    Advances m_advances;
    PixelSize m_size{0, 0};
    double m_scale = 1;
    PlotOverlay m_shown;
    double m_thinnest = 0;
    std::vector<OverlayShape> m_under;
    std::vector<Bounded> m_over;
    // The shapes under the picture, premultiplied 0xAARRGGBB over transparency.
    std::vector<std::uint32_t> m_layer;
    bool m_layerStale = true;
    // The copy of the picture that the screen shows, with GDI+ over it.
    MemoryDc m_copyDc;
    Bitmap m_copyBitmap;
    HGDIOBJ m_emptyBitmap = nullptr;
    std::uint32_t *m_copy = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> m_copyImage;
    std::unique_ptr<Gdiplus::Graphics> m_copyGraphics;
    std::vector<std::pair<float, std::unique_ptr<Gdiplus::Font>>> m_fonts;
};
