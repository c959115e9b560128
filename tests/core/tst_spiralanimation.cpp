// The animation's GIF, read back with giflib's decoder: every frame rebuilt from its rectangle
// against the exact picture after as many ticks, the delays, the loop, where it stops and when
// there is none.
#include "exactpicture.h"
#include "plotarea.h"
#include "plotcommands.h"
#include "recordingplot.h"
#include "spiral.h"
#include "spiralanimation.h"
#include "spiraltick.h"

#include <doctest/doctest.h>
#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Frame
{
    PixelRect area;
    int delay;
    int disposal;
    std::vector<std::uint8_t> pixels;
};

// A GIF read back: its screen, whether it loops forever, and its frames.
struct DecodedGif
{
    PixelSize size{0, 0};
    std::vector<GifColorType> palette;
    bool loopsForever = false;
    std::vector<Frame> frames;
};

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

DecodedGif decode(const std::vector<std::uint8_t> &bytes)
{
    Reader reader{bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, void (*)(GifFileType *)> gif(
        DGifOpen(&reader, readBytes, &error), [](GifFileType *g) { DGifCloseFile(g, nullptr); });
    REQUIRE(gif);
    REQUIRE(DGifSlurp(gif.get()) == GIF_OK);
    DecodedGif decoded;
    decoded.size = {gif->SWidth, gif->SHeight};
    REQUIRE(gif->SColorMap);
    decoded.palette.assign(
        gif->SColorMap->Colors, gif->SColorMap->Colors + gif->SColorMap->ColorCount);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
            const ExtensionBlock &block = image.ExtensionBlocks[b];
            const ExtensionBlock &next = image.ExtensionBlocks[b + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0
                && next.Function == CONTINUE_EXT_FUNC_CODE && next.ByteCount == 3
                && next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0)
                decoded.loopsForever = true;
        }
        GraphicsControlBlock control{};
        REQUIRE(DGifSavedExtensionToGCB(gif.get(), i, &control) == GIF_OK);
        const GifImageDesc &d = image.ImageDesc;
        REQUIRE(d.Left + d.Width <= gif->SWidth);
        REQUIRE(d.Top + d.Height <= gif->SHeight);
        decoded.frames.push_back({{d.Left, d.Top, d.Left + d.Width, d.Top + d.Height},
            control.DelayTime, control.DisposalMode,
            {image.RasterBits, image.RasterBits + std::size_t(d.Width) * d.Height}});
    }
    return decoded;
}

// The same replay as the animation's, into an exact picture of its own, a tick at a time.
struct Replay
{
    SilentDevice device;
    PlotArea area{device};
    SpiralState state;
    TestFields fields;

    explicit Replay(const OkTexts &texts)
    {
        replayCommand(state, fields, area, texts);
        OkCommand ok(state, fields, area);
        while (ok.resume()) { }
        device.takeChanged();
    }

    const ExactPicture &picture() const { return area.picture(); }

    // What the tick changed.
    PixelRect tick()
    {
        spiralTick(state, area);
        return device.takeChanged();
    }
};

// Every frame, composed over the ones before it, as the exact picture after as many ticks; the
// delays, the disposal, the loop. Equal after the first frame, the two stay equal where neither
// the next frame nor the next tick changes anything, so each later frame is compared where either
// does.
void checkFrames(const SpiralAnimation &animation, const OkTexts &texts)
{
    const DecodedGif gif = decode(animation.gif);
    CHECK(gif.size.width == 561);
    CHECK(gif.size.height == 577);
    REQUIRE(gif.palette.size() == 4);
    const GifColorType white{255, 255, 255}, yellow{255, 255, 0}, black{0, 0, 0};
    for (const auto &[colour, expected] :
        {std::pair{gif.palette[0], white}, {gif.palette[1], yellow}, {gif.palette[2], black}}) {
        CHECK(colour.Red == expected.Red);
        CHECK(colour.Green == expected.Green);
        CHECK(colour.Blue == expected.Blue);
    }
    CHECK(gif.loopsForever);
    REQUIRE(int(gif.frames.size()) == animation.ticks + 1);
    CHECK(gif.frames.front().area == PixelRect{0, 0, 561, 577});
    Replay replay(texts);
    std::vector<std::uint8_t> screen(std::size_t(561) * 577, 0xFF);
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        INFO("frame ", i);
        const Frame &frame = gif.frames[i];
        CHECK(frame.delay == (i + 1 < gif.frames.size() ? 10 : 200));
        CHECK(frame.disposal == DISPOSE_DO_NOT);
        const int width = frame.area.right - frame.area.left;
        for (int y = frame.area.top; y < frame.area.bottom; ++y)
            for (int x = frame.area.left; x < frame.area.right; ++x)
                screen[std::size_t(y) * 561 + std::size_t(x)]
                    = frame.pixels[std::size_t(y - frame.area.top) * width + (x - frame.area.left)];
        const PixelRect compared = i > 0 ? frame.area | replay.tick() : frame.area;
        int differing = 0;
        for (int y = compared.top; y < compared.bottom; ++y)
            for (int x = compared.left; x < compared.right; ++x)
                differing += screen[std::size_t(y) * 561 + std::size_t(x)]
                    != replay.picture().pixel(x, y);
        CHECK(differing == 0);
    }
    CHECK(screen == replay.picture().pixels());
}

} // namespace

