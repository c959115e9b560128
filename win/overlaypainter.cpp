/*
 * Paints overlay shapes over a private copy of the plot's picture and tells which areas have to be
 * shown again. show() sorts the shapes into those under and those over the picture and compares
 * them with the ones before. compose() then merges the picture with the layer of the lower shapes
 * pixel by pixel and lets GDI+ paint the upper ones on the result. The copy, the layer and the
 * fonts are made when first needed and made anew after resize(), which has to give a size before
 * compose() can paint at all.
 */
#include "overlaypainter.h"

#include "formfont.h"
#include "gdiplusstart.h"
#include "wide.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The colour's alpha is straight, not premultiplied. An opacity of 0.5 gives lround(127.5) = 128;
// the casts to BYTE drop the higher bits of `rgb`.
Gdiplus::Color colourOf(std::uint32_t rgb, float opacity = 1)
{
    return Gdiplus::Color(
        BYTE(std::lround(opacity * 255)), BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb));
}

// Pixel centres at half a pixel, as the core's shapes take them; texts antialiased in grey, which
// a layer with transparency keeps.
void prepare(Gdiplus::Graphics &graphics)
{
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

// The typographic format: no room added round the text, its spaces measured, one line.
std::unique_ptr<Gdiplus::StringFormat> textFormat(Gdiplus::StringAlignment along)
{
    auto format
        = std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
    format->SetFormatFlags(format->GetFormatFlags()
        | Gdiplus::StringFormatFlagsMeasureTrailingSpaces | Gdiplus::StringFormatFlagsNoWrap
        | Gdiplus::StringFormatFlagsNoClip);
    format->SetAlignment(along);
    // Centres the line between the top and bottom of the layout rectangle, which paintText()
    // counts on for both of its cases.
    format->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    return format;
}

// The device pixels that an antialiased shape within these bounds touches.
RECT touched(float left, float top, float right, float bottom)
{
    // One pixel more on each side than the rounding gives: 10.3 to 20.6 becomes 9 to 22, with the
    // right and bottom edges exclusive as usual in a RECT.
    return {LONG(std::floor(left)) - 1, LONG(std::floor(top)) - 1, LONG(std::ceil(right)) + 1,
        LONG(std::ceil(bottom)) + 1};
}

// A premultiplied colour channel over the picture's, darkening it only.
std::uint32_t darkened(std::uint32_t picture, std::uint32_t layer, int shift)
{
    const std::uint32_t under = picture >> shift & 0xFF;
    const std::uint32_t alpha = layer >> 24;
    // The layer's channel is premultiplied, so only the picture's is weighted; 127 rounds the
    // division. Black at alpha 128 over 200 gives 0 + (200 * 127 + 127) / 255 = 100.
    const std::uint32_t over = (layer >> shift & 0xFF) + (under * (255 - alpha) + 127) / 255;
    // Taking the lesser value keeps dark ink as it is: where the picture is 0, the result is 0
    // whatever the layer holds.
    return std::min(under, over) << shift;
}

} // namespace

OverlayPainter::OverlayPainter() = default;

OverlayPainter::~OverlayPainter()
{
    // The graphics object goes before the image it draws on, and both go before the DIB section
    // whose pixels they use.
    m_copyGraphics.reset();
    m_copyImage.reset();
    m_fonts.clear();
    // GDI does not delete a bitmap that is selected into a device context. Members are destroyed
    // in reverse order, m_copyBitmap before m_copyDc, so the context gets its first bitmap back
    // here.
    if (m_copyDc && m_emptyBitmap)
        SelectObject(m_copyDc.get(), m_emptyBitmap);
}

void OverlayPainter::resize(PixelSize size, double scale)
{
    m_size = size;
    m_scale = scale;
    m_layer.clear();
    m_layerStale = true;
    m_copyGraphics.reset();
    m_copyImage.reset();
    // The null pointer makes makeCopy() build a copy of the new size; the old bitmap stays
    // selected in the context until then.
    m_copy = nullptr;
    // Cached fonts are sized in device pixels, so they hold for one scale only.
    m_fonts.clear();
    // The shapes' bounds at the new scale.
    m_under.clear();
    m_over.clear();
    // Works on a copy, as show() assigns to m_shown. The areas it returns are not passed on: after
    // a resize the caller has the whole bitmap to show again.
    show(PlotOverlay(m_shown));
}

