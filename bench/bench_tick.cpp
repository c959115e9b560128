// One whole animation tick: SpiralPoint twice, the line into the bitmap and the request to repaint
// the changed rectangle of the shown plot area; the budget is the 100 ms between ticks. The
// argument is the plot's device pixel ratio: 1, or 2 where each piece is drawn antialiased at
// device resolution.
#include "plotimage.h"
#include "spiral.h"
#include "spiraltick.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr double budgetSeconds = 0.1;

// The plot at the given ratio: scaled as a layout for another font density would scale it, which
// draws exactly as a screen of that ratio does.
void setUpPlot(PlotImage &image, int ratio)
{
    image.setLayoutScale(ratio);
    image.resize(561 * ratio, 577 * ratio);
    image.show();
}

void BM_TickDrawing(benchmark::State &state)
{
    PlotImage image;
    PlotArea area(image);
    setUpPlot(image, int(state.range(0)));
    SpiralState spiral{800, 20, 0};
    for (auto _ : state) {
        spiralTick(spiral, area);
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
BENCHMARK(BM_TickDrawing)->Arg(1)->Arg(2);

// The tick once the spiral is complete: a zero-length line at the tip, ten times a second for as
// long as the program runs.
void BM_TickComplete(benchmark::State &state)
{
    PlotImage image;
    PlotArea area(image);
    setUpPlot(image, int(state.range(0)));
    SpiralState spiral{800, 20, 134};
    for (auto _ : state)
        spiralTick(spiral, area);
}
BENCHMARK(BM_TickComplete)->Arg(1)->Arg(2);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
