// Measures, under wine on a display, what the Windows program costs the user's time: start-up to
// the first window against a bare window with one label, taking turns (median of 11 each), and each
// speed's time from OK to the end of 800/20. A benchmark, not a test: it prints the figures.
//   spirala_measure --program PATH --bare PATH --bare-manifest PATH [--earlier PATH]
//                   [--start-up-only]
// With --earlier, another build of the program takes its turns too, to compare a change with.
#include "program.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

LARGE_INTEGER now()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double startUp(const std::wstring &path, const wchar_t *windowClass)
{
    const LARGE_INTEGER start = now();
    Program program(path, windowClass, std::chrono::milliseconds(1));
    return seconds(start, now());
}

// From OK to the description that says the spiral is complete, at the speed that `presses` of
// Alt+R choose from 1x.
double timeToEnd(const std::wstring &path, int presses)
{
    Program program(path);
    program.activate(program.window());
    waitUntil([&] { return program.focus() == program.control("Edit1"); });
    for (int i = 0; i < presses; ++i)
        program.key('R', {VK_MENU});
    program.type(L"800");
    for (int i = 0; i < 3; ++i)
        program.key(VK_TAB);
    waitUntil([&] { return program.focus() == program.control("Edit2"); });
    program.type(L"20");
    waitUntil([&] { return windowText(program.control("Edit2")) == L"20"; });
    const LARGE_INTEGER start = now();
    program.press("Button1");
    waitUntil([&] { return program.plotDescription().starts_with(L"Spirála je hotová"); },
        std::chrono::seconds(60), std::chrono::milliseconds(1));
    return seconds(start, now());
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring bare, bareManifest, earlier;
    bool startUpOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--start-up-only")
            startUpOnly = true;
        else if (i + 1 < argc && arg == L"--program")
            programPath = windowsPath(argv[++i]);
        else if (i + 1 < argc && arg == L"--bare")
            bare = windowsPath(argv[++i]);
        else if (i + 1 < argc && arg == L"--bare-manifest")
            bareManifest = windowsPath(argv[++i]);
        else if (i + 1 < argc && arg == L"--earlier")
            earlier = windowsPath(argv[++i]);
    }
    // Once each first, so that all are read from the disk before they are timed.
    startUp(programPath, L"TForm1");
    startUp(bare, L"BareWindow");
    startUp(bareManifest, L"BareWindow");
    if (!earlier.empty())
        startUp(earlier, L"TForm1");
    std::vector<double> program, bareWindow, bareWithManifest, earlierProgram;
    for (int i = 0; i < 11; ++i) {
        program.push_back(startUp(programPath, L"TForm1"));
        bareWindow.push_back(startUp(bare, L"BareWindow"));
        bareWithManifest.push_back(startUp(bareManifest, L"BareWindow"));
        if (!earlier.empty())
            earlierProgram.push_back(startUp(earlier, L"TForm1"));
    }
    std::printf("start-up to the first window (median of 11, taking turns): spirala %.1f ms; "
                "a bare window with a label %.1f ms (ratio %.2f); the same with the program's "
                "manifest %.1f ms (ratio %.2f)\n",
        1000 * median(program), 1000 * median(bareWindow), median(program) / median(bareWindow),
        1000 * median(bareWithManifest), median(program) / median(bareWithManifest));
    if (!earlier.empty())
        std::printf("the earlier build %.1f ms (ratio %.2f to the bare window)\n",
            1000 * median(earlierProgram), median(earlierProgram) / median(bareWindow));
    if (startUpOnly)
        return 0;
    const struct
    {
        const char *name;
        int presses;
    } speeds[] = {{"1/2x", 3}, {"1x", 0}, {"2x", 1}, {"4x", 2}};
    for (const auto &speed : speeds)
        std::printf("800/20 from OK to its end at %s: %.2f s\n", speed.name,
            timeToEnd(programPath, speed.presses));
    return 0;
}