std::vector<RECT> OverlayPainter::show(const PlotOverlay &overlay)
{
    m_shown = overlay;
    std::vector<OverlayShape> under, over;
    // Each list keeps the order in which the shapes came, which is also the order they are painted
    // in.
    for (OverlayShape &shape : overlayShapes(overlay, m_advances))
        (shape.underPicture ? under : over).push_back(std::move(shape));
    std::vector<RECT> changed;
    // Shapes in the layer have no bounds of their own, so a change to one of them marks the whole
    // bitmap. A new thinnest line does too, since it alters widths without altering a shape.
    if (under != m_under || overlay.thinnestLine != m_thinnest) {
        m_under = std::move(under);
        // Set before boundsOf() is called below, whose line widths depend on it.
        m_thinnest = overlay.thinnestLine;
        m_layerStale = true;
        changed.push_back({0, 0, m_size.width, m_size.height});
    }
    std::vector<Bounded> bounded;
    for (OverlayShape &shape : over) {
        // The bounds have to be worked out before the shape is moved away.
        const RECT bounds = boundsOf(shape);
        bounded.push_back({std::move(shape), bounds});
    }
    // Compares old and new shapes place by place. From A, B to A, C, D it reports the old bounds
    // of B, which must be cleared, and the new ones of C and D. A shape put in at the front shifts
    // the others, so they are compared with different neighbours.
    for (std::size_t i = 0; i < std::max(bounded.size(), m_over.size()); ++i) {
        if (i < bounded.size() && i < m_over.size() && bounded[i].shape == m_over[i].shape)
            continue;
        if (i < m_over.size())
            changed.push_back(m_over[i].bounds);
        if (i < bounded.size())
            changed.push_back(bounded[i].bounds);
    }
    m_over = std::move(bounded);
    return changed;
}

HDC OverlayPainter::compose(const std::uint32_t *picture, const RECT &area)
{
    RECT within{};
    const RECT bitmap{0, 0, m_size.width, m_size.height};
    makeCopy();
    // Without a copy, or with an area wholly outside the bitmap, nothing is painted and the
    // context is returned as it stands.
    if (!m_copy || !IntersectRect(&within, &area, &bitmap))
        return m_copyDc.get();
    paintLayer();
    // GDI may batch its calls, so its pending work on the bitmap has to end before the pixels are
    // written directly.
    GdiFlush();
    // Opaque, so that GDI+ paints over it as over any opaque picture.
    for (LONG y = within.top; y < within.bottom; ++y) {
        const std::size_t row = std::size_t(y) * m_size.width;
        for (LONG x = within.left; x < within.right; ++x) {
            const std::uint32_t p = picture[row + x];
            // A layer pixel of 0 is fully transparent, and an empty layer counts as 0 everywhere:
            // the picture's pixel then passes unchanged.
            const std::uint32_t l = m_layer.empty() ? 0 : m_layer[row + x];
            m_copy[row + x] = 0xFF000000
                | (l == 0 ? p : darkened(p, l, 16) | darkened(p, l, 8) | darkened(p, l, 0));
        }
    }
    if (!m_over.empty()) {
        Gdiplus::Graphics &graphics = *m_copyGraphics;
        // Only the pixels within this area were reset to the picture. Without the clip, a shape
        // reaching beyond it would be blended a second time there, and its soft edges would grow
        // darker or harder.
        graphics.SetClip(Gdiplus::Rect(
            within.left, within.top, within.right - within.left, within.bottom - within.top));
        for (const Bounded &b : m_over) {
            RECT both{};
            if (IntersectRect(&both, &b.bounds, &within))
                paint(graphics, b.shape);
        }
        // The caller reads the pixels through GDI, so GDI+ must have finished writing them.
        graphics.Flush(Gdiplus::FlushIntentionSync);
    }
    return m_copyDc.get();
}

