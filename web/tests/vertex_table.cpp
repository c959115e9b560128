// The spiral's vertices as the native core computes them, for the web edition's tests to compare
// the page's drawing with: SpiralPoint(n) for n from `first` to `last`, for the coefficient `a`
// around the centre (cx, cy), as a JSON array of [x, y].
#include "spiral.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s a first last cx cy\n", argv[0]);
        return 2;
    }
    const double a = std::strtod(argv[1], nullptr);
    const long first = std::strtol(argv[2], nullptr, 10);
    const long last = std::strtol(argv[3], nullptr, 10);
    const int cx = std::atoi(argv[4]);
    const int cy = std::atoi(argv[5]);
    std::printf("[");
    for (long n = first; n <= last; ++n) {
        const PixelPoint p = SpiralPoint(double(n), a, cx, cy);
        std::printf("%s[%d,%d]", n == first ? "" : ",", p.x, p.y);
    }
    std::printf("]\n");
}
