// Making the GIF of a spiral's animation from OK's texts, the whole of it: the replay into the
// exact picture and giflib's encoding. The counters are the file's size and its frames.
#include "spiralanimation.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SpiralAnimation(benchmark::State &state, const char *angle, const char *coefficient)
{
    const OkTexts texts{angle, coefficient};
    SpiralAnimation animation;
    for (auto _ : state) {
        animation = spiralAnimation(texts);
        benchmark::DoNotOptimize(animation.gif.data());
    }
    state.counters["bytes"] = double(animation.gif.size());
    state.counters["frames"] = animation.ticks + 1;
}
BENCHMARK_CAPTURE(BM_SpiralAnimation, 800 and 20, "800", "20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpiralAnimation, endless with a = 20, "1e5120", "20")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpiralAnimation, endless with a = 0.5, "1e5120", "0.5")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
