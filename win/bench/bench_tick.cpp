// One whole animation tick of the Windows program: SpiralPoint twice, the piece into the plot's
// DIB section (the exact picture's pixels at a ratio of 1, the piece antialiased by GDI+ at 2) and
// the request to repaint the changed rectangle; and the tick once the spiral is complete. Mean CPU
// time and median over many rounds of 800/20, in microseconds; a benchmark, not a test.
#include "plotwindow.h"
#include "spiral.h"
#include "spiraltick.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

double microseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

double mean(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void pumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

void measure(HWND parent, HINSTANCE instance, int ratio)
{
    PlotWindow plot(parent, instance, L"plot");
    plot.setScale(ratio);
    SetWindowPos(plot.handle(), nullptr, 0, 0, 561 * ratio, 577 * ratio, SWP_NOZORDER);
    PlotArea area(plot);
    SpiralState spiral{800, 20, 0};
    std::vector<double> drawing, complete;
    for (int round = 0; round < 50; ++round) {
        spiral.step = 0;
        for (int tick = 0; tick < 144; ++tick) {
            const bool drawn = spiral.step < 134;
            LARGE_INTEGER from, to;
            QueryPerformanceCounter(&from);
            spiralTick(spiral, area);
            QueryPerformanceCounter(&to);
            (drawn ? drawing : complete).push_back(microseconds(from, to));
            // Between two ticks the message loop paints what the last one changed.
            pumpMessages();
        }
    }
    std::printf("ratio %d: a tick while drawing %.2f us (median %.2f), once complete %.2f us\n",
        ratio, mean(drawing), median(drawing), mean(complete));
}

} // namespace

int main()
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    PlotWindow::registerClass(instance);
    const HWND parent = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 1200,
        1200, nullptr, nullptr, instance, nullptr);
    for (int ratio : {1, 2})
        measure(parent, instance, ratio);
    DestroyWindow(parent);
    return 0;
}
