#include "spiralanimation.h"

#include "filenames.h"
#include "formdesign.h"
#include "gifframes.h"
#include "okreplay.h"
#include "spiral.h"
#include "texts.h"

namespace {

// White, yellow, black, and a fourth that no pixel uses: a GIF's colour table holds a power of two.
constexpr AnimatedGif::Rgb Palette[] = {{255, 255, 255}, {255, 255, 0}, {0, 0, 0}, {0, 0, 0}};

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
    GifFrames frames(replay.plot().picture(), Palette);
    animateTicks(animation, replay, frames, [&] { return replay.tick(); });
    return animation;
}
