#include "animatedgif.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

int appendBytes(GifFileType *gif, const GifByteType *bytes, int count)
{
    auto *out = static_cast<std::vector<std::uint8_t> *>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

[[noreturn]] void fail(int error)
{
    const char *reason = GifErrorString(error);
    throw std::runtime_error(std::string("GIF: ") + (reason ? reason : "unknown error"));
}

} // namespace

AnimatedGif::AnimatedGif(PixelSize size, std::span<const Rgb> palette)
{
    int error = 0;
    m_gif = EGifOpen(&m_bytes, appendBytes, &error);
    if (!m_gif)
        fail(error);
    std::vector<GifColorType> colours;
    for (const Rgb &c : palette)
        colours.push_back({c.red, c.green, c.blue});
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> map(
        GifMakeMapObject(int(colours.size()), colours.data()), GifFreeMapObject);
    if (!map)
        throw std::runtime_error("GIF: a colour table of " + std::to_string(colours.size())
            + " colours, not a power of two up to 256");
    // An animation's extensions are GIF89a's.
    EGifSetGifVersion(m_gif, true);
    check(EGifPutScreenDesc(m_gif, size.width, size.height, 8, 0, map.get()));
    // Loop forever: the application extension NETSCAPE2.0, its sub-block 1 with a count of 0.
    const GifByteType loop[] = {1, 0, 0};
    check(EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0"));
    check(EGifPutExtensionBlock(m_gif, sizeof loop, loop));
    check(EGifPutExtensionTrailer(m_gif));
}

AnimatedGif::~AnimatedGif()
{
    if (m_gif)
        EGifCloseFile(m_gif, nullptr);
}

void AnimatedGif::addFrame(
    PixelRect area, std::span<const std::uint8_t> pixels, int delay, int transparent)
{
    const GraphicsControlBlock control{
        DISPOSE_DO_NOT, false, delay, transparent >= 0 ? transparent : NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    check(EGifPutImageDesc(m_gif, area.left, area.top, width, height, false, nullptr));
    // giflib masks the row it is given in place.
    std::vector<GifPixelType> row(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        const auto start = pixels.begin() + std::ptrdiff_t(y) * width;
        std::copy(start, start + width, row.begin());
        check(EGifPutLine(m_gif, row.data(), width));
    }
}

std::vector<std::uint8_t> AnimatedGif::finish()
{
    int error = 0;
    GifFileType *gif = std::exchange(m_gif, nullptr);
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        fail(error);
    return std::move(m_bytes);
}

void AnimatedGif::check(int result)
{
    if (result == GIF_ERROR)
        fail(m_gif->Error);
}
