// How long the window takes to draw 800 and 20 to its end at each speed, by its own timer: 134
// ticks of 200, 100, 50 or 25 ms, so about 26.8, 13.4, 6.7 and 3.4 s. Wall-clock time, the
// window shown off the screen; the figure says how closely the timer keeps its interval.
#include "session.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void BM_SpiralToItsEnd(benchmark::State &state)
{
    const Command speed = speeds()[std::size_t(state.range(0))].command;
    for (auto _ : state) {
        TForm1 form;
        form.show();
        form.session().press(speed);
        form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("800"));
        form.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("20"));
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QElapsedTimer clock;
        clock.start();
        while (form.spiral().step < 134)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(clock.elapsed() / 1000.0);
    }
    state.counters["interval_ms"] = speeds()[std::size_t(state.range(0))].intervalMs;
}
BENCHMARK(BM_SpiralToItsEnd)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
