#pragma once

#include "exactpicture.h"

#include <windows.h>

#include <cstdint>
#include <vector>

// The picture as a PNG file's bytes, made by the system's imaging component (WIC): 24-bit colour,
// at `dotsPerInch`. `pixels` are 0x00RRGGBB, row after row from the top. Nothing where the
// component fails; `error` then holds its code.
std::vector<std::uint8_t> encodePng(
    const std::uint32_t *pixels, PixelSize size, double dotsPerInch, HRESULT &error);
