// The exact picture copied into the devices' bitmaps: each colour in each format, only the area
// asked for, at the place and row stride given.
#include "pixelcopy.h"

#include <doctest/doctest.h>

#include <cstring>
#include <vector>

TEST_CASE("the picture's pixels into each device's format, the area alone")
{
    ExactPicture picture({6, 4});
    picture.fill(1, 1, 3, 2, clYellow); // (1, 1) and (2, 1) yellow
    picture.line({1, 2}, {4, 2}, 1, clBlack); // (1, 2) to (3, 2) black
    const PixelRect area{1, 1, 4, 3};
    struct Row
    {
        PixelFormat format;
        std::vector<std::uint8_t> white, yellow, black;
    };
    const std::uint16_t white565 = 0xFFFF, yellow565 = 0xFFE0, black565 = 0;
    auto bytes = [](std::uint16_t v) {
        std::vector<std::uint8_t> b(2);
        std::memcpy(b.data(), &v, 2);
        return b;
    };
    const Row rows[] = {
        {PixelFormat::Rgb565, bytes(white565), bytes(yellow565), bytes(black565)},
        {PixelFormat::Rgba8888, {255, 255, 255, 255}, {255, 255, 0, 255}, {0, 0, 0, 255}},
        {PixelFormat::Bgrx8888, {255, 255, 255, 0}, {0, 255, 255, 0}, {0, 0, 0, 0}},
    };
    for (const Row &row : rows) {
        const int size = bytesPerPixel(row.format);
        CAPTURE(size);
        // Two pixels of margin on each row, untouched.
        const std::ptrdiff_t stride = (3 + 2) * size;
        std::vector<std::uint8_t> bitmap(std::size_t(stride * 2), 0x5A);
        copyPicture(picture, area, row.format, bitmap.data(), stride);
        auto at = [&](int x, int y) {
            const auto *p = bitmap.data() + y * stride + x * size;
            return std::vector<std::uint8_t>(p, p + size);
        };
        CHECK(at(0, 0) == row.yellow);
        CHECK(at(1, 0) == row.yellow);
        CHECK(at(2, 0) == row.white);
        CHECK(at(0, 1) == row.black);
        CHECK(at(2, 1) == row.black);
        CHECK(at(3, 0) == std::vector<std::uint8_t>(std::size_t(size), 0x5A));
        CHECK(at(4, 1) == std::vector<std::uint8_t>(std::size_t(size), 0x5A));
    }
}
