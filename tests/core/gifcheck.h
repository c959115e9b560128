#pragma once

#include "exactpicture.h"
#include "inputcommands.h"
#include "plotarea.h"
#include "recordingplot.h"

#include <cstdint>
#include <optional>
#include <vector>

// An animation's GIF read back with giflib's decoder, and held against the core's own pictures: for
// the core's tests and for those of the files that the front ends write.

struct GifFrame
{
    PixelRect area;
    // Hundredths of a second, and the disposal method, from the frame's graphics control.
    int delay;
    int disposal;
    // The index of the pixels that leave the screen as it is, or -1.
    int transparent;
    std::vector<std::uint8_t> pixels;
};

struct DecodedGif
{
    PixelSize size{0, 0};
    // The colour table, 0xRRGGBB each.
    std::vector<std::uint32_t> palette;
    // Whether it has the NETSCAPE2.0 extension that loops it forever.
    bool loopsForever = false;
    std::vector<GifFrame> frames;
};

// Nothing where giflib cannot read it.
std::optional<DecodedGif> decodeGif(const std::vector<std::uint8_t> &bytes);

// The replay that an animation shows: New input, the texts, OK, then a tick at a time, into the
// plot area's exact picture at the designed size.
struct Replay
{
    SilentDevice device;
    PlotArea area{device};
    SpiralState state;
    TestFields fields;

    explicit Replay(const OkTexts &texts);
    const ExactPicture &picture() const { return area.picture(); }
    // One tick; what it changed.
    PixelRect tick();
};

// The first frame that, composed over the frames before it, differs from the replay's picture
// after as many ticks; nothing where every frame is that picture. Equal after the first frame,
// the two stay equal where neither the next frame nor the next tick changes anything, so each later
// frame is compared where either does, and the last one whole.
std::optional<std::size_t> firstWrongFrame(const DecodedGif &gif, const OkTexts &texts);
