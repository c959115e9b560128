/*
 * Copies one rectangle of an indexed picture into 32-bit pixels through a small colour table.
 */
#include "picturebits.h"

void copyPictureBits(
    const ExactPicture &picture, PixelRect changed, std::uint32_t *bits, int stride)
{
    // The colours are fetched once, so that the inner loop only looks them up.
    std::uint32_t colours[3];
    for (int i = 0; i < 3; ++i)
        colours[i] = ExactPicture::colourOf(ExactPicture::Index(i));
    const int width = picture.size().width;
    const std::uint8_t *pixels = picture.pixels().data();
    // Right and bottom are exclusive, and `changed` is not clipped: it must lie inside the
    // picture.
    for (int y = changed.top; y < changed.bottom; ++y) {
        const std::uint8_t *from = pixels + std::size_t(y) * width;
        std::uint32_t *to = bits + std::size_t(y) * stride;
        for (int x = changed.left; x < changed.right; ++x)
            to[x] = colours[from[x]];
    }
}