// The copy is a DIB section of the picture's size, with a GDI+ bitmap over the same pixels.
void OverlayPainter::makeCopy()
{
    if (m_copy || m_size.width <= 0 || m_size.height <= 0)
        return;
    startGdiPlus();
    void *bits = nullptr;
    Bitmap bitmap = topDownBitmap(m_size.width, m_size.height, &bits);
    // m_copy stays null here, so the next compose() tries again.
    if (!bitmap)
        return;
    if (!m_copyDc)
        m_copyDc.reset(CreateCompatibleDC(nullptr));
    // Selecting the new bitmap releases the previous one, which the assignment below can then
    // replace. Only the first bitmap released, the context's own, is kept for the destructor.
    const HGDIOBJ old = SelectObject(m_copyDc.get(), bitmap.get());
    if (!m_emptyBitmap)
        m_emptyBitmap = old;
    m_copyBitmap = std::move(bitmap);
    m_copy = static_cast<std::uint32_t *>(bits);
    // Uses the DIB section's memory in place, at four bytes a pixel. GDI+ does not own that
    // memory, so m_copyBitmap must outlast this image.
    m_copyImage = std::make_unique<Gdiplus::Bitmap>(m_size.width, m_size.height, m_size.width * 4,
        PixelFormat32bppPARGB, reinterpret_cast<BYTE *>(m_copy));
    m_copyGraphics = std::make_unique<Gdiplus::Graphics>(m_copyImage.get());
    prepare(*m_copyGraphics);
}

void OverlayPainter::paintLayer()
{
    if (!m_layerStale)
        return;
    m_layerStale = false;
    m_layer.clear();
    // With nothing to paint the layer stays empty, which saves its memory and the blending in
    // compose().
    if (m_under.empty())
        return;
    m_layer.resize(std::size_t(m_size.width) * m_size.height, 0);
    startGdiPlus();
    Gdiplus::Bitmap layer(m_size.width, m_size.height, m_size.width * 4, PixelFormat32bppPARGB,
        reinterpret_cast<BYTE *>(m_layer.data()));
    Gdiplus::Graphics graphics(&layer);
    prepare(graphics);
    for (const OverlayShape &shape : m_under)
        paint(graphics, shape);
    // Ends the drawing into m_layer before compose() reads it.
    graphics.Flush(Gdiplus::FlushIntentionSync);
}

// No line thinner than the overlay's thinnest, in device pixels.
float OverlayPainter::lineWidth(const OverlayShape &shape) const
{
    return float(std::max(shape.width * m_scale, m_thinnest));
}

void OverlayPainter::paint(Gdiplus::Graphics &graphics, const OverlayShape &shape)
{
    const float s = float(m_scale);
    // A shape of any kind needs at least one point, here and in boundsOf().
    const PlotPoint at = shape.points.front();
    switch (shape.kind) {
    case OverlayShape::Circle: {
        Gdiplus::Pen pen(colourOf(shape.colour), lineWidth(shape));
        const float r = shape.radius * s;
        graphics.DrawEllipse(&pen, at.x * s - r, at.y * s - r, 2 * r, 2 * r);
        break;
    }
    case OverlayShape::Line: {
        Gdiplus::Pen pen(colourOf(shape.colour), lineWidth(shape));
        // GDI+ counts a dash pattern in pen widths; a dashed line's ends stay flat.
        if (!shape.dashes.empty()) {
            // A dash of 6 plot pixels at scale 2, with a pen 3 device pixels wide, becomes 6 * 2 /
            // 3 = 4 pen widths.
            std::vector<Gdiplus::REAL> dashes;
            for (const float length : shape.dashes)
                dashes.push_back(length * s / lineWidth(shape));
            pen.SetDashPattern(dashes.data(), INT(dashes.size()));
            pen.SetDashCap(Gdiplus::DashCapFlat);
        }
        std::vector<Gdiplus::PointF> points;
        for (const PlotPoint &p : shape.points)
            points.emplace_back(p.x * s, p.y * s);
        graphics.DrawLines(&pen, points.data(), INT(points.size()));
        break;
    }
    case OverlayShape::Dot: {
        Gdiplus::SolidBrush brush(colourOf(shape.colour));
        const float r = shape.radius * s;
        graphics.FillEllipse(&brush, at.x * s - r, at.y * s - r, 2 * r, 2 * r);
        break;
    }
    case OverlayShape::Text:
        paintText(graphics, shape);
        break;
    case OverlayShape::Box: {
        // The first point is the top left corner and the last the bottom right one.
        const PlotPoint end = shape.points.back();
        Gdiplus::SolidBrush fill(colourOf(shape.boxColour, shape.boxOpacity));
        graphics.FillRectangle(&fill, at.x * s, at.y * s, (end.x - at.x) * s, (end.y - at.y) * s);
        break;
    }
    }
}

