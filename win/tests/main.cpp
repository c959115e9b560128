// The Windows program's tests, run under wine on a virtual X server beside the program, in the
// same wine server: spirala_e2e --program PATH [--scratch FOLDER] [--disk FOLDER] [doctest
// options].
#define DOCTEST_CONFIG_IMPLEMENT
#include "program.h"

#include <doctest/doctest.h>

#include <vector>

int wmain(int argc, wchar_t **argv)
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::vector<std::string> rest{"spirala_e2e"};
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--program" && i + 1 < argc)
            programPath = windowsPath(argv[++i]);
        else if (arg == L"--scratch" && i + 1 < argc)
            scratchFolder = windowsPath(argv[++i]);
        else if (arg == L"--disk" && i + 1 < argc)
            diskFolder = windowsPath(argv[++i]);
        else
            rest.emplace_back(arg.begin(), arg.end());
    }
    std::vector<char *> args;
    for (std::string &a : rest)
        args.push_back(a.data());
    doctest::Context context(int(args.size()), args.data());
    context.setOption("no-colors", true);
    return context.run();
}
