// The core's tests, one source for every target: natively with the x87 unit or the software
// arithmetic, and in WebAssembly.
#define DOCTEST_CONFIG_IMPLEMENT
#include "extended.h"

#include <doctest/doctest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    std::printf("arithmetic: %s\n", extendedIsX87 ? "x87 unit" : "software");
    // The environment's locale, as the desktop's application object takes it: no text of the core
    // may change with it. A run told the decimal point of its locale (SPIRALA_DECIMAL_POINT) fails
    // where the C library does not have that locale, instead of running in C unnoticed.
    const char *locale = std::setlocale(LC_ALL, "");
    const char *point = std::localeconv()->decimal_point;
    std::printf("locale: %s, decimal point \"%s\"\n", locale ? locale : "(none)", point);
    const char *expected = std::getenv("SPIRALA_DECIMAL_POINT");
    if (expected && (!locale || std::strcmp(point, expected) != 0)) {
        std::fprintf(stderr,
            "the locale of the environment is not installed, or its decimal point is not \"%s\"\n",
            expected);
        return 1;
    }
    doctest::Context context(argc, argv);
#if defined(__EMSCRIPTEN__) || defined(_WIN32)
    // node's and wine's output is read by scripts, not a terminal.
    context.setOption("no-colors", true);
#endif
    return context.run();
}
