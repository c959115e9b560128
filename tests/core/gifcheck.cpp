#include "gifcheck.h"

#include "spiraltick.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

struct Reader
{
    const std::vector<std::uint8_t> &bytes;
    std::size_t at = 0;
};

int readBytes(GifFileType *gif, GifByteType *out, int count)
{
    auto *reader = static_cast<Reader *>(gif->UserData);
    const std::size_t n = std::min(std::size_t(count), reader->bytes.size() - reader->at);
    std::memcpy(out, reader->bytes.data() + reader->at, n);
    reader->at += n;
    return int(n);
}

bool loopsForever(const SavedImage &image)
{
    for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
        const ExtensionBlock &block = image.ExtensionBlocks[b];
        const ExtensionBlock &next = image.ExtensionBlocks[b + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
            && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0
            && next.Function == CONTINUE_EXT_FUNC_CODE && next.ByteCount == 3 && next.Bytes[0] == 1
            && next.Bytes[1] == 0 && next.Bytes[2] == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<DecodedGif> decodeGif(const std::vector<std::uint8_t> &bytes)
{
    Reader reader{bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, void (*)(GifFileType *)> gif(
        DGifOpen(&reader, readBytes, &error), [](GifFileType *g) {
            if (g)
                DGifCloseFile(g, nullptr);
        });
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || !gif->SColorMap)
        return std::nullopt;
    DecodedGif decoded;
    decoded.size = {gif->SWidth, gif->SHeight};
    for (int i = 0; i < gif->SColorMap->ColorCount; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        decoded.palette.push_back(std::uint32_t(c.Red) << 16 | c.Green << 8 | c.Blue);
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        decoded.loopsForever = decoded.loopsForever || loopsForever(image);
        GraphicsControlBlock control{};
        const GifImageDesc &d = image.ImageDesc;
        if (DGifSavedExtensionToGCB(gif.get(), i, &control) != GIF_OK
            || d.Left + d.Width > gif->SWidth || d.Top + d.Height > gif->SHeight)
            return std::nullopt;
        decoded.frames.push_back({{d.Left, d.Top, d.Left + d.Width, d.Top + d.Height},
            control.DelayTime, control.DisposalMode, control.TransparentColor,
            {image.RasterBits, image.RasterBits + std::size_t(d.Width) * d.Height}});
    }
    return decoded;
}

Replay::Replay(const OkTexts &texts)
{
    replayCommand(state, fields, area, texts);
    OkCommand ok(state, fields, area);
    while (ok.resume()) { }
    device.takeChanged();
}

PixelRect Replay::tick()
{
    spiralTick(state, area);
    return device.takeChanged();
}

std::optional<std::size_t> firstWrongFrame(const DecodedGif &gif, const OkTexts &texts)
{
    Replay replay(texts);
    const PixelSize size = replay.picture().size();
    if (gif.size.width != size.width || gif.size.height != size.height)
        return 0;
    std::vector<std::uint8_t> screen(std::size_t(size.width) * size.height, 0xFF);
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        const GifFrame &frame = gif.frames[i];
        const int width = frame.area.right - frame.area.left;
        for (int y = frame.area.top; y < frame.area.bottom; ++y)
            for (int x = frame.area.left; x < frame.area.right; ++x) {
                const std::uint8_t index
                    = frame.pixels[std::size_t(y - frame.area.top) * width + (x - frame.area.left)];
                if (index != frame.transparent)
                    screen[std::size_t(y) * size.width + x] = index;
            }
        const PixelRect compared = i > 0 ? frame.area | replay.tick() : frame.area;
        for (int y = compared.top; y < compared.bottom; ++y)
            for (int x = compared.left; x < compared.right; ++x)
                if (screen[std::size_t(y) * size.width + x] != replay.picture().pixel(x, y))
                    return i;
    }
    if (screen != replay.picture().pixels())
        return gif.frames.size() - 1;
    return std::nullopt;
}
