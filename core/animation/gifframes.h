#pragma once

#include "animatedgif.h"
#include "okreplay.h"
#include "spiralanimation.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

// Writes the frames of a picture of indices into the palette (its size() and pixel(x, y)) one
// behind, so that the last is known when it is written and gets the long
// delay; the frames of ticks that changed nothing wait too, as they are dropped when the animation
// stops early after them.
template<class Picture>
class GifFrames
{
public:
    // A pixel of the index `transparent`, where that is one, leaves the one before as it is.
    GifFrames(
        const Picture &picture, std::span<const AnimatedGif::Rgb> palette, int transparent = -1)
        : m_picture(picture)
        , m_gif(picture.size(), palette)
        , m_transparent(transparent)
    {
        hold({0, 0, picture.size().width, picture.size().height});
    }

    void add(PixelRect changed)
    {
        if (changed.empty()) {
            ++m_unchanged;
            return;
        }
        writeHeld(FrameDelay, m_unchanged);
        hold(changed);
    }

    // The ticks at the end that changed nothing.
    int unchangedAtEnd() const { return m_unchanged; }

    // With `unchanged`, the frames of the ticks at the end that changed nothing are written too.
    std::vector<std::uint8_t> finish(bool unchanged)
    {
        if (unchanged && m_unchanged > 0) {
            writeHeld(FrameDelay, m_unchanged - 1);
            writeUnchanged(LastFrameDelay);
        } else {
            writeHeld(LastFrameDelay, 0);
        }
        return m_gif.finish();
    }

private:
    void hold(PixelRect area)
    {
        m_area = area;
        m_pixels.clear();
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                m_pixels.push_back(m_picture.pixel(x, y));
        m_corner = m_picture.pixel(0, 0);
        m_unchanged = 0;
    }

    // The held frame, then `unchanged` frames of ticks that changed nothing.
    void writeHeld(int delay, int unchanged)
    {
        m_gif.addFrame(m_area, m_pixels, unchanged > 0 ? FrameDelay : delay, m_transparent);
        for (int i = 0; i < unchanged; ++i)
            writeUnchanged(i + 1 < unchanged ? FrameDelay : delay);
    }

    // A tick that changed nothing is still a frame: the top left pixel, as it is.
    void writeUnchanged(int delay)
    {
        const std::uint8_t corner[] = {m_corner};
        m_gif.addFrame({0, 0, 1, 1}, corner, delay, m_transparent);
    }

    const Picture &m_picture;
    AnimatedGif m_gif;
    int m_transparent;
    PixelRect m_area;
    std::vector<std::uint8_t> m_pixels;
    std::uint8_t m_corner = 0;
    int m_unchanged = 0;
};

// The ticks of `replay` after OK, each through `tick`, which gives what of the frames' picture it
// changed, until the spiral is complete or as far as an animation goes; the animation's end, its
// ticks and its GIF.
template<class Picture, class Tick>
void animateTicks(
    SpiralAnimation &animation, const OkReplay &replay, GifFrames<Picture> &frames, Tick tick)
{
    const SpiralState &state = replay.state();
    int ticks = 0;
    while (ticks < AnimationTickLimit && piecesRemain(state)) {
        frames.add(tick());
        ++ticks;
    }
    const bool complete = !piecesRemain(state);
    using End = SpiralAnimation::End;
    animation.end = complete   ? End::Complete
        : std::isinf(state.fi) ? End::StoppedEndless
                               : End::StoppedTooLong;
    animation.ticks = complete ? ticks : ticks - frames.unchangedAtEnd();
    animation.gif = frames.finish(complete);
}
