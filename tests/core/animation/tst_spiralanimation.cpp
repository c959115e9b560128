// The animation's GIF, read back with giflib's decoder: every frame rebuilt from its rectangle
// against the exact picture after as many ticks, the delays, the loop, where it stops and when
// there is none.
#include "exactpicture.h"
#include "gifcheck.h"
#include "inputcommands.h"
#include "plotarea.h"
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

DecodedGif decode(const std::vector<std::uint8_t> &bytes)
{
    const std::optional<DecodedGif> gif = decodeGif(bytes);
    REQUIRE(gif);
    return *gif;
}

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
    CHECK(gif.palette[0] == 0xFFFFFF);
    CHECK(gif.palette[1] == 0xFFFF00);
    CHECK(gif.palette[2] == 0x000000);
    CHECK(gif.loopsForever);
    REQUIRE(int(gif.frames.size()) == animation.ticks + 1);
    CHECK(gif.frames.front().area == PixelRect{0, 0, 561, 577});
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        INFO("frame ", i);
        CHECK(gif.frames[i].delay == (i + 1 < gif.frames.size() ? 10 : 200));
        CHECK(gif.frames[i].disposal == DISPOSE_DO_NOT);
    }
    CHECK(firstWrongFrame(gif, texts) == std::nullopt);
}

} // namespace

TEST_CASE("the animation of 800 and 20: the picture after OK and a frame for each of 134 ticks")
{
    const OkTexts texts{"800", "20"};
    const SpiralAnimation animation = spiralAnimation(texts);
    CHECK(animation.end == SpiralAnimation::End::Complete);
    CHECK(animation.ticks == 134);
    CHECK(animation.degrees() == 804);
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
        CHECK(animation.fileName == row.fileName);
        checkFrames(animation, row.texts);
    }
    // With a = 0 the spiral never leaves the centre: after the axes, a pixel for each tick.
    const DecodedGif still = decode(spiralAnimation({"60", "0"}).gif);
    for (std::size_t i = 1; i < still.frames.size(); ++i)
        CHECK(still.frames[i].area == PixelRect{0, 0, 1, 1});
}

TEST_CASE("a spiral without end, or too long, stops at the last tick that changes the picture")
{
    struct Row
    {
        OkTexts texts;
        SpiralAnimation::End end;
    };
    const Row rows[] = {
        {{"1e5120", "20"}, SpiralAnimation::End::StoppedEndless},
        {{"1e6", "20"}, SpiralAnimation::End::StoppedTooLong},
    };
    for (const Row &row : rows) {
        const OkTexts &texts = row.texts;
        INFO(texts.angle);
        const SpiralAnimation animation = spiralAnimation(texts);
        CHECK(animation.end == row.end);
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
    struct Row
    {
        OkTexts texts;
        SpiralAnimation::End end;
        const char *fileName;
    };
    const Row rows[] = {
        {{"1e5120", "0.5"}, SpiralAnimation::End::StoppedEndless, "spirala-inf-0.5.gif"},
        {{"20000", "0.5"}, SpiralAnimation::End::StoppedTooLong, "spirala-20000-0.5.gif"},
    };
    for (const Row &row : rows) {
        INFO(row.texts.angle);
        const SpiralAnimation animation = spiralAnimation(row.texts);
        CHECK(animation.end == row.end);
        CHECK(animation.ticks == AnimationTickLimit);
        CHECK(animation.degrees() == 10800);
        CHECK(animation.fileName == row.fileName);
        checkFrames(animation, row.texts);
    }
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
