#include "spiralanimation.h"

#include "animatedgif.h"
#include "exactpicture.h"
#include "filenames.h"
#include "formdesign.h"
#include "okreplay.h"
#include "spiral.h"
#include "texts.h"

#include <cmath>
#include <utility>

namespace {

// White, yellow, black, and a fourth that no pixel uses: a GIF's colour table holds a power of two.
constexpr AnimatedGif::Rgb Palette[] = {{255, 255, 255}, {255, 255, 0}, {0, 0, 0}, {0, 0, 0}};

// Writes the frames one behind, so that the last is known when it is written and gets the long
// delay; the frames of ticks that changed nothing wait too, as they are dropped when the animation
// stops early after them.
class Frames
{
public:
    explicit Frames(const ExactPicture &picture)
        : m_picture(picture)
        , m_gif(picture.size(), Palette)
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
        m_gif.addFrame(m_area, m_pixels, unchanged > 0 ? FrameDelay : delay);
        for (int i = 0; i < unchanged; ++i)
            writeUnchanged(i + 1 < unchanged ? FrameDelay : delay);
    }

    // A tick that changed nothing is still a frame: the top left pixel, as it is.
    void writeUnchanged(int delay)
    {
        const std::uint8_t corner[] = {m_corner};
        m_gif.addFrame({0, 0, 1, 1}, corner, delay);
    }

    const ExactPicture &m_picture;
    AnimatedGif m_gif;
    PixelRect m_area;
    std::vector<std::uint8_t> m_pixels;
    std::uint8_t m_corner = 0;
    int m_unchanged = 0;
};

} // namespace

SpiralAnimation spiralAnimation(const OkTexts &texts)
{
    const DesignedRect design = plotDesign().geometry;
    OkReplay replay(texts, {design.width, design.height});
    const SpiralState &state = replay.state();

    SpiralAnimation animation;
    animation.fileName = plotFileName(state, AnimationSuffix);
    if (!replay.drawn())
        return animation;

    replay.takeChanged();
    Frames frames(replay.plot().picture());
    int ticks = 0;
    while (ticks < AnimationTickLimit && piecesRemain(state)) {
        frames.add(replay.tick());
        ++ticks;
    }
    const bool complete = !piecesRemain(state);
    using End = SpiralAnimation::End;
    animation.end = complete   ? End::Complete
        : std::isinf(state.fi) ? End::StoppedEndless
                               : End::StoppedTooLong;
    animation.ticks = complete ? ticks : ticks - frames.unchangedAtEnd();
    animation.gif = frames.finish(complete);
    return animation;
}
