// The numbers of one animation tick, without the drawing: two SpiralPoints and the step decision,
// as the tick computes them for an 800 degree spiral with a = 20; and one sine and cosine alone.
// The label says which arithmetic the build uses.
#include "extended.h"
#include "extended_trig.h"
#include "spiral.h"

#include <benchmark/benchmark.h>

namespace {

const char *arithmetic()
{
    return extendedIsX87 ? "x87 unit" : "software";
}

void BM_TickNumbers(benchmark::State &state)
{
    SpiralState spiral{800, 20, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpiralPoint(spiral.step, spiral.a, 280, 288));
        advanceStep(spiral);
        benchmark::DoNotOptimize(SpiralPoint(spiral.step, spiral.a, 280, 288));
        if (spiral.step >= 134)
            spiral.step = 0;
    }
    state.SetLabel(arithmetic());
}
BENCHMARK(BM_TickNumbers);

void BM_SinCos(benchmark::State &state)
{
    const Extended stepAngle = StepAngle;
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sinCos(Extended(n) * stepAngle));
        n = n == 1000 ? 0 : n + 1;
    }
    state.SetLabel(arithmetic());
}
BENCHMARK(BM_SinCos);

} // namespace

BENCHMARK_MAIN();