TEST_CASE("the animation of 800 and 20: the picture after OK and a frame for each of 134 ticks")
{
    const OkTexts texts{"800", "20"};
    const SpiralAnimation animation = spiralAnimation(texts);
    CHECK(animation.end == SpiralAnimation::End::Complete);
    CHECK(animation.ticks == 134);
    CHECK(animation.degrees == 804);
    CHECK(animation.fileName == "spirala-800-20.gif");
    checkFrames(animation, texts);
    // After the first, each frame is only what its tick changed: a piece of the spiral.
    const DecodedGif gif = decode(animation.gif);
    for (std::size_t i = 1; i < gif.frames.size(); ++i) {
        const PixelRect area = gif.frames[i].area;
        CHECK(area.right - area.left <= 40);
        CHECK(area.bottom - area.top <= 40);
    }
}

TEST_CASE("spirals that end: every tick has its frame, one that changes nothing too")
{
    struct Row
    {
        OkTexts texts;
        int ticks;
        const char *fileName;
    };
    const Row rows[] = {
        {{"6", "20"}, 1, "spirala-6-20.gif"},
        {{"360", "-10"}, 60, "spirala-360--10.gif"},
        {{"-100", "20"}, 0, "spirala--100-20.gif"},
        {{"2,5", "20"}, 1, "spirala-2-20.gif"},
        {{"60", "0"}, 10, "spirala-60-0.gif"},
    };
    for (const Row &row : rows) {
        INFO(row.texts.angle, " and ", row.texts.coefficient);
        const SpiralAnimation animation = spiralAnimation(row.texts);
        CHECK(animation.end == SpiralAnimation::End::Complete);
        CHECK(animation.ticks == row.ticks);
        CHECK(animation.degrees == 6.0 * row.ticks);
        CHECK(animation.fileName == row.fileName);
        checkFrames(animation, row.texts);
    }
    // With a = 0 the spiral never leaves the centre: after the axes, a pixel for each tick.
    const DecodedGif still = decode(spiralAnimation({"60", "0"}).gif);
    for (std::size_t i = 1; i < still.frames.size(); ++i)
        CHECK(still.frames[i].area == PixelRect{0, 0, 1, 1});
}

TEST_CASE("a spiral without end stops at the last tick that changes the picture")
{
    for (const OkTexts &texts : {OkTexts{"1e5120", "20"}, OkTexts{"1e6", "20"}}) {
        INFO(texts.angle);
        const SpiralAnimation animation = spiralAnimation(texts);
        CHECK(animation.end == SpiralAnimation::End::StoppedEarly);
        CHECK(animation.degrees == 6.0 * animation.ticks);
        CHECK(animation.ticks > 150);
        CHECK(animation.ticks < AnimationTickLimit);
        checkFrames(animation, texts);
        // Its last tick changed the picture, and none of the ticks after it up to the limit would.
        Replay replay(texts);
        int lastChange = 0;
        for (int tick = 1; tick <= AnimationTickLimit; ++tick)
            if (!replay.tick().empty())
                lastChange = tick;
        CHECK(animation.ticks == lastChange);
    }
}

TEST_CASE("a spiral that changes the picture at every tick stops at the limit of frames")
{
    const OkTexts texts{"1e5120", "0.5"};
    const SpiralAnimation animation = spiralAnimation(texts);
    CHECK(animation.end == SpiralAnimation::End::StoppedEarly);
    CHECK(animation.ticks == AnimationTickLimit);
    CHECK(animation.degrees == 10800);
    CHECK(animation.fileName == "spirala-inf-0.5.gif");
    checkFrames(animation, texts);
}

TEST_CASE("an OK whose overflow report stops it before the axes gives no animation")
{
    for (const OkTexts &texts : {OkTexts{"1e400", "20"}, OkTexts{"800", "-1e400"}}) {
        INFO(texts.angle, " and ", texts.coefficient);
        const SpiralAnimation animation = spiralAnimation(texts);
        CHECK(animation.end == SpiralAnimation::End::NothingDrawn);
        CHECK(animation.gif.empty());
        CHECK(animation.ticks == 0);
    }
}
