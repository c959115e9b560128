#include "pixelcopy.h"

#include <array>
#include <cstring>

namespace {

// The three colours of the picture as the format writes them, each in its bytes.
std::array<std::array<std::uint8_t, 4>, 3> palette(PixelFormat format)
{
    std::array<std::array<std::uint8_t, 4>, 3> colours{};
    for (int i = 0; i < 3; ++i) {
        const Colour c = ExactPicture::colourOf(ExactPicture::Index(i));
        const std::uint8_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
        switch (format) {
        case PixelFormat::Rgb565: {
            const std::uint16_t packed = std::uint16_t((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
            std::memcpy(colours[i].data(), &packed, sizeof packed);
            break;
        }
        case PixelFormat::Rgba8888:
            colours[i] = {r, g, b, 0xFF};
            break;
        case PixelFormat::Bgrx8888:
            colours[i] = {b, g, r, 0};
            break;
        }
    }
    return colours;
}

} // namespace

void copyPicture(const ExactPicture &picture, PixelRect area, PixelFormat format, std::uint8_t *to,
    std::ptrdiff_t stride)
{
    const auto colours = palette(format);
    const std::size_t size = std::size_t(bytesPerPixel(format));
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint8_t *pixel = to + (y - area.top) * stride;
        for (int x = area.left; x < area.right; ++x, pixel += size)
            std::memcpy(pixel, colours[picture.pixel(x, y)].data(), size);
    }
}
