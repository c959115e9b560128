#pragma once

#include "exactpicture.h"

#include <cstddef>
#include <cstdint>

// The pixel formats of the devices' bitmaps that take the exact picture as it is.
enum class PixelFormat {
    // 16 bits in the machine's order, five of red, six of green, five of blue: the desktop's
    // bitmap,
    // which holds white, yellow and black exactly.
    Rgb565,
    // Four bytes red, green, blue, alpha: a canvas's image data.
    Rgba8888,
    // Four bytes blue, green, red and an unused one: a Windows device-independent bitmap's.
    Bgrx8888,
};

// Copies the picture's pixels within `area` into a bitmap of `format`: `to` is where the area's top
// left pixel goes, `stride` the bytes from one row of the bitmap to the next.
void copyPicture(const ExactPicture &picture, PixelRect area, PixelFormat format, std::uint8_t *to,
    std::ptrdiff_t stride);

// The bytes one pixel takes in a format.
constexpr int bytesPerPixel(PixelFormat format)
{
    return format == PixelFormat::Rgb565 ? 2 : 4;
}
