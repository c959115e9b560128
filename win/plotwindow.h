#pragma once

#include "handles.h"
#include "overlaypainter.h"
#include "plotarea.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PlotAccessible;
namespace Gdiplus {
class Bitmap;
class Graphics;
class Pen;
} // namespace Gdiplus

// The plot area's control: a child window that shows the plot's bitmap, a DIB section, and the
// device the core's plot area draws on. Until the rules make the bitmap it paints nothing, and the
// window's background shows. At one device pixel per plot pixel the bitmap holds the core's exact
// picture; at another ratio (the form scaled for another density) each operation is painted into
// it antialiased, with GDI+, at the screen's resolution. The overlay shows over it on the screen
// only, so that the bitmap copied and saved is the picture alone.
class PlotWindow final : public PlotDevice
{
public:
    static void registerClass(HINSTANCE instance);

    PlotWindow(HWND parent, HINSTANCE instance, const std::wstring &accessibleName);
    ~PlotWindow();
    PlotWindow(const PlotWindow &) = delete;
    PlotWindow &operator=(const PlotWindow &) = delete;

    HWND handle() const { return m_window; }
    // Device pixels for each plot pixel: the form's scale.
    void setScale(double scale);

    PixelSize clientSize() const override;
    double ratio() const override { return m_scale; }
    // The window's device pixels are its logical ones, as the program is aware of each
    // monitor's density.
    double displayScale() const override { return m_scale; }
    void makeBitmap(PixelSize size, double ratio, bool rescale) override;
    void showPicture(const ExactPicture &picture, PixelRect changed) override;
    void paint(const PlotOperation &op, double thinnest) override;
    void setVisible(bool visible) override;
    void refresh() override;

    // What shows over the picture on the screen and never in it: the polar grid, the tip's
    // position, the kept spirals, the mark and the spacing of the turns.
    void setOverlay(const PlotOverlay &overlay);
    // Called with the point a click of the left button is at, in plot pixels.
    void onPressed(std::function<void(PlotPoint)> pressed) { m_pressed = std::move(pressed); }

    bool hasBitmap() const { return m_bitmap != nullptr; }
    // The bitmap's pixels, 0x00RRGGBB, row after row from the top, and its size in device pixels.
    const std::uint32_t *bits() const { return m_bits; }
    PixelSize bitmapSize() const { return m_bitmapSize; }
    // The device pixels per inch the bitmap is drawn at.
    double dotsPerInch() const { return 96 * m_scale; }

    // What screen readers are told of the plot: its description, and once each announcement,
    // read `aloud` unless something else reads it.
    void describe(const std::string &description);
    void announce(const std::wstring &announcement, bool aloud);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void onPaint();
    LRESULT onGetObject(WPARAM wParam, LPARAM lParam);
    void copyTo(HDC dc, const RECT &area);
    void show(const RECT &area);
    void show(double left, double top, double right, double bottom);
    // Its name for screen readers, as it was made with.
    std::wstring windowText() const;

    HWND m_window = nullptr;
    std::function<void(PlotPoint)> m_pressed;
    double m_scale = 1;
    MemoryDc m_dc;
    Bitmap m_bitmap;
    HGDIOBJ m_emptyBitmap = nullptr;
    std::uint32_t *m_bits = nullptr;
    PixelSize m_bitmapSize{0, 0};
    // GDI+ over the bitmap's pixels at other ratios, made with the first operation it paints.
    std::unique_ptr<Gdiplus::Bitmap> m_gdiBitmap;
    std::unique_ptr<Gdiplus::Graphics> m_graphics;
    std::unique_ptr<Gdiplus::Pen> m_pen;
    PlotShape m_penShape{};
    OverlayPainter m_overlay;
    PlotAccessible *m_accessible = nullptr;
    std::wstring m_description;
    std::wstring m_announcement;
};
