// The core's tests, one source for every target: natively with the x87 unit or the software
// arithmetic, and in WebAssembly.
#define DOCTEST_CONFIG_IMPLEMENT
#include "extended.h"

#include <doctest/doctest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    std::printf("arithmetic: %s\n", extendedIsX87 ? "x87 unit" : "software");
    doctest::Context context(argc, argv);
#if defined(__EMSCRIPTEN__) || defined(_WIN32)
    // node's and wine's output is read by scripts, not a terminal.
    context.setOption("no-colors", true);
#endif
    return context.run();
}
