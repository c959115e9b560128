// One whole animation tick: SpiralPoint twice, the line into the bitmap and the request to repaint
// the changed rectangle of the shown plot area; the budget is the 100 ms between ticks.
#include "plotimage.h"
#include "spiral.h"
#include "spiraltick.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr double budgetSeconds = 0.1;

void BM_TickDrawing(benchmark::State &state)
{
    PlotImage image;
    image.resize(561, 577);
    image.show();
    SpiralState spiral{800, 20, 0};
    for (auto _ : state) {
        spiralTick(spiral, image);
        if (spiral.step >= 134) {
            state.PauseTiming();
            spiral.step = 0;
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["share_of_budget"] = benchmark::Counter(budgetSeconds * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickDrawing);

// The tick once the spiral is complete: a zero-length line at the tip, ten times a second for as
// long as the program runs.
void BM_TickComplete(benchmark::State &state)
{
    PlotImage image;
    image.resize(561, 577);
    image.show();
    SpiralState spiral{800, 20, 134};
    for (auto _ : state)
        spiralTick(spiral, image);
}
BENCHMARK(BM_TickComplete);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
