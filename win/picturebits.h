#pragma once

#include "exactpicture.h"

#include <cstdint>

// The exact picture's pixels within `changed` into a 32-bit top-down DIB, `stride` pixels a row:
// each colour 0x00RRGGBB, which is blue, green, red and an unused byte in memory.
void copyPictureBits(
    const ExactPicture &picture, PixelRect changed, std::uint32_t *bits, int stride);
