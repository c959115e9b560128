#pragma once

#include "exactpicture.h"

#include <cstdint>
#include <span>
#include <vector>

struct GifFileType;

// An animated GIF written into memory, frame by frame, with giflib: a logical screen of the
// picture's size with one colour table, looping forever (the NETSCAPE2.0 extension), and frames
// that each replace a rectangle of it and stay in place for the next ("do not dispose"). Nothing is
// written to a file: the bytes are handed over whole at the end.
class AnimatedGif
{
public:
    struct Rgb
    {
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
    };

    // `palette` holds 2, 4, 8, ... 256 colours, as GIF's colour table does; pixels are indices
    // into it. Throws std::runtime_error with giflib's reason when it fails.
    AnimatedGif(PixelSize size, std::span<const Rgb> palette);
    ~AnimatedGif();
    AnimatedGif(const AnimatedGif &) = delete;
    AnimatedGif &operator=(const AnimatedGif &) = delete;

    // A frame over the rectangle `area` (not empty, within the screen), its pixels row after row,
    // shown for `delay` hundredths of a second; a pixel of the index `transparent`, where that is
    // one, leaves the screen as it is.
    void addFrame(
        PixelRect area, std::span<const std::uint8_t> pixels, int delay, int transparent = -1);

    // Ends the file and hands over its bytes; no frame can be added after.
    std::vector<std::uint8_t> finish();

private:
    void check(int result);

    GifFileType *m_gif = nullptr;
    std::vector<std::uint8_t> m_bytes;
};
