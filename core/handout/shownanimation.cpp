#include "shownanimation.h"

#include "filenames.h"
#include "formdesign.h"
#include "gifframes.h"
#include "shownpicture.h"
#include "texts.h"

#include <algorithm>

namespace {

constexpr int Levels = 6;
constexpr std::size_t PaletteSize = 256;
// The last of the palette: a pixel that the frame leaves as the one before showed it.
constexpr std::uint8_t Unchanged = PaletteSize - 1;

std::uint8_t level(std::uint32_t channel)
{
    return std::uint8_t((channel * (Levels - 1) + 127) / 255);
}

// The frames' picture: the painted pixels as indices into a palette of the first frame's colours,
// then a cube of six levels a channel, each pixel that the last frame did not change transparent,
// so that a frame's rectangle from the read-out at the top to the caption at the foot costs little
// more than what changed in it.
class IndexedFrame
{
public:
    IndexedFrame(PixelSize size, const Drawing &first)
        : m_size(size)
        , m_pixels(std::size_t(size.width) * std::size_t(size.height), 0)
        , m_changed(m_pixels.size(), 1)
    {
        const auto add = [&](std::uint32_t rgb) {
            if (m_exact.size() + Levels * Levels * Levels < PaletteSize - 1
                && std::find(m_exact.begin(), m_exact.end(), rgb) == m_exact.end()) {
                m_exact.push_back(rgb);
                m_palette.push_back(
                    {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
            }
        };
        add(0xFFFFFF);
        for (const DrawingShape &shape : first.shapes)
            add(shape.colour);
        m_cube = std::uint8_t(m_palette.size());
        for (int r = 0; r < Levels; ++r)
            for (int g = 0; g < Levels; ++g)
                for (int b = 0; b < Levels; ++b)
                    m_palette.push_back(
                        {std::uint8_t(r * 255 / (Levels - 1)), std::uint8_t(g * 255 / (Levels - 1)),
                            std::uint8_t(b * 255 / (Levels - 1))});
        m_palette.resize(PaletteSize, {0, 0, 0});
    }

    PixelSize size() const { return m_size; }
    std::uint8_t pixel(int x, int y) const
    {
        const std::size_t i = std::size_t(y) * std::size_t(m_size.width) + std::size_t(x);
        return m_changed[i] ? m_pixels[i] : Unchanged;
    }
    const std::vector<AnimatedGif::Rgb> &palette() const { return m_palette; }

    // Takes the painted pixels (any missing white) and gives the rectangle that changed.
    PixelRect take(const std::vector<std::uint32_t> &rgb)
    {
        PixelRect changed{m_size.width, m_size.height, 0, 0};
        for (int y = 0; y < m_size.height; ++y) {
            for (int x = 0; x < m_size.width; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(m_size.width) + std::size_t(x);
                const std::uint8_t index = indexOf(i < rgb.size() ? rgb[i] & 0xFFFFFF : 0xFFFFFF);
                m_changed[i] = m_first || index != m_pixels[i];
                if (!m_changed[i])
                    continue;
                m_pixels[i] = index;
                changed.left = std::min(changed.left, x);
                changed.top = std::min(changed.top, y);
                changed.right = std::max(changed.right, x + 1);
                changed.bottom = std::max(changed.bottom, y + 1);
            }
        }
        m_first = false;
        return changed.left < changed.right ? changed : PixelRect{};
    }

private:
    std::uint8_t indexOf(std::uint32_t rgb)
    {
        if (rgb == m_last)
            return m_lastIndex;
        // The exact colours come first in the palette.
        const auto exact = std::find(m_exact.begin(), m_exact.end(), rgb);
        m_last = rgb;
        m_lastIndex = exact != m_exact.end()
            ? std::uint8_t(exact - m_exact.begin())
            : std::uint8_t(m_cube + (level(rgb >> 16) * Levels + level((rgb >> 8) & 0xFF)) * Levels
                + level(rgb & 0xFF));
        return m_lastIndex;
    }

    PixelSize m_size;
    std::vector<std::uint8_t> m_pixels;
    std::vector<std::uint8_t> m_changed;
    std::vector<AnimatedGif::Rgb> m_palette;
    std::vector<std::uint32_t> m_exact;
    std::uint8_t m_cube = 0;
    std::uint32_t m_last = 0xFFFFFFFF;
    std::uint8_t m_lastIndex = 0;
    bool m_first = true;
};

} // namespace

SpiralAnimation shownAnimation(const OkTexts &texts, const ShownLooks &looks, DrawingRaster &raster)
{
    const DesignedRect design = plotDesign().geometry;
    const PixelSize plotSize{design.width, design.height};
    OkReplay replay(texts, plotSize);
    const SpiralState &state = replay.state();

    SpiralAnimation animation;
    animation.fileName = shownFileName(state, AnimationSuffix);
    if (!replay.drawn())
        return animation;

    const auto frame = [&] {
        PlotOverlay overlay = shownOverlay(state, plotSize, looks.position, looks.radians);
        overlay.kept = looks.kept;
        return shownPicture(state, replay.plot(), overlay, 1);
    };
    const Drawing first = frame();
    IndexedFrame picture({int(first.width), int(first.height)}, first);
    picture.take(raster.paintedPixels(first));
    GifFrames frames(picture, picture.palette(), Unchanged);
    animateTicks(animation, replay, frames, [&] {
        replay.tick();
        return picture.take(raster.paintedPixels(frame()));
    });
    return animation;
}
