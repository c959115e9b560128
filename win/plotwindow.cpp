#include "plotwindow.h"

#include "gdiplusstart.h"
#include "pixelcopy.h"
#include "plotaccessible.h"
#include "wide.h"

#include <gdiplus.h>

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace {

const wchar_t className[] = L"SpiralaPlot";

Gdiplus::Color gdiColour(Colour c)
{
    return Gdiplus::Color(255, BYTE(c >> 16), BYTE(c >> 8), BYTE(c));
}

} // namespace

void PlotWindow::registerClass(HINSTANCE instance)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
}

PlotWindow::PlotWindow(HWND parent, HINSTANCE instance, const std::wstring &accessibleName)
{
    m_window = CreateWindowExW(0, className, accessibleName.c_str(),
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, nullptr, instance, this);
}

PlotWindow::~PlotWindow()
{
    if (m_accessible) {
        m_accessible->disconnect();
        m_accessible->Release();
    }
    m_pen.reset();
    m_graphics.reset();
    m_gdiBitmap.reset();
    if (m_dc && m_emptyBitmap)
        SelectObject(m_dc.get(), m_emptyBitmap);
}

LRESULT CALLBACK PlotWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    auto *self = reinterpret_cast<PlotWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->m_window == window) {
        switch (message) {
        case WM_PAINT:
            self->onPaint();
            return 0;
        case WM_GETOBJECT:
            return self->onGetObject(wParam, lParam);
        // Only the left button marks: the right one opens the plot's menu.
        case WM_LBUTTONDOWN:
            if (self->m_pressed)
                self->m_pressed({float(GET_X_LPARAM(lParam) / self->m_scale),
                    float(GET_Y_LPARAM(lParam) / self->m_scale)});
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void PlotWindow::onPaint()
{
    PaintDc paint(m_window);
    if (m_bitmap)
        copyTo(paint, paint.area());
}

// The bitmap's device pixels go one to one onto the screen's, with the overlay over them.
void PlotWindow::copyTo(HDC dc, const RECT &r)
{
    const HDC from = m_overlay.empty() ? m_dc.get() : m_overlay.compose(m_bits, r);
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, from, r.left, r.top, SRCCOPY);
}

// What changed shows at once, where the window shows: drawn on the window rather than left to its
// next paint, which under wine costs ten times as much to ask for. A paint still draws what was
// covered.
void PlotWindow::show(const RECT &area)
{
    if (!m_bitmap || !IsWindowVisible(m_window))
        return;
    WindowDc dc(m_window);
    copyTo(dc, area);
}

void PlotWindow::setOverlay(const PlotOverlay &overlay)
{
    for (const RECT &r : m_overlay.show(overlay))
        show(r);
}

// Made when a screen reader first asks for it.
LRESULT PlotWindow::onGetObject(WPARAM wParam, LPARAM lParam)
{
    if (LONG(lParam) == OBJID_CLIENT) {
        if (!m_accessible) {
            m_accessible = new PlotAccessible(m_window, windowText());
            m_accessible->setDescription(m_description);
            m_accessible->setAnnouncement(m_announcement);
        }
        return LresultFromObject(__uuidof(IAccessible), wParam, m_accessible);
    }
    return DefWindowProcW(m_window, WM_GETOBJECT, wParam, lParam);
}

void PlotWindow::setScale(double scale)
{
    m_scale = scale;
    m_graphics.reset();
    m_gdiBitmap.reset();
}

std::wstring PlotWindow::windowText() const
{
    std::wstring text(std::size_t(GetWindowTextLengthW(m_window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(m_window, text.data(), int(text.size()))));
    return text;
}

PixelSize PlotWindow::clientSize() const
{
    RECT r{};
    GetClientRect(m_window, &r);
    return {int(std::lround(r.right / m_scale)), int(std::lround(r.bottom / m_scale))};
}

// Pixels partly covered count. What the new bitmap holds is painted over at once, or, with
// `rescale`, it is the old picture scaled.
void PlotWindow::makeBitmap(PixelSize size, double ratio, bool rescale)
{
    const PixelSize device{int(std::ceil(size.width * ratio)), int(std::ceil(size.height * ratio))};
    void *bits = nullptr;
    Bitmap bitmap = topDownBitmap(device.width, device.height, &bits);
    if (!bitmap)
        return;
    if (rescale && m_bitmap) {
        startGdiPlus();
        Gdiplus::Bitmap from(m_bitmapSize.width, m_bitmapSize.height, m_bitmapSize.width * 4,
            PixelFormat32bppRGB, reinterpret_cast<BYTE *>(m_bits));
        Gdiplus::Bitmap to(device.width, device.height, device.width * 4, PixelFormat32bppRGB,
            static_cast<BYTE *>(bits));
        Gdiplus::Graphics graphics(&to);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        graphics.DrawImage(&from, 0, 0, device.width, device.height);
    }
    m_graphics.reset();
    m_gdiBitmap.reset();
    if (!m_dc)
        m_dc.reset(CreateCompatibleDC(nullptr));
    const HGDIOBJ old = SelectObject(m_dc.get(), bitmap.get());
    if (!m_emptyBitmap)
        m_emptyBitmap = old;
    m_bitmap = std::move(bitmap);
    m_bits = static_cast<std::uint32_t *>(bits);
    m_bitmapSize = device;
    m_overlay.resize(device, ratio);
    InvalidateRect(m_window, nullptr, FALSE);
}

void PlotWindow::showPicture(const ExactPicture &picture, PixelRect changed)
{
    if (!m_bitmap || picture.size().width > m_bitmapSize.width
        || picture.size().height > m_bitmapSize.height)
        return;
    GdiFlush();
    const std::ptrdiff_t stride = std::ptrdiff_t(m_bitmapSize.width) * 4;
    copyPicture(picture, changed, PixelFormat::Bgrx8888,
        reinterpret_cast<std::uint8_t *>(m_bits) + changed.top * stride + changed.left * 4, stride);
    show(changed.left, changed.top, changed.right, changed.bottom);
}

// In plot pixels scaled to the bitmap's, with pixel centres at half a pixel: a whole coordinate is
// a pixel's corner, as the core's shapes take it.
void PlotWindow::paint(const PlotOperation &op, double thinnest)
{
    if (!m_bitmap)
        return;
    if (!m_graphics) {
        startGdiPlus();
        // GDI+'s own format, which it paints fastest: every pixel it paints is opaque, the white
        // fill first, so premultiplied colours are the plain ones.
        m_gdiBitmap = std::make_unique<Gdiplus::Bitmap>(m_bitmapSize.width, m_bitmapSize.height,
            m_bitmapSize.width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE *>(m_bits));
        m_graphics = std::make_unique<Gdiplus::Graphics>(m_gdiBitmap.get());
        m_graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        m_graphics->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        m_graphics->ScaleTransform(Gdiplus::REAL(m_scale), Gdiplus::REAL(m_scale));
    }
    GdiFlush();
    Gdiplus::Graphics &graphics = *m_graphics;
    const PlotShape shape = plotShape(op, thinnest);
    const Gdiplus::Color colour = gdiColour(shape.colour);
    const float left = std::min(shape.from.x, shape.to.x),
                right = std::max(shape.from.x, shape.to.x);
    const float top = std::min(shape.from.y, shape.to.y),
                bottom = std::max(shape.from.y, shape.to.y);
    if (shape.kind == PlotShape::Rectangle) {
        Gdiplus::SolidBrush brush(colour);
        graphics.FillRectangle(&brush, left, top, right - left, bottom - top);
        show(left, top, right, bottom);
        return;
    }
    // The spiral's pieces all take the same pen, which is kept.
    if (!m_pen || m_penShape.kind != shape.kind || m_penShape.colour != shape.colour
        || m_penShape.width != shape.width) {
        m_pen = std::make_unique<Gdiplus::Pen>(colour, shape.width);
        const Gdiplus::LineCap cap
            = shape.kind == PlotShape::FlatLine ? Gdiplus::LineCapFlat : Gdiplus::LineCapRound;
        m_pen->SetLineCap(cap, cap, Gdiplus::DashCapFlat);
        m_pen->SetLineJoin(Gdiplus::LineJoinRound);
        m_penShape = shape;
    }
    graphics.DrawLine(m_pen.get(), shape.from.x, shape.from.y, shape.to.x, shape.to.y);
    // The pen reaches its width beyond the ends.
    const float margin = shape.width;
    show(left - margin, top - margin, right + margin, bottom + margin);
}

// An area of plot pixels, in the device pixels it covers.
void PlotWindow::show(double left, double top, double right, double bottom)
{
    show(RECT{LONG(std::floor(left * m_scale)), LONG(std::floor(top * m_scale)),
        LONG(std::ceil(right * m_scale)), LONG(std::ceil(bottom * m_scale))});
}

void PlotWindow::setVisible(bool visible)
{
    ShowWindow(m_window, visible ? SW_SHOWNA : SW_HIDE);
}

void PlotWindow::refresh()
{
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void PlotWindow::describe(const std::string &description)
{
    m_description = widen(description);
    if (m_accessible)
        m_accessible->setDescription(m_description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, m_window, OBJID_CLIENT, CHILDID_SELF);
}

// Screen readers that follow live regions read the new value; others hear of the value's change.
void PlotWindow::announce(const std::wstring &announcement, bool aloud)
{
    m_announcement = announcement;
    if (m_accessible)
        m_accessible->setAnnouncement(m_announcement);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, m_window, OBJID_CLIENT, CHILDID_SELF);
    if (aloud)
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, m_window, OBJID_CLIENT, CHILDID_SELF);
}