// A text without a box centred on its point; a boxed one after its padding, in the middle of the
// box's height, the box as wide as the text's advance and the padding on both sides.
void OverlayPainter::paintText(Gdiplus::Graphics &graphics, const OverlayShape &shape)
{
    const float s = float(m_scale);
    const std::wstring text = widen(shape.text);
    const PlotPoint at = shape.points.front();
    Gdiplus::SolidBrush ink(colourOf(shape.colour));
    if (!shape.boxed) {
        const auto format = textFormat(Gdiplus::StringAlignmentCenter);
        // The rectangle only gives the text something to be centred in: size 10 at scale 1 makes
        // it 400 wide and 40 high round the point. Longer text runs past it, as the format neither
        // wraps nor clips.
        const float half = 2 * shape.textSize * s;
        graphics.DrawString(text.c_str(), INT(text.size()), &font(shape.textSize),
            Gdiplus::RectF(at.x * s - 10 * half, at.y * s - half, 20 * half, 2 * half),
            format.get(), &ink);
        return;
    }
    // boundsOf() works out the same rectangle for a boxed text, so the two have to change
    // together.
    const Gdiplus::RectF box(at.x * s, at.y * s, (shape.advance + 2 * shape.boxPadding) * s,
        BoxLineHeight * shape.textSize * s);
    Gdiplus::SolidBrush background(colourOf(shape.boxColour, shape.boxOpacity));
    graphics.FillRectangle(&background, box);
    const auto format = textFormat(Gdiplus::StringAlignmentNear);
    graphics.DrawString(text.c_str(), INT(text.size()), &font(shape.textSize),
        Gdiplus::RectF(box.X + shape.boxPadding * s, box.Y, box.Width, box.Height), format.get(),
        &ink);
}

// The fonts are held by pointer, so a returned reference stays good when the list grows, but not
// after resize() clears it.
Gdiplus::Font &OverlayPainter::font(float textSize)
{
    for (const auto &[size, font] : m_fonts) {
        if (size == textSize)
            return *font;
    }
    startGdiPlus();
    m_fonts.emplace_back(textSize,
        std::make_unique<Gdiplus::Font>(overlayFaceName().c_str(),
            Gdiplus::REAL(textSize * m_scale), Gdiplus::FontStyleRegular, Gdiplus::UnitPixel));
    return *m_fonts.back().second;
}

double OverlayPainter::Advances::measure(std::string_view utf8, double size)
{
    startGdiPlus();
    // Nothing is drawn on this single pixel; it only provides a graphics object to measure with,
    // prepared as for painting.
    Gdiplus::Bitmap one(1, 1, PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(&one);
    prepare(graphics);
    const std::wstring text = widen(utf8);
    const Gdiplus::Font font(overlayFaceName().c_str(), Gdiplus::REAL(size),
        Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const auto format = textFormat(Gdiplus::StringAlignmentNear);
    Gdiplus::RectF measured;
    graphics.MeasureString(
        text.c_str(), INT(text.size()), &font, Gdiplus::PointF(0, 0), format.get(), &measured);
    return measured.Width;
}

RECT OverlayPainter::boundsOf(const OverlayShape &shape)
{
    const float s = float(m_scale);
    const PlotPoint at = shape.points.front();
    switch (shape.kind) {
    case OverlayShape::Circle:
    case OverlayShape::Dot: {
        // Half of a circle's line lies outside its radius. A dot has no line and merely gets a
        // little more room.
        const float r = shape.radius * s + lineWidth(shape) / 2;
        return touched(at.x * s - r, at.y * s - r, at.x * s + r, at.y * s + r);
    }
    case OverlayShape::Line: {
        float left = at.x, right = at.x, top = at.y, bottom = at.y;
        for (const PlotPoint &p : shape.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        const float half = lineWidth(shape) / 2;
        return touched(left * s - half, top * s - half, right * s + half, bottom * s + half);
    }
    case OverlayShape::Box: {
        const PlotPoint end = shape.points.back();
        return touched(at.x * s, at.y * s, end.x * s, end.y * s);
    }
    case OverlayShape::Text:
        break;
    }
    // Both kinds of text take the height of a box line; without a box it is spread evenly above
    // and below the point.
    const float height = BoxLineHeight * shape.textSize * s;
    if (shape.boxed)
        return touched(at.x * s, at.y * s, at.x * s + (shape.advance + 2 * shape.boxPadding) * s,
            at.y * s + height);
    const float half = shape.advance * s / 2;
    return touched(at.x * s - half, at.y * s - height / 2, at.x * s + half, at.y * s + height / 2);
}
